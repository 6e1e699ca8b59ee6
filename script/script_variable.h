// The variable store of the script engine: one list of every variable, in creation order.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The number that a string variable carries as its marker.
constexpr double kStringVariableMarker = 1e-99;

class CScriptVariable {
 public:
  std::string m_strName;  // stored form: "total", "name$", "a[3]", "a$[3]"
  double m_dValue = 0;
  std::string m_strText;
};

// Variables are appended and never removed. Lookups give the first variable of the list with the
// wanted name, as walking the list would; the indexes only make that fast.
class CVariableStore {
 public:
  CScriptVariable* Find(const std::string& name) const;           // exact letter case
  CScriptVariable* FindIgnoringCase(const std::string& name) const;  // ASCII letters
  CScriptVariable* Append(const std::string& name, double value, const std::string& text);
  size_t GetCount() const { return m_list.size(); }
  const CScriptVariable& GetAt(size_t i) const { return *m_list[i]; }

 private:
  std::vector<std::unique_ptr<CScriptVariable>> m_list;
  std::unordered_map<std::string, CScriptVariable*> m_byName;
  std::unordered_map<std::string, CScriptVariable*> m_byLowerName;
};
