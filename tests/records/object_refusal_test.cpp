// Hostile and damaged object records: each is refused with its message, before anything of the
// claimed size is allocated, and a record cut anywhere never reads past its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/allocation_probe.h"
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "document/record_reading.h"
#include "platform/archive.h"
#include "tests/support/message_log.h"
#include "tests/support/object_record_writer.h"

namespace {

// 1 MiB, far below the tens of megabytes or more that the large claims in these records ask for,
// yet ample for the small objects themselves.
constexpr size_t kSmallAllocation = 1 << 20;

TestObject PictureObject(TestObjectPicture picture) {
  TestObject o;
  o.type = OBJ_BITMAP;
  o.pictures[0] = std::move(picture);
  return o;
}

// Reads the record; the text of the exception that stopped it, "" when it read whole.
std::string ReadError(const std::vector<uint8_t>& bytes, int version, size_t* largest = nullptr) {
  std::string error;
  size_t peak = LargestAllocationDuring([&] {
    CArchive ar(bytes.data(), bytes.size());
    ar.m_nDocVersion = version;
    CPageObject o;
    // The catch sits inside the measured function, so the probe still returns its peak when the
    // read is refused. Running out of data gets a fixed text; the other archive errors and the
    // refusals keep their own message. An exception of another type escapes and fails the test.
    try {
      o.Serialize(ar);
    } catch (const CArchiveException& e) {
      error = e.m_cause == CArchiveException::endOfFile ? "end of data" : e.what();
    } catch (const CDocumentRefused& e) {
      error = e.what();
    }
  });
  if (largest) *largest = peak;
  return error;
}

std::vector<uint8_t> Record(const TestObject& o, int version = 29) {
  CArchiveWriter w;
  WriteObjectRecord(w, o, version);
  return w.m_bytes;
}

struct RefusalCase {
  const char* what;
  TestObject object;
  const char* message;
};

TEST(ObjectRecordRefusal, RefusedPicturesStopTheReadWithTheirMessage) {
  // The picture really holds 3 bytes; only its claimed size is changed. 5000 x 5000 x 3 would be
  // exactly 75,000,000, so one more row takes it over the limit.
  TestObjectPicture huge = TestObjectPicture::Solid(1, 1, 0, 0, 0, TestObjectPicture::kPlain);
  huge.cx = 5000;  // 75,015,000 bytes
  huge.cy = 5001;
  // A check done in 32 bits would see 6 bytes and let this through; the product has to be formed
  // in a wider type.
  TestObjectPicture wrapped = huge;  // 0x55555556 x 3 x 3 wraps to 6 in 32 bits
  wrapped.cx = 0x55555556;
  wrapped.cy = 3;
  TestObjectPicture taggedHuge = huge;
  taggedHuge.form = TestObjectPicture::kTaggedRaw;
  TestObjectPicture packedTooBig =
      TestObjectPicture::Solid(2, 2, 1, 2, 3, TestObjectPicture::kTaggedZlib);
  // One byte over the limit, in the size stored with the packed data. The width and height stay at
  // a harmless 2 x 2, so the refusal must come from the declared size.
  packedTooBig.declaredSize = 75000001;
  TestObjectPicture jpegTooBig = packedTooBig;
  jpegTooBig.form = TestObjectPicture::kTaggedJpeg;
  TestObjectPicture badMode = TestObjectPicture::Solid(2, 2, 1, 2, 3, TestObjectPicture::kTaggedRaw);
  badMode.mode = 3;
  TestObjectPicture shortInflate = packedTooBig;
  // Far under the limit, so this gets past the size check and fails on the comparison with what
  // the inflate really gives: 2 x 2 x 3 = 12.
  shortInflate.declaredSize = 13;  // the data inflates to 12 bytes
  TestObjectPicture bombClaim = packedTooBig;
  // Also under the limit, so the size check alone does not stop it. Deflate expands by about 1032
  // to 1 at best, which lets the reader refuse the claim from the packed length before it
  // allocates 74 MB.
  bombClaim.declaredSize = 74000000;  // more than a few packed bytes can ever give

  const RefusalCase cases[] = {
      {"plain over 75,000,000 bytes", PictureObject(huge), "ERROR 0: This file cannot be loaded!"},
      {"plain size wrapping in 32 bits", PictureObject(wrapped), "ERROR 0: This file cannot be loaded!"},
      {"tagged raw over the limit", PictureObject(taggedHuge), "ERROR 0: This file cannot be loaded!"},
      {"zlib size over the limit", PictureObject(packedTooBig), "This file is corrupted"},
      {"JPEG size over the limit", PictureObject(jpegTooBig), "This file is corrupted"},
      {"unknown tagged mode", PictureObject(badMode), "Error 1001: Corrupted file"},
      {"zlib data of another size", PictureObject(shortInflate), "Uncompress failed"},
      {"zlib size no data can reach", PictureObject(bombClaim), "Uncompress failed"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so the log must hold exactly one message, the same as the
    // exception's text.
    CMessageLogCapture log;
    size_t largest = 0;
    EXPECT_EQ(ReadError(Record(c.object), 29, &largest), c.message);
    EXPECT_LT(largest, kSmallAllocation);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.message});
  }
}

TEST(ObjectRecordRefusal, CountsAndLengthsBeyondTheDataAreRefusedBeforeAllocating) {
  TestObject points;
  // At 8 bytes a point this is 4 GiB, and the product wraps to 0 in 32 bits. The count has to be
  // held against the remaining data without that overflow.
  points.declaredPointCount = 0x20000000;
  TestObject members;
  members.declaredMemberCount = 0xFFFFFFFF;
  TestObject gif;
  gif.type = OBJ_ANIMATED_GIF;
  gif.declaredGifSize = 0xFFFFFFF0;
  TestObject metafile;
  metafile.metafile = TestMetafile{};
  metafile.metafile->header.fill(0xAB);
  metafile.metafile->bits = {1, 2, 3};
  // The writer stores the true size of the bits, so the false size is patched into the finished
  // bytes. The header is filled with one value to make it easy to find.
  std::vector<uint8_t> metafileBytes = Record(metafile);
  // The metafile's size word follows its 24-byte header; make it claim 4 GB.
  std::vector<uint8_t> header(24, 0xAB);
  auto at = std::search(metafileBytes.begin(), metafileBytes.end(), header.begin(), header.end());
  // Without a match, the fill below would write past the end of the vector.
  ASSERT_NE(at, metafileBytes.end());
  std::fill(at + 24, at + 28, 0xFF);

  std::vector<uint8_t> longName = Record(TestObject{});
  // The name follows 5 strings, the action, the type words and the rectangle: 5 + 4 + 8 + 16.
  size_t nameAt = 5 + 4 + 8 + 16;
  // An empty name is a single length byte of 0, at offset 33. The check catches a change in the
  // layout before the wrong field is patched.
  ASSERT_EQ(longName[nameAt], 0);
  longName[nameAt] = 0xFF;  // 0xFF 0xFFFF and a u32 length of 0xFFFFFFF0
  const uint8_t claim[] = {0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF};
  longName.insert(longName.begin() + nameAt + 1, std::begin(claim), std::end(claim));

  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"point count", Record(points)},  {"member count", Record(members)},
      {"GIF block size", Record(gif)},  {"metafile size", metafileBytes},
      {"string length", longName},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    size_t largest = 0;
    // These claims count as a record that ends too early, and not as a refusal with a message of
    // its own.
    EXPECT_EQ(ReadError(bytes, 29, &largest), "end of data");
    EXPECT_LT(largest, kSmallAllocation);
  }
}

TEST(ObjectRecordRefusal, ARecordCutAnywhereEndsInAnArchiveError) {
  TestObject o;
  o.type = OBJ_ANIMATED_GIF;
  o.pictures[0] = TestObjectPicture::Solid(2, 2, 1, 2, 3, TestObjectPicture::kTaggedZlib);
  o.pictures[1] = TestObjectPicture::Solid(2, 1, 1, 2, 3, TestObjectPicture::kPlain);
  o.points = {{1, 2}};
  o.members = {"a"};
  o.metafile = TestMetafile{};
  o.gifBlock = {4, 0, 0, 0, 'G', 'I', 'F', '8', '9', 'a'};
  o.scripts[1] = {StoredCommand(3, 1, "x")};
  std::vector<uint8_t> whole = Record(o);
  CMessageLogCapture log;
  // Stops one short of the full size, so each prefix lacks at least one byte and has to fail.
  for (size_t n = 0; n < whole.size(); ++n) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + n);
    std::string error = ReadError(cut, 29);
    // A cut inside the zlib data makes the inflate fail first; everything else runs out of data.
    if (error != "Uncompress failed") {
      EXPECT_EQ(error, "end of data") << "cut at " << n;
    }
  }
  // The uncut record reads without error, which shows that the failures above came from the cuts.
  EXPECT_EQ(ReadError(whole, 29), "");
}

TEST(ObjectRecordRefusal, AnyByteDamagedIsReadOrRefusedWithinTheLimits) {
  TestObject o;
  o.type = OBJ_ANIMATED_GIF;
  // The four pictures use four stored forms, so the damage reaches the reading code of each of
  // them.
  o.pictures[0] = TestObjectPicture::Solid(2, 2, 1, 2, 3, TestObjectPicture::kTaggedZlib);
  o.pictures[1] = TestObjectPicture::Solid(2, 1, 1, 2, 3, TestObjectPicture::kPlain);
  o.pictures[2] = TestObjectPicture::Solid(1, 1, 1, 2, 3, TestObjectPicture::kTaggedStored);
  o.picture4 = TestObjectPicture::Solid(1, 2, 1, 2, 3, TestObjectPicture::kTaggedRaw);
  o.points = {{1, 2}};
  o.pointsOrig = {{3, 4}};
  o.members = {"a"};
  o.metafile = TestMetafile{};
  o.gifBlock = {4, 0, 0, 0, 'G', 'I', 'F', '8', '9', 'a'};
  o.scripts[1] = {StoredCommand(3, 1, "x")};
  const std::vector<uint8_t> whole = Record(o);
  CMessageLogCapture log;
  for (size_t at = 0; at < whole.size(); ++at) {
    // As the top byte of a 32-bit count or size, 0xFF gives a huge unsigned or a negative signed
    // value, and 0x7F a huge positive one.
    for (uint8_t value : {uint8_t{0xFF}, uint8_t{0x7F}}) {
      std::vector<uint8_t> damaged = whole;
      damaged[at] = value;
      size_t largest = 0;
      ReadError(damaged, 29, &largest);  // any outcome but a crash or a claim-sized allocation
      // The bound is the picture limit and not kSmallAllocation, because a damaged size may still
      // lie within the limit and be allocated.
      EXPECT_LE(largest, size_t{75000000}) << "byte " << at;
    }
  }
}

}  // namespace
