// A compiled script: its lines in execution order.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/script_line.h"

class CArchive;
class CScriptMessageSink;

class CScript {
 public:
  // What a running script holds of its script: alive while the script exists, and the count of
  // the times its lines were replaced, so that a run sees in constant time that its line left.
  struct Stamp {
    bool alive = true;
    uint64_t version = 0;
  };

  CScript() = default;
  ~CScript();
  // A copy has lines of its own to watch; the name and If balance come along.
  CScript(const CScript& other);
  CScript& operator=(const CScript& other);

  // Replaces the lines by the stored script that the archive holds.
  void Serialize(CArchive& ar);
  // Replaces the lines by the compiled lines of a text. Failed lines are kept as "** Error "
  // lines, which do nothing. report asks for the messages that are shown only on request.
  BOOL Compile(const std::string& text, BOOL report, CScriptMessageSink& messages);
  // Replaces the lines by copies of the other script's lines; the name and If balance stay.
  void CopyFrom(const CScript& other);
  // Appends a line and takes it over; a null line is ignored.
  void AddLine(std::shared_ptr<CScriptLine> line);
  void RemoveAll();
  std::shared_ptr<const Stamp> GetStamp() const { return m_pStamp; }

  // Shared so that a running script can keep the lines it executes alive while the script is
  // recompiled or deleted under it.
  std::vector<std::shared_ptr<CScriptLine>> m_pLines;
  int m_nIfDepth = 0;    // If lines minus End lines of the last compilation
  std::string m_strName;  // the object or page whose script this is, set by the owner before a run

 private:
  void LinesReplaced() { ++m_pStamp->version; }
  std::shared_ptr<Stamp> m_pStamp = std::make_shared<Stamp>();
};
