/*
 * Builds whole documents in memory from plain structs, for a chosen version and with chosen
 * damage. WriteDocument writes the plain document and, for a packed form, wraps those bytes with
 * WritePackedContainer. Inside, WriteTopLevelRecord works down through the page manager to pages,
 * pictures, data blocks and embedded items, which append to the one CArchiveWriter passed along.
 * The fields carry no tags, so the order of the calls is the format itself. The declared overrides
 * change a stored number without resizing the data to match.
 */
#include "support/document_writer.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Written where a plain picture has its width, so this value marks the packed forms and cannot be
// used as the width of a plain one.
constexpr uint32_t kPackedWidthTag = 600000;
// Written where the raw and JPEG forms have their size, and followed by the real size field of the
// zlib data.
constexpr uint32_t kZlibSizeTag = 4000000000u;

}  // namespace

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data) {
  // compressBound gives the worst case, so the buffer cannot be too small. compress2 then lowers
  // size to the bytes really written, and the resize below drops the rest.
  uLongf size = compressBound(data.size());
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, data.data(), data.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("compress2 failed");
  out.resize(size);
  return out;
}

// Feeds the same block of zeros again and again, so memory grows with the compressed output and
// not with count. For 2.5 MiB the passes take 1 MiB, 1 MiB and 0.5 MiB. A count of 0 finishes in
// the first pass and gives a valid empty stream.
std::vector<uint8_t> ZlibZeros(uint64_t count) {
  z_stream zs{};
  if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
  static const std::vector<uint8_t> zeros(1 << 20, 0);
  std::vector<uint8_t> out;
  std::vector<uint8_t> piece(1 << 16);
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    const uInt n = static_cast<uInt>(std::min<uint64_t>(count, zeros.size()));
    zs.next_in = const_cast<Bytef*>(zeros.data());
    zs.avail_in = n;
    count -= n;
    // Z_FINISH must come with the last input, and from then on the flush value may not change
    // until the stream ends.
    const int flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      zs.next_out = piece.data();
      zs.avail_out = static_cast<uInt>(piece.size());
      rc = deflate(&zs, flush);
      // Collects what this call produced. A full output buffer may mean that more is waiting, so
      // deflate runs again before next_in is reset; when finishing, it runs until the stream's end
      // is written.
      out.insert(out.end(), piece.data(), piece.data() + (piece.size() - zs.avail_out));
    } while (zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  }
  deflateEnd(&zs);
  return out;
}

// Fills bytes with RGB triples whatever the form, so a kPackedJpeg picture needs its bytes
// replaced by a JPEG file afterwards.
TestPicture TestPicture::Solid(uint32_t cx, uint32_t cy, COLORREF colour, Form form) {
  TestPicture p;
  p.form = form;
  p.cx = cx;
  p.cy = cy;
  // Widening cx first keeps the product from wrapping at 32 bits where size_t is 64 bits wide.
  p.bytes.reserve(size_t{cx} * cy * 3);
  for (size_t i = 0; i < size_t{cx} * cy; ++i) {
    p.bytes.push_back(GetRValue(colour));
    p.bytes.push_back(GetGValue(colour));
    p.bytes.push_back(GetBValue(colour));
  }
  return p;
}

TestDocument TestDocument::Simple(const std::string& title, uint32_t cx, uint32_t cy, COLORREF colour) {
  TestDocument doc;
  doc.title = title;
  doc.cxPage = cx;
  doc.cyPage = cy;
  TestPage page;
  page.colour = colour;
  doc.pageManager.pages.push_back(page);
  return doc;
}

std::string TestMagic(int version) { return "Qelstudio" + std::to_string(version); }

void WritePictureRecord(CArchiveWriter& w, const TestPicture& p) {
  // The plain form has no size field, so declaredSize has no effect on it.
  if (p.form == TestPicture::kPlain) {
    w.U32(p.cx);
    w.U32(p.cy);
    w.Bytes(p.bytes);
    return;
  }
  w.U32(kPackedWidthTag);
  w.U32(p.cx);
  w.U32(p.cy);
  switch (p.form) {
    case TestPicture::kPackedRaw:
      // Raw pixels store 0 in the size field, while JPEG data stores its length there; that is
      // what tells the two apart.
      w.U32(p.declaredSize.value_or(0));
      w.Bytes(p.bytes);
      break;
    case TestPicture::kPackedZlib: {
      std::vector<uint8_t> packed = ZlibCompress(p.bytes);
      w.U32(kZlibSizeTag);
      w.U32(p.declaredSize.value_or(static_cast<uint32_t>(packed.size())));
      w.Bytes(packed);
      break;
    }
    case TestPicture::kPackedJpeg:
      w.U32(p.declaredSize.value_or(static_cast<uint32_t>(p.bytes.size())));
      w.Bytes(p.bytes);
      break;
    case TestPicture::kPlain:
      break;
  }
}

// An empty block is just a size of 0. With no bytes, zlibData is written only if declaredSize is
// set too. A declaredSize of 0 on a block that has bytes still writes the packed size and the
// data.
void WriteDataBlock(CArchiveWriter& w, const TestDataBlock& b) {
  w.U32(b.declaredSize.value_or(static_cast<uint32_t>(b.bytes.size())));
  if (b.bytes.empty() && !b.declaredSize) return;
  if (b.packed || b.zlibData) {
    std::vector<uint8_t> packed = b.zlibData ? *b.zlibData : ZlibCompress(b.bytes);
    w.U32(static_cast<uint32_t>(packed.size()));
    w.Bytes(packed);
  } else {
    w.U32(0);
    w.Bytes(b.bytes);
  }
}

// Each check on v adds fields that begin with the next version: v > 3 means version 4 and above.
// Values set in the page for a later version are left out without an error.
void WritePageRecord(CArchiveWriter& w, const TestPage& page, int v) {
  w.String(page.name);
  w.U32(0);
  w.String("");
  w.U32(0);
  w.U32(page.cursor);
  w.U32(page.hasBackground);
  w.U32(page.firstPageBackground);
  if (page.hasBackground) WritePictureRecord(w, page.background);
  w.U32(page.colour);
  w.U32(page.tile);
  w.U32(0);
  // The count is not taken from objectRecords, so the caller must keep the two in step.
  w.U32(page.objectCount);
  w.Bytes(page.objectRecords);
  w.String(page.transitionPlugin);
  w.String("");
  w.String("");
  w.U32(page.masterBackground);
  w.U32(0);
  w.U32(0);
  w.U32(0);
  w.U32(page.transition);
  w.U32(page.transitionDuration);
  // Appends straight to the writer's own vector, so the script lands between the fields written
  // before and after it.
  if (v > 3) AppendScriptRecord(w.m_bytes, page.openScript, v);
  if (v > 10) {
    w.U32(page.cxTransitionMask);
    w.U32(page.cyTransitionMask);
    WriteDataBlock(w, page.transitionMask);
    w.U32(page.transitionOption);
    w.U32(page.transitionInvert);
    for (int i = 0; i < 5; ++i) w.U32(0);
  }
  if (v > 18) AppendScriptRecord(w.m_bytes, page.closeScript, v);
}

// Up to version 10 an item is its size and the raw bytes, and packed and zlibData are ignored.
// From version 11 a second number follows a non-zero size: 100 raw bytes are stored as 100, 0 and
// the bytes, packed ones as 100, the packed length and the zlib data.
void WriteEmbeddedStore(CArchiveWriter& w, const std::vector<TestEmbeddedItem>& items, int v) {
  w.U32(static_cast<uint32_t>(items.size()));
  for (const TestEmbeddedItem& item : items) {
    w.U32(item.type);
    uint32_t size = item.declaredSize.value_or(static_cast<uint32_t>(item.data.size()));
    if (v < 11) {
      w.U32(size);
      w.Bytes(item.data);
    } else {
      w.U32(size);
      // Tests the declared size, not the data, so a declaredSize of 0 leaves the data out and the
      // name follows at once.
      if (size != 0) {
        if (item.packed || item.zlibData) {
          std::vector<uint8_t> packed = item.zlibData ? *item.zlibData : ZlibCompress(item.data);
          w.U32(static_cast<uint32_t>(packed.size()));
          w.Bytes(packed);
        } else {
          w.U32(0);
          w.Bytes(item.data);
        }
      }
    }
    w.String(item.name);
  }
}

void WritePageManagerRecord(CArchiveWriter& w, const TestPageManager& pm, int v) {
  // An override changes just this number; the pages in the vector are still all written.
  w.U32(pm.declaredPageCount.value_or(static_cast<uint32_t>(pm.pages.size())));
  for (const TestPage& page : pm.pages) WritePageRecord(w, page, v);
  w.U32(static_cast<uint32_t>(pm.shapePolygon.size()));
  for (POINT p : pm.shapePolygon) {
    w.Int(p.x);
    w.Int(p.y);
  }
  if (v > 2) {
    WritePageRecord(w, pm.masterPage, v);
    WritePageRecord(w, pm.masterLayer, v);
  }
  for (int i = 0; i < 3; ++i) w.String("");
  w.U32(pm.hasShapeMask);
  if (pm.hasShapeMask) {
    w.U32(pm.cxShapeMask);
    w.U32(pm.cyShapeMask);
    // Taken from the vector and not from the mask's width and height, so a test can make them
    // disagree.
    w.U32(static_cast<uint32_t>(pm.shapeMask.size()));
    w.Bytes(pm.shapeMask);
  }
  for (int i = 0; i < 5; ++i) w.U32(0);
  if (v > 6) WriteEmbeddedStore(w, pm.embedded, v);
}

void WriteTopLevelRecord(CArchiveWriter& w, const TestDocument& d) {
  const int v = d.version;
  if (v > 7) {
    w.U32(d.dragWindow);
    w.U32(d.backdropPictureMode);
    w.U32(d.backdrop);
    w.U32(d.backdropColour);
    w.U32(d.cxBackdropPicture);
    w.U32(d.cyBackdropPicture);
    w.U32(d.alwaysOnTopFirst);
  }
  // Version 10 put this field in the middle of the version 8 group, which is why the v > 7 block
  // is split in two.
  if (v > 9) w.U32(d.backdropFullScreen);
  if (v > 7) {
    w.U32(d.kiosk);
    // The flag shows whether a picture is set, but its bytes also need a non-zero backdrop. With
    // backdrop 0 the flag may be 1 and no picture follows.
    w.U32(d.backdropPicture.has_value());
    if (d.backdrop && d.backdropPicture) {
      const TestBackdrop& b = *d.backdropPicture;
      // A size of 0 marks raw RGB; a JPEG file stores its length.
      w.U32(b.declaredSize.value_or(b.jpeg ? static_cast<uint32_t>(b.bytes.size()) : 0));
      w.Bytes(b.bytes);
    }
  }
  w.String(d.title);
  w.U32(d.caption);
  w.U32(d.border);
  w.U32(0);
  w.U32(d.shaped);
  if (v > 6) w.String("");
  WritePageManagerRecord(w, d.pageManager, v);
  w.U32(0);
  w.U32(d.cxPage);
  w.U32(d.cyPage);
  w.U32(d.paletteAlternate);
  w.String(d.altDocument);
  w.String(d.altPage);
  for (int i = 0; i < 3; ++i) w.String("");
  w.U32(0);
  if (v > 4) {
    w.U32(d.alwaysOnTop);
    w.U32(d.rememberPosition);
    w.String(d.profileSection);
  }
  if (v > 5) w.U32(d.noPalette);
  if (v > 8) w.U32(d.noBackground);
  if (v > 11) {
    w.U32(0);
    w.U32(0);
  }
  if (v > 12) {
    w.U32(d.changeDisplayMode);
    w.U32(d.displayMode);
    w.U32(d.priority);
  }
  if (v > 13) {
    w.U32(2);  // two ignored values, then one
    w.U32(7);
    w.U32(8);
    w.U32(1);
    w.U32(9);
  }
  if (v > 16)
    for (int i = 0; i < 6; ++i) w.String("1.0");
  // Stands before fields of older versions, so the checks are not in rising order and must not be
  // sorted.
  if (v > 28) w.String("1.0");
  if (v > 17) w.U32(d.minimizeBox);
  if (v > 18) {
    w.U32(d.flashQuiet);
    w.U32(0);
    w.U32(0);
  }
  if (v > 19) w.U32(0);
}

std::vector<uint8_t> WritePlainDocument(const TestDocument& doc) {
  CArchiveWriter w;
  w.String(TestMagic(doc.version));
  // Version 12 and below go straight from the magic to the record.
  if (doc.version >= 13) w.U32(0);
  WriteTopLevelRecord(w, doc);
  return w.m_bytes;
}

std::vector<uint8_t> WritePackedContainer(const TestPackedContainer& c) {
  CArchiveWriter w;
  w.String(TestMagic(c.outerVersion));
  w.U32(1);
  uint32_t u = c.declaredU.value_or(static_cast<uint32_t>(c.inner.size()));
  w.U32(u);
  // With U at 0, from an empty inner or an override, the container ends here and neither Z nor
  // data is written.
  if (u == 0) return w.m_bytes;
  if (c.zlib || c.zlibData) {
    // Ready-made zlibData goes in even when zlib is false, while U still comes from inner or
    // declaredU.
    std::vector<uint8_t> packed = c.zlibData ? *c.zlibData : ZlibCompress(c.inner);
    w.U32(c.declaredZ.value_or(static_cast<uint32_t>(packed.size())));
    w.Bytes(packed);
  } else {
    // Z of 0 marks the inner bytes as raw.
    w.U32(c.declaredZ.value_or(0));
    w.Bytes(c.inner);
  }
  return w.m_bytes;
}

// The inner document keeps its own magic, so a packed form holds the magic twice, both times for
// doc.version.
std::vector<uint8_t> WriteDocument(const TestDocument& doc, TestContainerForm form) {
  if (form == TestContainerForm::kPlain) return WritePlainDocument(doc);
  TestPackedContainer c;
  c.outerVersion = doc.version;
  c.inner = WritePlainDocument(doc);
  c.zlib = form == TestContainerForm::kPackedZlib;
  return WritePackedContainer(c);
}
