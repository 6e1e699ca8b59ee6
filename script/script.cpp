#include "script/script.h"

#include "platform/archive.h"

namespace {
// The smallest stored line: opcode, four empty strings, value, shape, number, reserved.
constexpr uint64_t kMinLineRecordBytes = 4 + 4 * 1 + 4 + 4 + 8 + 4;
}  // namespace

CScript::~CScript() { m_pStamp->alive = false; }

CScript::CScript(const CScript& other) : m_pLines(other.m_pLines), m_nIfDepth(other.m_nIfDepth), m_strName(other.m_strName) {}

CScript& CScript::operator=(const CScript& other) {
  if (this == &other) return *this;
  m_pLines = other.m_pLines;
  m_nIfDepth = other.m_nIfDepth;
  m_strName = other.m_strName;
  LinesReplaced();
  return *this;
}

void CScript::RemoveAll() {
  m_pLines.clear();
  LinesReplaced();
}

void CScript::Serialize(CArchive& ar) {
  RemoveAll();
  int count = ar.ReadInt();
  // A count that the remaining bytes cannot hold fails before any line is made.
  if (count > 0) ar.Require(static_cast<uint64_t>(count) * kMinLineRecordBytes);
  for (int i = 0; i < count; ++i) {
    auto line = std::make_shared<CScriptLine>();
    line->Serialize(ar);
    m_pLines.push_back(std::move(line));
  }
  ar.ReadU32();  // end marker
}

void CScript::CopyFrom(const CScript& other) {
  std::vector<std::shared_ptr<CScriptLine>> copies;
  copies.reserve(other.m_pLines.size());
  for (const auto& line : other.m_pLines) {
    auto copy = std::make_shared<CScriptLine>();
    copy->CopyFrom(*line);
    copies.push_back(std::move(copy));
  }
  m_pLines = std::move(copies);
  LinesReplaced();
}

void CScript::AddLine(std::shared_ptr<CScriptLine> line) {
  if (!line) return;
  m_pLines.push_back(std::move(line));
  LinesReplaced();
}
