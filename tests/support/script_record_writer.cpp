#include "tests/support/script_record_writer.h"

#include <cstring>

namespace {

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void AppendDouble(std::vector<uint8_t>& out, double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The archive's byte-string form: one length byte below 0xFF, else 0xFF and a u16 below 0xFFFE,
// else 0xFF, 0xFFFF and a u32.
void AppendString(std::vector<uint8_t>& out, const std::string& s) {
  if (s.size() < 0xFF) {
    out.push_back(static_cast<uint8_t>(s.size()));
  } else if (s.size() < 0xFFFE) {
    out.push_back(0xFF);
    AppendU16(out, static_cast<uint16_t>(s.size()));
  } else {
    out.push_back(0xFF);
    AppendU16(out, 0xFFFF);
    AppendU32(out, static_cast<uint32_t>(s.size()));
  }
  out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

void AppendScriptRecord(std::vector<uint8_t>& out, const std::vector<StoredScriptLine>& lines,
                        int docVersion) {
  AppendU32(out, static_cast<uint32_t>(lines.size()));
  for (const StoredScriptLine& line : lines) {
    AppendU32(out, static_cast<uint32_t>(line.opcode));
    AppendString(out, line.arg1);
    AppendString(out, line.arg2);
    AppendString(out, line.arg3);
    AppendString(out, line.arg4);
    AppendU32(out, static_cast<uint32_t>(line.value));
    AppendU32(out, static_cast<uint32_t>(line.shape));
    AppendDouble(out, line.number);
    AppendU32(out, 0);  // reserved
  }
  AppendU32(out, 0xFFFFFFFFu);  // end marker
}

StoredScriptLine StoredCommand(int opcode, int shape, std::string arg1, std::string arg2) {
  StoredScriptLine line;
  line.opcode = opcode;
  line.shape = shape;
  line.arg1 = std::move(arg1);
  line.arg2 = std::move(arg2);
  return line;
}
