/*
 * Keeps the list as the owner of the variables and two hash maps as indexes into it, one by exact
 * name and one by lower-case name; Append must fill all three together.
 */
#include "script/script_variable.h"

#include "script/script_text.h"

CScriptVariable* CVariableStore::Find(const std::string& name) const {
  auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : it->second;
}

CScriptVariable* CVariableStore::FindIgnoringCase(const std::string& name) const {
  auto it = m_byLowerName.find(AsciiLower(name));
  return it == m_byLowerName.end() ? nullptr : it->second;
}

CScriptVariable* CVariableStore::Append(const std::string& name, double value,
                                        const std::string& text) {
  auto variable = std::make_unique<CScriptVariable>();
  variable->m_strName = name;
  variable->m_dValue = value;
  variable->m_strText = text;
  // Taken before the move; the object stays at this address however the list grows.
  CScriptVariable* added = variable.get();
  m_list.push_back(std::move(variable));
  m_byName.emplace(name, added);         // keeps the first of equal names
  m_byLowerName.emplace(AsciiLower(name), added);
  return added;
}
