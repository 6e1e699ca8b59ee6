// What an object holds of the special-object modules: the GIF decoder made from the stored block,
// the order in which the destructor releases windows and renderers, and the type and
// release-action tables.
#include <gtest/gtest.h>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/archive.h"
#include "tests/support/null_object_parts.h"
#include "tests/support/object_record_writer.h"

namespace {

// The parts write here from their destructors, so the list must outlive every object under test.
// Each case clears it before it starts.
std::vector<std::string> g_events;

// A part that says when it goes.
template <class Part>
class Recording : public Part {
 public:
  // Wraps any part that has a virtual destructor. The name is logged before the wrapped part's own
  // destructor runs, so the events follow the order in which the owner lets go.
  explicit Recording(std::string name) : m_name(std::move(name)) {}
  ~Recording() override { g_events.push_back(m_name); }
  std::string m_name;
};

// Logs the request to end and the destruction separately, so a test can see that the program is
// told to end before its host object is deleted.
class RecordingHost : public NullHostedProgram {
 public:
  ~RecordingHost() override { g_events.push_back("host"); }
  void CloseApp() override { g_events.push_back("host close"); }
  void Terminate() override { g_events.push_back("host terminate"); }
};

// Close and destruction are separate events here too, because the video must be closed before it
// is released.
class RecordingVideo : public NullVideo {
 public:
  ~RecordingVideo() override { g_events.push_back("video"); }
  void Close() override { g_events.push_back("video close"); }
};

class RecordingGif : public NullGifDecoder {
 public:
  ~RecordingGif() override { g_events.push_back("gif"); }
  // Skips the four length bytes and logs the six characters after them, so it needs a block of at
  // least 10 bytes. The decoder must be made only for such blocks.
  BOOL LoadFromMemory(const BYTE* block, size_t size) override {
    g_events.push_back("gif load " + std::to_string(size) + " " +
                       std::string(reinterpret_cast<const char*>(block) + 4, 6));
    return TRUE;
  }
};

std::unique_ptr<CGifDecoderPart> MakeRecordingGif() { return std::make_unique<RecordingGif>(); }

// The release order is a rule of CPageObject's destructor and not of the order in which a test
// fills the members. Whoever adds a part there has to place it in this list as well.
TEST(ObjectParts, DestructorReleasesInItsOrder) {
  for (int politeClose : {0, 1}) {
    g_events.clear();
    {
      // The inner block ends the object's life, so all events are in the list before the
      // comparison.
      CPageObject o;
      // Picks how a hosted program is ended: 1 asks it to close, 0 terminates it. The rest of the
      // order is the same for both.
      o.m_nExtra5 = politeClose;
      o.m_pVScrollBar = std::make_unique<Recording<CScrollBarWnd>>("vscroll");
      o.m_pHScrollBar = std::make_unique<Recording<CScrollBarWnd>>("hscroll");
      o.m_pGifDecoder = std::make_unique<RecordingGif>();
      o.m_pListView = std::make_unique<Recording<NullListView>>("list view");
      o.m_pVideo = std::make_unique<RecordingVideo>();
      o.m_pTextScroller = std::make_unique<Recording<NullTextScroller>>("scroller");
      o.m_pEditField = std::make_unique<Recording<NullEditField>>("edit");
      o.m_pBrowser = std::make_unique<Recording<NullBrowser>>("browser");
      o.m_pFlash = std::make_unique<Recording<NullFlash>>("flash");
      o.m_pAppHost = std::make_unique<RecordingHost>();
      o.m_pPlugin = std::make_unique<Recording<NullPlugin>>("plugin");
      o.m_pEffect = std::make_unique<Recording<NullEffect>>("effect");
    }
    std::vector<std::string> expected = {"effect", "plugin",
                                         politeClose ? "host close" : "host terminate",
                                         "host", "flash", "browser", "edit", "scroller",
                                         "video close", "video", "list view", "gif",
                                         "hscroll", "vscroll"};
    EXPECT_EQ(g_events, expected);
  }
}

TEST(ObjectParts, GifBlockMakesADecoderOnlyWhenItHoldsLengthAndSignature) {
  SetGifDecoderFactory(MakeRecordingGif);
  // A four-byte length of 6, low byte first, and the six signature characters: 10 bytes, the least
  // that makes a decoder. The cut copy has 9 and must make none.
  const std::vector<uint8_t> whole = {6, 0, 0, 0, 'G', 'I', 'F', '8', '9', 'a'};
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + 9);
  for (const auto& block : {whole, cut, std::vector<uint8_t>{}}) {
    g_events.clear();
    TestObject spec;
    spec.type = OBJ_ANIMATED_GIF;
    spec.gifBlock = block;
    CArchiveWriter w;
    WriteObjectRecord(w, spec, 29);
    CArchive ar(w.m_bytes.data(), w.m_bytes.size());
    ar.m_nDocVersion = 29;
    CPageObject o;
    o.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    // The stored block is kept as it was read even when it is too short for a decoder.
    EXPECT_EQ(o.m_gifBlock, block);
    if (block.size() == whole.size()) {
      ASSERT_TRUE(o.m_pGifDecoder);
      EXPECT_EQ(g_events, std::vector<std::string>{"gif load 10 GIF89a"});
    } else {
      EXPECT_FALSE(o.m_pGifDecoder);
      EXPECT_TRUE(g_events.empty());
    }
  }
  // The factory is shared by the whole program, so it is cleared for the tests that follow.
  SetGifDecoderFactory(nullptr);
}

// Runs in the middle of Serialize and notes the state at that moment: whether the fourth image
// already is the third, and option 4 before it is changed.
void RecordFit(CPageObject& o) {
  g_events.push_back("fit with mask " + std::to_string(o.m_pImage4 == o.m_pImage3) + " option4 " +
                     std::to_string(o.m_nOption4));
}

// Three conditions must meet: a video, a version up to 26 and a stored mask. Each of the other
// rows breaks one of them and expects no fitting.
TEST(ObjectParts, OldVideosWithAMaskAreFittedAfterTheMaskIsSaved) {
  SetFitImageToFrameHandler(RecordFit);
  struct Case {
    int type;
    int version;
    bool mask;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {OBJ_VIDEO, 26, true, {"fit with mask 1 option4 47"}},
      {OBJ_VIDEO, 27, true, {}},
      {OBJ_VIDEO, 26, false, {}},
      {OBJ_BITMAP, 26, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " v" << c.version << " mask " << c.mask);
    g_events.clear();
    TestObject spec;
    spec.type = c.type;
    spec.option4 = 47;
    // The third picture is the mask. The fourth gets a picture of its own, so the two pointers can
    // be equal in the handler only if the mask has replaced it.
    if (c.mask) spec.pictures[2] = TestObjectPicture::Solid(2, 2, 9, 9, 9, TestObjectPicture::kPlain);
    spec.picture4 = TestObjectPicture::Solid(1, 1, 1, 1, 1, TestObjectPicture::kTaggedRaw);
    CArchiveWriter w;
    WriteObjectRecord(w, spec, c.version);
    CArchive ar(w.m_bytes.data(), w.m_bytes.size());
    ar.m_nDocVersion = c.version;
    CPageObject o;
    o.Serialize(ar);
    EXPECT_EQ(g_events, c.events);
    // The handler still saw 47, so option 4 becomes 1 only after the fitting. Objects that are not
    // fitted keep the stored 47.
    EXPECT_EQ(o.m_nOption4, c.events.empty() ? 47 : 1);
  }
  SetFitImageToFrameHandler(nullptr);
}

// The codes run from 1 to 30 with gaps at 8, 9 and 26, which makes 30 - 3 = 27 kinds. A new kind
// has to change the count below.
TEST(ObjectParts, TypeTableNamesEveryKindAndOnlyThem) {
  EXPECT_EQ(FindPageObjectType(8), nullptr);
  EXPECT_EQ(FindPageObjectType(9), nullptr);
  EXPECT_EQ(FindPageObjectType(26), nullptr);
  EXPECT_EQ(FindPageObjectType(0), nullptr);
  EXPECT_EQ(FindPageObjectType(31), nullptr);
  EXPECT_STREQ(FindPageObjectType(11)->defaultName, "TextBTN");
  EXPECT_STREQ(FindPageObjectType(15)->defaultName, "Paragraph");
  // Type 3 is known but has an empty default name, which is different from the null given for an
  // unknown code.
  EXPECT_STREQ(FindPageObjectType(3)->defaultName, "");
  int kinds = 0;
  for (int code = 0; code < 40; ++code) kinds += FindPageObjectType(code) != nullptr;
  EXPECT_EQ(kinds, 27);
}

// For code 5 the options decide between this window and a new instance. The word NEW_WINDOW counts
// in any case, alone or before a comma, and leaves startPage empty. Otherwise the page is the text
// after the comma, or the whole text if there is none: "x,Second page" gives "Second page", and
// "NEW_WINDOWX" is a page name.
TEST(ObjectParts, ReleaseActions) {
  struct Case {
    int code;
    std::string options;
    ReleaseActionKind kind;
    int launchMode;
    bool newInstance;
    std::string startPage;
    bool runsClickScript;
  };
  const Case cases[] = {
      {0, "", RELEASE_NONE, 0, false, "", true},
      {1, "-x", RELEASE_LAUNCH, 1, false, "", true},
      {4, "", RELEASE_LAUNCH, 4, false, "", true},
      {5, "NEW_WINDOW,Start", RELEASE_OPEN_PROJECT, 5, true, "", false},
      {5, "x,Second page", RELEASE_OPEN_PROJECT, 0, false, "Second page", false},
      {5, "Start", RELEASE_OPEN_PROJECT, 0, false, "Start", false},
      {5, "new_window", RELEASE_OPEN_PROJECT, 5, true, "", false},
      {5, "NEW_WINDOWX", RELEASE_OPEN_PROJECT, 0, false, "NEW_WINDOWX", false},
      {6, "", RELEASE_CLOSE, 0, false, "", false},
      {7, "", RELEASE_FIRST_PAGE, 0, false, "", false},
      {8, "", RELEASE_LAST_PAGE, 0, false, "", false},
      {9, "", RELEASE_NEXT_PAGE, 0, false, "", false},
      {10, "", RELEASE_PREVIOUS_PAGE, 0, false, "", false},
      {11, "", RELEASE_PAGE_BY_NAME, 0, false, "", false},
      {12, "", RELEASE_MINIMIZE, 0, false, "", false},
      {13, "", RELEASE_NONE, 0, false, "", true},
      {-1, "", RELEASE_NONE, 0, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ReleaseAction a = DescribeReleaseAction(c.code, c.options);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.launchMode, c.launchMode);
    EXPECT_EQ(a.newInstance, c.newInstance);
    EXPECT_EQ(a.startPage, c.startPage);
    // In these rows the click script runs for no action and for the plain launches, but not when
    // the action closes, minimizes, changes the page or opens a project.
    EXPECT_EQ(a.runsClickScript, c.runsClickScript);
  }
}

}  // namespace
