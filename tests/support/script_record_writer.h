// Writes stored scripts as documents hold them, for test fixtures; independent of the reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One stored line record.
struct StoredScriptLine {
  int opcode = 0;
  std::string arg1;
  std::string arg2;
  std::string arg3;
  std::string arg4;
  int value = 0;
  int shape = 0;
  double number = 0;
};

// Appends a stored script (line count, the line records, end marker -1) to out. The record is the
// same in every document version; the version is taken so that every record writer is called alike.
void AppendScriptRecord(std::vector<uint8_t>& out, const std::vector<StoredScriptLine>& lines,
                        int docVersion);

// Convenience for the usual command line: opcode, shape and its quoted arguments.
StoredScriptLine StoredCommand(int opcode, int shape, std::string arg1 = "", std::string arg2 = "");
// An assignment line (opcode 99) of the text, "name=expression".
StoredScriptLine StoredAssignment(std::string text);
