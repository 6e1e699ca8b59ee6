// One compiled line of a script: an opcode with up to four text arguments.
#pragma once
#include <string>

#include "platform/win_types.h"

class CArchive;
class CScriptMessageSink;

// Opcodes of the lines that are not commands; commands use 0 ... 98 and 201 ... 258.
enum ScriptLineKind {
  SCRIPT_ASSIGNMENT = 99,
  SCRIPT_IF = 100,
  SCRIPT_END = 101,
  SCRIPT_FOR = 102,
  SCRIPT_NEXT = 103,
  SCRIPT_ELSE = 104,
  SCRIPT_COMMENT_OPEN = 105,
  SCRIPT_COMMENT_INSIDE = 106,
  SCRIPT_COMMENT_CLOSE = 107,
  SCRIPT_STARS = 200,
};

class CScriptLine {
 public:
  // Reads one stored line record; the comment flag and the error text are not part of it.
  void Serialize(CArchive& ar);
  // Copies what a stored line holds (not the comment flag, not the error text).
  void CopyFrom(const CScriptLine& other);

  // Classifies the text, then reads its arguments. With report set, a failure whose text is in
  // m_strError is shown with the line; the classifier's own format messages are always shown.
  BOOL ParseChecked(const std::string& text, BOOL report, CScriptMessageSink& messages);
  // Sets the kind (opcode) and the statement's arguments.
  BOOL Parse(const std::string& text, CScriptMessageSink& messages);
  // Reads the quoted arguments of a command line by its shape.
  BOOL ParseArguments(const std::string& text);

  int m_nOpcode = 0;
  BYTE m_bInComment = 0;  // inside a "/*" block while compiling; never stored
  std::string m_strArg1;
  std::string m_strArg2;
  std::string m_strArg3;
  std::string m_strArg4;
  int m_nValue = 0;
  int m_nArgShape = 0;
  double m_dValue = 0;
  std::string m_strError;  // left by a failed classification or argument parse; never stored
};
