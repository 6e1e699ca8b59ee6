// Object records of every version and type: what is read, how many bytes, and the fix-ups that
// bring older records up to date.
#include <gtest/gtest.h>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/archive.h"
#include "object_samples.h"
#include "tests/support/object_record_writer.h"

namespace {

// Bytes read against bytes in the record. A smaller consumed means that the reader left something
// behind, which the object's members alone might not show.
struct ReadResult {
  size_t consumed;
  size_t written;
};

// Leaves the comparison of the two sizes to the caller, and lets exceptions from Serialize
// through.
ReadResult ReadObject(CPageObject& object, const TestObject& spec, int version) {
  CArchiveWriter w;
  WriteObjectRecord(w, spec, version);
  CArchive ar(w.m_bytes.data(), w.m_bytes.size());
  ar.m_nDocVersion = version;
  object.Serialize(ar);
  return {ar.Position(), w.m_bytes.size()};
}

// Runs 29 versions x 27 types = 783 records. The object is new for each one, so a field that a
// version does not store must show its constructor default and not a value from the previous
// round.
TEST(ObjectRecord, EveryVersionAndTypeReadsWhatWasWritten) {
  for (int v = 1; v <= 29; ++v) {
    for (int type : kAllTypes) {
      SCOPED_TRACE("version " + std::to_string(v) + " type " + std::to_string(type));
      TestObject spec = SampleObject(type);
      CPageObject object;
      ReadResult r = ReadObject(object, spec, v);
      EXPECT_EQ(r.consumed, r.written);
      ExpectAsWritten(object, spec, v);
    }
  }
}

TEST(ObjectRecord, ConstructorDefaults) {
  CPageObject o;
  EXPECT_EQ(o.m_nType, 0);
  EXPECT_EQ(o.m_rect, RECT{});
  EXPECT_EQ(o.m_nTimerId, 10);
  EXPECT_EQ(o.m_bRender, 1);
  EXPECT_EQ(o.m_clrColor1, 0xFFFFFFu);
  EXPECT_EQ(o.m_clrColor2, 0u);
  EXPECT_EQ(o.m_clrColor3, 0xFFFFFFu);
  EXPECT_EQ(o.m_clrColor4, 0u);
  EXPECT_EQ(o.m_dOpacity, 0.5);
  EXPECT_EQ(o.m_bDragScroll, 1);
  EXPECT_EQ(o.m_bUsePercent, 1);
  EXPECT_EQ(o.m_clrFrame, 0xC0C0C0u);
  EXPECT_EQ(o.m_bStretch, 1);
  EXPECT_EQ(o.m_bScrollBars, 1);
  EXPECT_EQ(o.m_nPercent, 100);
  EXPECT_EQ(o.m_bSizeSaved, 1);
  EXPECT_EQ(o.m_logFont.lfHeight, 20);
  EXPECT_EQ(o.m_logFont.lfWeight, 400);
  EXPECT_EQ(o.m_logFont.lfPitchAndFamily, 0x20);
  EXPECT_STREQ(o.m_logFont.lfFaceName, "Arial");
}

TEST(ObjectRecord, ProfileFontFaceNameMustFitItsField) {
  LOGFONT saved = DefaultObjectFont();
  LOGFONT font;
  font.lfHeight = 33;
  // lfFaceName has 32 places including the closing zero, so 31 letters fit and 32 do not. The name
  // that is too long leaves an empty one, while the height of 33 is still taken.
  SetDefaultObjectFont(font, std::string(31, 'f'));
  EXPECT_STREQ(CPageObject().m_logFont.lfFaceName, std::string(31, 'f').c_str());
  SetDefaultObjectFont(font, std::string(32, 'f'));
  CPageObject o;
  EXPECT_EQ(o.m_logFont.lfHeight, 33);
  EXPECT_STREQ(o.m_logFont.lfFaceName, "");
  // The default font is shared by objects created later. Without this step, tests that expect
  // Arial would fail when run after this one.
  SetDefaultObjectFont(saved, saved.lfFaceName);
}

TEST(ObjectRecord, RecordFaceNameThatDoesNotFitKeepsThePreviousOne) {
  TestObject spec = SampleObject(OBJ_TEXT);
  spec.font.faceName = std::string(32, 'x');
  CPageObject o;
  ReadResult r = ReadObject(o, spec, 29);
  // The name is not stored, but its bytes must still be consumed or the fields after it would be
  // misread.
  EXPECT_EQ(r.consumed, r.written);
  EXPECT_STREQ(o.m_logFont.lfFaceName, "Arial");
}

TEST(ObjectRecord, PlainRecordNeverHasScriptsAndOldExtendedOnesNeither) {
  // Scripts need an extended record and a version above 3. The pairs miss the first condition, the
  // second, and both.
  for (auto [extended, version] : {std::pair{false, 29}, {true, 3}, {false, 3}}) {
    TestObject spec = SampleObject(OBJ_HOTSPOT);
    spec.extended = extended;
    CPageObject o;
    ReadResult r = ReadObject(o, spec, version);
    EXPECT_EQ(r.consumed, r.written);
    EXPECT_TRUE(o.m_scriptClick.m_pLines.empty());
    EXPECT_TRUE(o.m_scriptMouseDown.m_pLines.empty());
  }
}

TEST(ObjectRecord, LinkedObjectHasNoPicturesButPoints) {
  TestObject spec = SampleObject(OBJ_BITMAP);
  spec.linked = 1;
  CPageObject o;
  ReadResult r = ReadObject(o, spec, 29);
  EXPECT_EQ(r.consumed, r.written);
  EXPECT_EQ(o.m_bLinked, 1);
  EXPECT_TRUE(o.m_pImage.empty());
  // The sample holds 21 and 0x010203 here, so these values show that options and colours of a
  // linked object stay at the constructor's defaults.
  EXPECT_EQ(o.m_nOption1, 0);
  EXPECT_EQ(o.m_clrColor1, 0xFFFFFFu);
  EXPECT_EQ(o.m_points, spec.points);
}

TEST(ObjectRecord, OldVideoMaskOfZeroBecomesWhiteEverywhere) {
  TestObject spec = SampleObject(OBJ_VIDEO);
  spec.pictures[2] = TestObjectPicture::Solid(2, 2, 0, 0, 0, TestObjectPicture::kPlain);
  std::fill(spec.pictures[2].bytes.begin(), spec.pictures[2].bytes.end(), 0);
  CPageObject o;
  // Version 22 still has the one-byte mask: 4 pixels of 0 become 255 - 0 = 255 in three channels,
  // 12 bytes in all.
  ReadObject(o, spec, 22);
  EXPECT_EQ(o.m_pImage3, std::vector<uint8_t>(12, 255));
}

TEST(ObjectRecord, VideoWithoutMaskBeforeVersion22HasOption4Zero) {
  TestObject spec = SampleObject(OBJ_VIDEO);
  spec.pictures[2] = {};
  CPageObject o;
  ReadObject(o, spec, 21);
  // With a mask this would be 1. The stored 47 is not lost: videos before version 22 have it moved
  // to m_nExtra2.
  EXPECT_EQ(o.m_nOption4, 0);
  EXPECT_EQ(o.m_nExtra2, 47);
}

}  // namespace
