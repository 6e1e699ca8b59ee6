/*
 * Fills a line from a stored record or from another line, field by field.
 */
#include "script/script_line.h"

#include "platform/archive.h"

void CScriptLine::Serialize(CArchive& ar) {
  m_nOpcode = ar.ReadInt();
  m_strArg1 = ar.ReadString();
  m_strArg2 = ar.ReadString();
  m_strArg3 = ar.ReadString();
  m_strArg4 = ar.ReadString();
  m_nValue = ar.ReadInt();
  m_nArgShape = ar.ReadInt();
  m_dValue = ar.ReadDouble();
  // Read and dropped, so that the archive stands at whatever follows the record.
  ar.ReadU32();  // reserved
  // A reused line must not keep its old compile state.
  m_bInComment = 0;
  m_strError.clear();
}

void CScriptLine::CopyFrom(const CScriptLine& other) {
  m_nOpcode = other.m_nOpcode;
  m_strArg1 = other.m_strArg1;
  m_strArg2 = other.m_strArg2;
  m_strArg3 = other.m_strArg3;
  m_strArg4 = other.m_strArg4;
  m_nValue = other.m_nValue;
  m_nArgShape = other.m_nArgShape;
  m_dValue = other.m_dValue;
}
