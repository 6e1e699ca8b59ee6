/*
 * Reads a page record from the archive, with its background picture, transition mask and objects,
 * and finds objects in the page's list. Serialize takes the fields in their stored order, so a
 * read whose result is dropped still matters: it moves the archive on to the next field.
 * Background pictures arrive plain, zlib-packed or as JPEG, and the plain and zlib forms end up as
 * three bytes a pixel in m_pBackground.
 */
#include "document/page.h"

#include <algorithm>

#include "document/jpeg_picture.h"
#include "document/record_reading.h"
#include "document/zlib_block.h"
#include "platform/application.h"
#include "platform/archive.h"
#include "script/script_text.h"

namespace {

// Stands in the width's place to announce the packed form; the real width follows it.
constexpr uint32_t kPackedWidthTag = 600000;
// Stands in the length's place to announce zlib data; the real length follows it.
constexpr uint32_t kZlibSizeTag = 4000000000u;

}  // namespace

CPage::CPage() {
  const std::string exe = GetModuleFileName();
  const size_t slash = exe.find_last_of("/\\");
  // "C:\App\run.exe" gives "C:\App"; a path without any separator gives an empty folder.
  m_strProgramDir = slash == std::string::npos ? "" : exe.substr(0, slash);
}
CPage::~CPage() = default;

void CPage::FreeBackground() {
  // clear() alone would keep the capacity, so shrink_to_fit asks for the memory back.
  m_pBackground.clear();
  m_pBackground.shrink_to_fit();
  m_cxBackground = 0;
  m_cyBackground = 0;
}

void CPage::Serialize(CArchive& ar) {
  const int v = ar.m_nDocVersion;
  m_strName = ar.ReadString();
  ar.ReadU32();
  ar.ReadString();
  ar.ReadU32();
  // In 64 bits: the stored value may be the smallest int.
  m_nCursor = static_cast<int>(std::max<int64_t>(int64_t{ar.ReadInt()} - 1, 0));
  m_bHasBackground = ar.ReadU32();
  m_bFirstPageBackground = ar.ReadU32();
  if (m_bHasBackground) ReadBackground(ar);
  m_clrBackground = ar.ReadU32();
  m_bTile = ar.ReadU32();
  ar.ReadU32();
  ReadObjects(ar);
  m_strTransitionPlugin = ar.ReadString();
  ar.ReadString();
  ar.ReadString();
  m_bMasterBackground = ar.ReadU32();
  ar.ReadU32();
  ar.ReadU32();
  ar.ReadU32();
  m_nTransition = ar.ReadInt();
  m_nTransitionDuration = ar.ReadInt();
  if (v > 3) m_scriptOpen.Serialize(ar);
  // The version decides which fields are stored: a version 4 record has the opening script but no
  // mask, and reading one there would take the bytes of whatever follows.
  if (v > 10) {
    m_cxTransitionMask = ar.ReadInt();
    m_cyTransitionMask = ar.ReadInt();
    // Both mask sizes must be read by now, because ReadBlob checks the data against them.
    ReadBlob(ar);
    m_nTransitionOption = ar.ReadInt();
    m_bTransitionInvert = ar.ReadU32();
    ar.Skip(5 * 4);
  }
  if (v > 18) m_scriptClose.Serialize(ar);
}

void CPage::ReadBackground(CArchive& ar) {
  FreeBackground();
  uint32_t w = ar.ReadU32();
  bool packed = w == kPackedWidthTag;
  if (packed) w = ar.ReadU32();
  uint32_t h = ar.ReadU32();
  if (packed) {
    ReadBackgroundImage(ar, w, h);
    return;
  }
  uint64_t size = uint64_t{w} * h * 3;
  if (size > kMaxStoredPictureBytes) RefuseDocument("ERROR 0: This file cannot be loaded!");
  ar.Require(size);
  ChargePictureBytes(ar, size);
  m_pBackground = ar.ReadBytes(size);
  m_cxBackground = static_cast<int>(w);
  m_cyBackground = static_cast<int>(h);
}

bool CPage::ReadBackgroundImage(CArchive& ar, uint32_t w, uint32_t h) {
  // This number picks the form: the zlib marker, 0 for plain bytes, or else the length of a JPEG.
  uint32_t n = ar.ReadU32();
  bool zlib = n == kZlibSizeTag;
  if (zlib) n = ar.ReadU32();
  if (n > kMaxStoredPictureBytes) RefuseDocument("This file is corrupted");
  uint64_t size = uint64_t{w} * h * 3;
  if (zlib) {
    // Refused like a plain picture of that size, before the data can expand into it.
    if (size > kMaxStoredPictureBytes) RefuseDocument("ERROR 0: This file cannot be loaded!");
    ChargePictureBytes(ar, size);
    if (!InflateFromArchive(ar, n, size, m_pBackground)) RefuseDocument("Uncompress failed");
  } else if (n == 0) {
    ar.Require(size);
    ChargePictureBytes(ar, size);
    m_pBackground = ar.ReadBytes(size);
  } else {
    std::vector<uint8_t> jpeg = ar.ReadBytes(n);
    if (!DecodeJpegPicture(ar, jpeg, m_pBackground, w, h)) return false;  // no picture; reading goes on
  }
  // Set only once the picture is there; after a failed JPEG read through ReadBackground both stay
  // 0.
  m_cxBackground = static_cast<int>(w);
  m_cyBackground = static_cast<int>(h);
  return true;
}

void CPage::ReadBlob(CArchive& ar) {
  ReadSizedBlock(ar, m_pTransitionMask, "Uncompression failed (2)");
  // A mask smaller than its stated size would be read beyond its end: treated as absent.
  if (m_pTransitionMask.size() < uint64_t(uint32_t(m_cxTransitionMask)) * uint32_t(m_cyTransitionMask))
    m_pTransitionMask.clear();
}

void CPage::ReadObjects(CArchive& ar) {
  m_objects.clear();
  uint32_t n = ar.ReadU32();
  // Checks the count before the loop makes any object; the 64-bit product keeps a huge count from
  // wrapping to a small one.
  ar.Require(uint64_t{n} * kMinObjectRecordBytes);
  for (uint32_t i = 0; i < n; ++i) {
    auto object = std::make_unique<CPageObject>();
    object->Serialize(ar);
    m_objects.push_back(std::move(object));
  }
}

CPageObject* CPage::FindObject(const std::string& name, bool ignoreCase) const {
  const std::string wanted = ignoreCase ? AsciiLower(name) : name;
  for (const auto& object : m_objects)
    if ((ignoreCase ? AsciiLower(object->m_strName) : object->m_strName) == wanted) return object.get();
  return nullptr;
}

// The pointer is compared but not followed, so an object of another page simply gives -1.
int CPage::FindPosition(const CPageObject* object) const {
  for (size_t i = 0; i < m_objects.size(); ++i)
    if (m_objects[i].get() == object) return static_cast<int>(i);
  return -1;
}
