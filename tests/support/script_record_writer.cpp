/*
 * Turns script lines into their stored bytes and builds the two kinds of line that tests commonly
 * need.
 */
#include "tests/support/script_record_writer.h"

#include "tests/support/archive_writer.h"

// The record is built in a writer of its own and then added, so bytes already in out stay. An
// empty script still gives a count of 0 and the end marker.
void AppendScriptRecord(std::vector<uint8_t>& out, const std::vector<StoredScriptLine>& lines,
                        int docVersion) {
  CArchiveWriter w;
  w.Int(static_cast<int32_t>(lines.size()));
  for (const StoredScriptLine& line : lines) {
    w.Int(line.opcode);
    w.String(line.arg1);
    w.String(line.arg2);
    w.String(line.arg3);
    w.String(line.arg4);
    w.Int(line.value);
    w.Int(line.shape);
    w.Double(line.number);
    w.U32(0);  // reserved
  }
  w.Int(-1);  // end marker
  out.insert(out.end(), w.m_bytes.begin(), w.m_bytes.end());
}

StoredScriptLine StoredCommand(int opcode, int shape, std::string arg1, std::string arg2) {
  StoredScriptLine line;
  line.opcode = opcode;
  line.shape = shape;
  line.arg1 = std::move(arg1);
  line.arg2 = std::move(arg2);
  return line;
}

// The whole text goes into arg2 unsplit; arg1 stays empty.
StoredScriptLine StoredAssignment(std::string text) {
  StoredScriptLine line;
  line.opcode = 99;
  line.arg2 = std::move(text);
  return line;
}
