/*
 * Turns TestObject descriptions into archive bytes, in exactly the order of the write calls, so
 * moving a line changes the format. WriteObjectRecords puts the records one after another with no
 * count or separator. The version decides which fields are present, and must be the one the reader
 * is told. Optional declared values take the place of the true counts, sizes and modes, so that a
 * record can contradict its own data.
 */
#include "tests/support/object_record_writer.h"

#include "tests/support/document_writer.h"

namespace {

// Stands where a plain picture has its width, and the real width follows it; a plain picture
// therefore must not be this wide.
constexpr uint32_t kTaggedWidthTag = 600000;

void WriteScript(CArchiveWriter& w, const std::vector<StoredScriptLine>& lines, int version) {
  AppendScriptRecord(w.m_bytes, lines, version);
}

// The mode word and what follows it.
void WriteTaggedPixels(CArchiveWriter& w, const TestObjectPicture& p) {
  switch (p.form) {
    case TestObjectPicture::kTaggedZlib: {
      std::vector<uint8_t> packed = ZlibCompress(p.bytes);
      w.U32(p.mode.value_or(0));
      // The size before packing; the packed size follows in a word of its own.
      w.U32(p.declaredSize.value_or(static_cast<uint32_t>(p.bytes.size())));
      w.U32(static_cast<uint32_t>(packed.size()));
      w.Bytes(packed);
      break;
    }
    case TestObjectPicture::kTaggedStored:
      w.U32(p.mode.value_or(0));
      w.U32(p.declaredSize.value_or(static_cast<uint32_t>(p.bytes.size())));
      // Where the zlib form has its packed size, 0 marks bytes that are stored as they are.
      w.U32(0);
      w.Bytes(p.bytes);
      break;
    case TestObjectPicture::kTaggedJpeg:
      w.U32(p.mode.value_or(1));
      w.U32(p.declaredSize.value_or(static_cast<uint32_t>(p.bytes.size())));
      w.Bytes(p.bytes);
      break;
    case TestObjectPicture::kTaggedJpegRaw:
      w.U32(p.mode.value_or(1));
      // Unlike kTaggedJpeg, the size word is 0 unless the test declares one; the bytes follow all
      // the same.
      w.U32(p.declaredSize.value_or(0));
      w.Bytes(p.bytes);
      break;
    default:  // kTaggedRaw
      // No size word here: the bytes come straight after the mode.
      w.U32(p.mode.value_or(2));
      w.Bytes(p.bytes);
      break;
  }
}

void WritePicture(CArchiveWriter& w, const TestObjectPicture& p) {
  if (p.form == TestObjectPicture::kAbsent) {
    // An absent picture is this one word, with no size or pixels.
    w.U32(0);
    return;
  }
  w.U32(1);
  if (p.form != TestObjectPicture::kPlain) w.U32(kTaggedWidthTag);
  w.U32(p.cx);
  w.U32(p.cy);
  if (p.form == TestObjectPicture::kPlain)
    w.Bytes(p.bytes);
  else
    WriteTaggedPixels(w, p);
}

void WritePictures(CArchiveWriter& w, const TestObject& o, int version) {
  for (uint32_t v : o.options) w.U32(v);
  for (COLORREF c : o.colours) w.U32(c);
  for (const TestObjectPicture& p : o.pictures) WritePicture(w, p);
  for (int32_t v : o.pictureOffsets) w.Int(v);
  w.String("ignored 1");
  w.String("ignored 2");
  w.String("ignored 3");
  // Six distinct words, 0xA0 to 0xA5, which a reader has to step over along with the strings
  // above.
  for (uint32_t i = 0; i < 6; ++i) w.U32(0xA0 + i);
  // This picture has no tag word even though it uses the tagged layout. A kPlain form would land
  // in the default branch of WriteTaggedPixels and get a mode word.
  if (version > 20) {
    if (o.picture4.form == TestObjectPicture::kAbsent) {
      w.U32(0);
    } else {
      w.U32(1);
      w.U32(o.picture4.cx);
      w.U32(o.picture4.cy);
      WriteTaggedPixels(w, o.picture4);
    }
  }
}

void WritePoints(CArchiveWriter& w, const std::vector<POINT>& points, std::optional<uint32_t> count) {
  // The count may differ from the points that follow: a declared 5 with two points writes 5 and
  // then only two pairs.
  w.U32(count.value_or(static_cast<uint32_t>(points.size())));
  for (const POINT& p : points) {
    w.Int(p.x);
    w.Int(p.y);
  }
}

}  // namespace

TestObjectPicture TestObjectPicture::Solid(uint32_t cx, uint32_t cy, BYTE r, BYTE g, BYTE b,
                                           Form form) {
  TestObjectPicture p;
  p.form = form;
  p.cx = cx;
  p.cy = cy;
  for (uint32_t i = 0; i < cx * cy; ++i) {
    p.bytes.push_back(r);
    p.bytes.push_back(g);
    // The sum is cut to 8 bits: with b = 250, pixel 5 gets 255 and pixel 6 gets 0.
    p.bytes.push_back(static_cast<uint8_t>(b + i));  // every pixel its own, so order shows
  }
  return p;
}

TestObject TestObject::Named(int32_t type, const std::string& name, RECT rect, const std::string& content) {
  TestObject o;
  o.type = type;
  o.name = name;
  o.rect = rect;
  o.content = content;
  return o;
}

void WriteObjectRecord(CArchiveWriter& w, const TestObject& o, int version) {
  w.String(o.actionTarget);
  w.String(o.actionOptions);
  w.String(o.action3);
  w.String(o.action4);
  w.String(o.action5);
  w.U32(o.action);
  // The -1 comes where other records have their type, so it announces the extended form. The same
  // flag also decides whether the scripts further down are written.
  if (o.extended) w.Int(-1);
  w.Int(o.type);
  w.Int(o.rect.left);
  w.Int(o.rect.top);
  w.Int(o.rect.right);
  w.Int(o.rect.bottom);
  w.String(o.name);
  for (int32_t v : o.params) w.Int(v);
  w.String(o.hoverTarget);
  w.String(o.pressTarget);
  w.U32(o.hoverMode);
  w.U32(o.pressMode);
  if (version > 1) {
    w.String(o.pressTarget2);
    w.U32(o.pressMode2);
  }
  w.U32(o.clickable);
  w.U32(o.linked);
  // A linked object leaves out the whole block of options, colours, pictures and offsets, not only
  // the pixels.
  if (!o.linked) WritePictures(w, o, version);
  WritePoints(w, o.points, o.declaredPointCount);
  if (version >= 22) {
    // These points have no declared count, so theirs is always the true one.
    WritePoints(w, o.pointsOrig, std::nullopt);
    w.Int(o.cxPointsOrig);
    w.Int(o.cyPointsOrig);
  }
  w.U32(o.hidden);
  w.U32(o.hiddenAtStart);
  w.U32(o.render);
  for (int32_t v : o.extras) w.Int(v);
  w.Double(o.opacity);
  w.U32(o.option4);
  w.U32(o.colour4);
  w.String(o.content);
  // As with the points, a declared member count changes only this word, not the number of names
  // written.
  w.U32(o.declaredMemberCount.value_or(static_cast<uint32_t>(o.members.size())));
  for (const std::string& m : o.members) w.String(m);
  w.Int(o.font.height);
  w.Int(o.font.width);
  w.Int(o.font.escapement);
  w.Int(o.font.orientation);
  w.Int(o.font.weight);
  for (uint8_t b : o.font.bytes) w.U8(b);
  w.String(o.font.faceName);
  w.U32(o.metafile ? 1 : 0);
  if (o.metafile) {
    // The header goes out without a length, so its size is fixed by its type; only the bits carry
    // a size word.
    w.Bytes(o.metafile->header.data(), o.metafile->header.size());
    w.U32(static_cast<uint32_t>(o.metafile->bits.size()));
    w.Bytes(o.metafile->bits);
  }
  // Needs both conditions: an extended object of version 3 still has its -1 but no scripts.
  if (o.extended && version > 3)
    for (const auto& script : o.scripts) WriteScript(w, script, version);
  // Only objects of type 16 carry this block. The size word can be declared falsely, while the
  // block itself is written whole.
  if (version > 6 && o.type == 16) {
    w.U32(o.timerId);
    w.U32(o.declaredGifSize.value_or(static_cast<uint32_t>(o.gifBlock.size())));
    w.Bytes(o.gifBlock);
  }
  if (version > 11) {
    w.U32(o.hasTip);
    if (o.hasTip) w.String(o.tip);
  }
  if (version > 14) {
    WriteScript(w, o.script4, version);
    WriteScript(w, o.script5, version);
  }
  if (version > 15) WriteScript(w, o.script6, version);
  // The version steps add up: 22 brings the original points above, 23 adds these fields, and 24
  // adds the last byte below.
  if (version > 22) {
    w.U8(o.stretch);
    w.Int(o.scrollX);
    w.Int(o.scrollY);
    w.U8(o.scrollBars);
    w.U8(o.dragScroll);
    w.U8(o.usePercent);
    w.U32(o.percent);
    w.U8(o.stretchOption);
    w.U8(o.fillFrame);
    w.U32(o.frameColour);
  }
  if (version > 23) w.U8(o.center);
}

std::vector<uint8_t> WriteObjectRecords(const std::vector<TestObject>& objects, int version) {
  CArchiveWriter w;
  for (const TestObject& o : objects) WriteObjectRecord(w, o, version);
  return w.m_bytes;
}
