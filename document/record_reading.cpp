#include "document/record_reading.h"

#include "document/zlib_block.h"
#include "platform/archive.h"
#include "player/app_message.h"

void RefuseDocument(const std::string& message) {
  AfxMessageBox(message);
  throw CDocumentRefused(message);
}

bool ReadSizedBlock(CArchive& ar, std::vector<uint8_t>& out, const char* inflateMessage) {
  out.clear();
  uint32_t unpacked = ar.ReadU32();
  if (unpacked == 0) return false;
  uint32_t packed = ar.ReadU32();
  if (packed == 0) {
    out = ar.ReadBytes(unpacked);
    return true;
  }
  ar.Require(packed);
  std::vector<uint8_t> data = ar.ReadBytes(packed);
  if (!InflateBlock(data.data(), data.size(), unpacked, out)) RefuseDocument(inflateMessage);
  return true;
}
