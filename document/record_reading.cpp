/*
 * Refuses unreadable documents and meters what one may keep in memory: StartDocumentBudgets fills
 * two counters in the archive, later reads draw them down, and a read that exceeds them ends in
 * RefuseDocument, which throws.
 */
#include "document/record_reading.h"

#include "document/zlib_block.h"
#include "platform/app_message.h"
#include "platform/archive.h"

void RefuseDocument(const std::string& message) {
  AfxMessageBox(message);
  throw CDocumentRefused(message);
}

void StartDocumentBudgets(CArchive& ar) {
  ar.m_nPictureBytesLeft = kMaxPictureBudgetBytes;
  ar.m_nHeldBytesLeft = kMaxHeldBudgetBytes;
}

void ChargePictureBytes(CArchive& ar, uint64_t bytes) {
  // Comparing before subtracting keeps the unsigned counter from wrapping past zero.
  if (bytes > ar.m_nPictureBytesLeft) RefuseDocument("This file is corrupted");
  ar.m_nPictureBytesLeft -= bytes;
}

bool ReadSizedBlock(CArchive& ar, std::vector<uint8_t>& out, const char* inflateMessage, uint64_t limit) {
  out.clear();
  uint32_t unpacked = ar.ReadU32();
  if (unpacked == 0) return false;
  uint32_t packed = ar.ReadU32();
  if (unpacked > limit || unpacked > ar.m_nHeldBytesLeft) RefuseDocument(inflateMessage);
  if (packed == 0) {
    out = ar.ReadBytes(unpacked);
  } else if (!InflateFromArchive(ar, packed, unpacked, out)) {
    RefuseDocument(inflateMessage);
  }
  ar.m_nHeldBytesLeft -= out.size();
  return true;
}
