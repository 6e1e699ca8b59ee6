// A page's transition mask is kept only when it holds the stated width x height bytes.
#include <gtest/gtest.h>

#include "document/page.h"
#include "platform/archive.h"
#include "tests/support/document_writer.h"

namespace {

TEST(TransitionMask, MaskSmallerThanItsStatedSizeIsAbsent) {
  struct Case {
    uint32_t cx, cy;
    size_t bytes;
    bool packed;
    bool kept;
  };
  // A 3 x 2 mask needs 6 bytes: 5 are refused, packed or not, and 9 are kept whole. 0x10000 x
  // 0x10000 is 2^32, which wraps to 0 in 32 bits and would then let 6 bytes pass.
  const Case cases[] = {
      {3, 2, 6, false, true},  {3, 2, 6, true, true},   {3, 2, 5, false, false},
      {3, 2, 5, true, false},  {3, 2, 9, false, true},  {0x10000, 0x10000, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cy << " " << c.bytes << (c.packed ? " packed" : ""));
    TestPage p;
    p.cxTransitionMask = c.cx;
    p.cyTransitionMask = c.cy;
    p.transitionMask.bytes.assign(c.bytes, 7);
    p.transitionMask.packed = c.packed;
    CArchiveWriter w;
    WritePageRecord(w, p, 29);
    CArchive ar(w.m_bytes.data(), w.m_bytes.size());
    ar.m_nDocVersion = 29;
    CPage page;
    page.Serialize(ar);
    // A refused mask must still be read past, or whatever follows it would be read from the wrong
    // position.
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(page.m_pTransitionMask.size(), c.kept ? c.bytes : 0u);
  }
}

}  // namespace
