// The stored forms of object pictures give the same pixels, and a picture's buffer is always
// w x h x 3 bytes whatever size its data had.
#include <gtest/gtest.h>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/archive.h"
#include "tests/support/jpeg_writer.h"
#include "tests/support/object_record_writer.h"

namespace {

// Writes the spec as a record of the given version and reads it back into the caller's object, so
// a test can fill that object first and see what a read keeps. The archive must know the version
// before Serialize, since the layout depends on it. The AtEnd check fails when the reader stops
// short of the last byte.
CPageObject* ReadInto(CPageObject& o, const TestObject& spec, int version = 29) {
  CArchiveWriter w;
  WriteObjectRecord(w, spec, version);
  CArchive ar(w.m_bytes.data(), w.m_bytes.size());
  ar.m_nDocVersion = version;
  o.Serialize(ar);
  EXPECT_TRUE(ar.AtEnd());
  return &o;
}

TEST(ObjectPicture, EveryStoredFormGivesTheSamePixels) {
  // A row is 5 x 3 = 15 bytes, not a multiple of 4, so rows padded to four bytes would not match
  // the 45 bytes expected.
  const TestObjectPicture plain = TestObjectPicture::Solid(5, 3, 9, 99, 199, TestObjectPicture::kPlain);
  for (auto form : {TestObjectPicture::kPlain, TestObjectPicture::kTaggedRaw,
                    TestObjectPicture::kTaggedZlib, TestObjectPicture::kTaggedStored,
                    TestObjectPicture::kTaggedJpegRaw}) {
    SCOPED_TRACE(form);
    TestObjectPicture picture = plain;
    picture.form = form;
    TestObject spec;
    spec.type = OBJ_BITMAP;
    spec.pictures = {picture, picture, picture};
    // The plain form is not tried for the fourth picture: it gets an empty one there, and the
    // check at the end of the loop is skipped.
    spec.picture4 = form == TestObjectPicture::kPlain ? TestObjectPicture{} : picture;
    CPageObject o;
    ReadInto(o, spec);
    EXPECT_EQ(o.m_pImage, plain.bytes);
    EXPECT_EQ(o.m_pImage2, plain.bytes);
    EXPECT_EQ(o.m_pImage3, plain.bytes);
    EXPECT_EQ(o.m_cxImage3, 5);
    EXPECT_EQ(o.m_cyImage3, 3);
    if (form != TestObjectPicture::kPlain) {
      EXPECT_EQ(o.m_pImage4, plain.bytes);
    }
  }
}

TEST(ObjectPicture, BufferIsAlwaysWidthTimesHeightTimesThreeZeroFilled) {
  const TestObjectPicture plain = TestObjectPicture::Solid(4, 2, 1, 2, 3, TestObjectPicture::kPlain);
  for (auto form : {TestObjectPicture::kTaggedZlib, TestObjectPicture::kTaggedStored}) {
    SCOPED_TRACE(form);
    // The picture needs 4 x 2 x 3 = 24 bytes. One copy is cut to 10 bytes and the other grown to
    // 40, with 0xEE in the surplus so that a byte taken from it would show.
    TestObjectPicture shorter = plain;
    shorter.form = form;
    shorter.bytes.resize(10);
    TestObjectPicture longer = plain;
    longer.form = form;
    longer.bytes.resize(40, 0xEE);
    TestObject spec;
    spec.type = OBJ_BITMAP;
    spec.pictures = {shorter, longer, {}};
    CPageObject o;
    ReadInto(o, spec);
    // The short picture keeps its 10 bytes and gets 14 zeros after them; the long one ends at byte
    // 24.
    std::vector<uint8_t> padded(plain.bytes.begin(), plain.bytes.begin() + 10);
    padded.resize(24, 0);
    EXPECT_EQ(o.m_pImage, padded);
    EXPECT_EQ(o.m_pImage2, plain.bytes);
  }
}

// A picture without pixels (a side of 0) takes no bytes, whatever its stored data holds.
TEST(ObjectPicture, AnEmptyPictureTakesNothingOfItsData) {
  for (auto form : {TestObjectPicture::kTaggedZlib, TestObjectPicture::kTaggedStored}) {
    SCOPED_TRACE(form);
    TestObjectPicture empty;
    empty.form = form;
    // 0 x 1 x 3 gives a buffer of 0 bytes although three are stored. The height of 1 is still read
    // into the object.
    empty.cx = 0;
    empty.cy = 1;
    empty.bytes = {1, 2, 3};
    TestObject spec;
    spec.type = OBJ_BITMAP;
    spec.pictures = {empty, {}, {}};
    CPageObject o;
    ReadInto(o, spec);
    EXPECT_TRUE(o.m_pImage.empty());
    EXPECT_EQ(o.m_cyImage, 1);
  }
}

TEST(ObjectPicture, NewPictureReplacesTheOldOneAndAbsentOnesKeepIt) {
  CPageObject o;
  // The object holds two pictures before the read. The record brings a first picture of 1 x 2, so
  // 6 bytes replace 3, and has nothing in the second slot, which must leave 4, 5, 6 in place.
  o.m_pImage = {1, 2, 3};
  o.m_cxImage = o.m_cyImage = 1;
  o.m_pImage2 = {4, 5, 6};
  o.m_cxImage2 = o.m_cyImage2 = 1;
  TestObject spec;
  spec.pictures[0] = TestObjectPicture::Solid(1, 2, 7, 8, 9, TestObjectPicture::kPlain);
  ReadInto(o, spec);
  EXPECT_EQ(o.m_pImage, spec.pictures[0].bytes);
  EXPECT_EQ(o.m_cyImage, 2);
  EXPECT_EQ(o.m_pImage2, (std::vector<uint8_t>{4, 5, 6}));
}

TEST(ObjectPicture, MaskIsSavedFromVersion20AndReadFrom21) {
  TestObject spec;
  spec.type = OBJ_BITMAP;
  // The third and fourth pictures differ in size and colour, which tells where m_pImage4 came
  // from: 2 x 2 means a copy of the third, 1 x 1 means the record's own fourth.
  spec.pictures[2] = TestObjectPicture::Solid(2, 2, 1, 1, 1, TestObjectPicture::kPlain);
  spec.picture4 = TestObjectPicture::Solid(1, 1, 5, 5, 5, TestObjectPicture::kTaggedRaw);
  CPageObject v20, v21;
  ReadInto(v20, spec, 20);
  ReadInto(v21, spec, 21);
  EXPECT_EQ(v20.m_pImage4, spec.pictures[2].bytes);
  EXPECT_EQ(v20.m_cxImage4, 2);
  EXPECT_EQ(v21.m_pImage4, spec.picture4.bytes);
  EXPECT_EQ(v21.m_cxImage4, 1);
}

TEST(ObjectPicture, JpegPictureTakesTheJpegsOwnSizeAndPixels) {
  CJpegSpec jpeg;
  jpeg.m_nWidth = 16;
  jpeg.m_nHeight = 8;
  TestObjectPicture picture;
  picture.form = TestObjectPicture::kTaggedJpeg;
  picture.cx = 3;  // the stored size gives way to the JPEG's own
  picture.cy = 3;
  picture.bytes = EncodeJpeg(jpeg);
  // JPEG is lossy, so the pixels are compared with a reference decoding of the same bytes and not
  // with the colours that were encoded.
  const std::vector<uint8_t> reference = DecodeJpegReference(picture.bytes);
  // Stops the test if the reference did not decode to 384 bytes; otherwise an empty reference
  // could match an empty picture.
  ASSERT_EQ(reference.size(), 16u * 8 * 3);
  TestObject spec;
  spec.type = OBJ_BITMAP;
  spec.pictures[1] = picture;
  spec.picture4 = picture;
  CPageObject o;
  ReadInto(o, spec);
  EXPECT_EQ(o.m_pImage2, reference);
  EXPECT_EQ(o.m_cxImage2, 16);
  EXPECT_EQ(o.m_cyImage2, 8);
  EXPECT_EQ(o.m_pImage4, reference);
  EXPECT_EQ(o.m_cxImage4, 16);
  EXPECT_EQ(o.m_cyImage4, 8);
}

TEST(ObjectPicture, JpegThatDoesNotDecodeLeavesNoPictureAndReadingGoesOn) {
  TestObject spec;
  spec.type = OBJ_BITMAP;
  spec.pictures[0].form = TestObjectPicture::kTaggedJpeg;
  spec.pictures[0].cx = 4;
  spec.pictures[0].cy = 4;
  // Starts with the JPEG start marker, but 0xFF 0x00 is no valid segment marker, so decoding
  // fails. The size falls back to 0 x 0 instead of keeping the stored 4 x 4.
  spec.pictures[0].bytes = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
  spec.pictures[1] = TestObjectPicture::Solid(1, 1, 1, 2, 3, TestObjectPicture::kPlain);
  CPageObject o;
  ReadInto(o, spec);
  EXPECT_TRUE(o.m_pImage.empty());
  EXPECT_EQ(o.m_cxImage, 0);
  EXPECT_EQ(o.m_cyImage, 0);
  // The next picture comes out right only if the reader skipped exactly the bytes of the failed
  // one.
  EXPECT_EQ(o.m_pImage2, spec.pictures[1].bytes);
  EXPECT_EQ(o.m_strName, spec.name);
}

}  // namespace
