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
  if (!InflateFromArchive(ar, packed, unpacked, out)) RefuseDocument(inflateMessage);
  return true;
}
