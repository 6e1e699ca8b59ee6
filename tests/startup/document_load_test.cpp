/*
 * Loads documents built in memory and checks the fields, pages and messages that result. Unusual
 * and Rich make the sample documents, a writer turns them into bytes in a plain or packed
 * container, and CPlayerDlg::Serialize reads those through a CArchive. The later tests append the
 * bytes to a copy of the player and go through LoadStandalone instead. A message capture is alive
 * before each load, since a refusal is judged by its exact text as well as by the error flag or
 * return value.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/archive.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

// Every kept field away from its default.
TestDocument Unusual(int version) {
  TestDocument d = TestDocument::Simple("Unusual \xE9", 320, 200, RGB(1, 2, 3));
  d.version = version;
  d.dragWindow = 0;
  d.backdropPictureMode = 2;
  d.backdropColour = RGB(4, 5, 6);
  d.cxBackdropPicture = 7;
  d.cyBackdropPicture = 8;
  // From version 8 on, a 2 here is expected to turn desktop mode on, while alwaysOnTop below
  // supplies the final topmost value. ValueRulesAfterReading stores 1 instead and expects desktop
  // mode off.
  d.alwaysOnTopFirst = 2;
  d.backdropFullScreen = 1;
  d.kiosk = 1;
  d.caption = 0;
  d.border = 1;
  d.shaped = 1;
  d.paletteAlternate = 1;
  d.altDocument = "alt.zld";
  d.altPage = "P2";
  d.alwaysOnTop = 0;
  d.rememberPosition = 1;
  d.profileSection = "Mine";
  // The default is 1, so 0 is the value that shows the field was read; priority and minimizeBox
  // below are 0 for the same reason.
  d.noPalette = 0;
  d.noBackground = 1;
  d.changeDisplayMode = 2;
  d.displayMode = 3;
  d.priority = 0;
  d.minimizeBox = 0;
  d.flashQuiet = 1;
  return d;
}

// The archive lives only for this call, so tests that check AtEnd() afterwards build their own.
// The name is what messages quote as the file.
void Read(CPlayerDlg& dlg, const std::vector<uint8_t>& bytes, const std::string& name = "") {
  CArchive ar(bytes.data(), bytes.size(), name);
  dlg.Serialize(ar);
}

// A document with something in every record.
TestDocument Rich() {
  TestDocument d = TestDocument::Simple("Rich", 64, 48, RGB(9, 8, 7));
  TestPage second;
  second.name = "Second";
  second.hasBackground = true;
  second.background = TestPicture::Solid(3, 2, RGB(50, 60, 70), TestPicture::kPackedZlib);
  second.openScript = {StoredCommand(11, 1, "Rich")};
  second.transitionMask.bytes = {1, 2, 3};
  d.pageManager.pages.push_back(second);
  d.pageManager.pages[0].hasBackground = true;
  d.pageManager.pages[0].background = TestPicture::Solid(2, 2, RGB(1, 1, 1));
  d.pageManager.shapePolygon = {{1, 2}, {3, 4}};
  d.pageManager.hasShapeMask = true;
  d.pageManager.cxShapeMask = 2;
  d.pageManager.cyShapeMask = 1;
  // One byte for each pixel of the 2 by 1 mask.
  d.pageManager.shapeMask = {0, 255};
  d.pageManager.embedded = {{1, {1, 2}, "s.wav"}, {10, {3, 4, 5}, "f.txt", true}};
  d.backdrop = 1;
  // 2 * 2 * 3 = 12 bytes: three for each pixel of the 2 by 2 picture whose size is set just below,
  // so the two must change together.
  d.backdropPicture = TestBackdrop{false, std::vector<uint8_t>(2 * 2 * 3, 0x55)};
  d.cxBackdropPicture = 2;
  d.cyBackdropPicture = 2;
  return d;
}

}  // namespace

// Each field is read from the version that stores it on; older documents keep the defaults.
TEST(TopLevelRecord, EveryVersionReadsItsFields) {
  for (int v = 1; v <= 35; ++v) {
    SCOPED_TRACE(v);
    CMessageLogCapture log;
    std::vector<uint8_t> bytes = WritePlainDocument(Unusual(v));
    CArchive ar(bytes.data(), bytes.size());
    CPlayerDlg dlg;
    dlg.Serialize(ar);
    ASSERT_FALSE(dlg.m_bLoadError);
    // The reader must consume exactly what the writer stored for this version. A field read from
    // the wrong version on would shift all that follow it, or leave bytes over.
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(theApp.m_nDocVersion, v);
    EXPECT_EQ(dlg.m_strTitle, "Unusual \xE9");
    EXPECT_EQ(dlg.m_cxPage, 320);
    EXPECT_EQ(dlg.m_cyPage, 200);
    ASSERT_NE(dlg.m_pages.GetCurrentPage(), nullptr);
    EXPECT_EQ(dlg.m_pages.GetCurrentPage()->m_clrBackground, RGB(1, 2, 3));
    EXPECT_FALSE(dlg.m_bCaption);
    EXPECT_TRUE(dlg.m_bBorder);
    EXPECT_TRUE(dlg.m_bShaped);
    EXPECT_EQ(dlg.m_nPaletteAlternate, 1);
    EXPECT_EQ(dlg.m_strAltDocument, "alt.zld");
    EXPECT_EQ(dlg.m_strAltPage, "P2");
    // The names give the last version without the fields: v7 is first true at version 8, v4 at
    // version 5. At version 8, for example, the backdrop mode is already 2, but the full-screen
    // flag stays 0 until version 10.
    const bool v7 = v > 7, v4 = v > 4;
    EXPECT_EQ(dlg.m_bDragWindow, v7 ? 0 : 1);
    EXPECT_EQ(dlg.m_nBackdropPictureMode, v7 ? 2 : 0);
    EXPECT_EQ(dlg.m_crBackdrop, v7 ? RGB(4, 5, 6) : 0u);
    EXPECT_EQ(dlg.m_cxBackdropPicture, v7 ? 7 : 0);
    EXPECT_EQ(dlg.m_bDesktopMode, v7 ? 1 : 0);
    EXPECT_EQ(dlg.m_bBackdropFullScreen, v > 9 ? 1 : 0);
    EXPECT_EQ(dlg.m_bKiosk, v7 ? 1 : 0);
    EXPECT_EQ(dlg.m_nAlwaysOnTop, 0);
    EXPECT_EQ(dlg.m_bRememberPosition, v4 ? 1 : 0);
    EXPECT_EQ(dlg.m_strProfileSection, v4 ? "Mine" : "QEL");
    EXPECT_EQ(dlg.m_bNoPalette, v > 5 ? 0 : 1);
    EXPECT_EQ(dlg.m_bNoBackground, v > 8 ? 1 : 0);
    // One stored number feeds two flags: 2 sets both this one and m_bChangeModeAlways, while 1
    // sets only this one, as ValueRulesAfterReading checks.
    EXPECT_EQ(dlg.m_bChangeDisplayMode, v > 12 ? 1 : 0);
    EXPECT_EQ(dlg.m_bChangeModeAlways, v > 12 ? 1 : 0);
    EXPECT_EQ(dlg.m_nDisplayMode, v > 12 ? 3 : 0);
    EXPECT_EQ(dlg.m_nPriority, v > 12 ? 0 : 1);
    EXPECT_EQ(dlg.m_bMinimizeBox, v > 17 ? 0 : 1);
    EXPECT_EQ(dlg.m_bFlashQuiet, v > 18 ? 1 : 0);
  }
}

TEST(TopLevelRecord, ValueRulesAfterReading) {
  CMessageLogCapture log;
  // Starts from Unusual, whose noBackground is 1, so the 0 expected below can only come from the
  // rule for topmost windows.
  TestDocument d = Unusual(29);
  d.alwaysOnTopFirst = 1;
  d.alwaysOnTop = 2;  // field 29 replaces field 7 unchanged
  d.profileSection = "";
  d.caption = 0;
  d.changeDisplayMode = 1;
  CPlayerDlg dlg;
  Read(dlg, WritePlainDocument(d));
  EXPECT_EQ(dlg.m_nAlwaysOnTop, 2);
  EXPECT_EQ(dlg.m_bDesktopMode, 0);
  EXPECT_EQ(dlg.m_strProfileSection, "QEL");
  EXPECT_EQ(dlg.m_bNoBackground, 0);  // a topmost window always paints its background
  EXPECT_EQ(dlg.m_bChangeDisplayMode, 1);
  EXPECT_EQ(dlg.m_bChangeModeAlways, 0);
}

TEST(TopLevelRecord, BackdropPictureIsReadWhole) {
  CMessageLogCapture log;
  TestDocument d = Rich();
  CPlayerDlg dlg;
  std::vector<uint8_t> bytes = WritePlainDocument(d);
  // Built here rather than through Read so that AtEnd() can show that the backdrop block was
  // consumed to its last byte.
  CArchive ar(bytes.data(), bytes.size());
  dlg.Serialize(ar);
  EXPECT_FALSE(dlg.m_bLoadError);
  EXPECT_TRUE(ar.AtEnd());
  EXPECT_EQ(dlg.m_bDesktopMode, 0);
  EXPECT_TRUE(dlg.m_pBackdropBits.empty());  // handed on and let go
  EXPECT_EQ(dlg.m_pages.m_pPages.size(), 2u);
}

// A version above 29 reads like 29; the packed forms hold the same record.
TEST(Container, FormsAndVersions) {
  for (int v : {29, 30, 99}) {
    for (auto form : {TestContainerForm::kPlain, TestContainerForm::kPackedZlib, TestContainerForm::kPackedRaw}) {
      SCOPED_TRACE(testing::Message() << v << " form " << static_cast<int>(form));
      CMessageLogCapture log;
      TestDocument d = Rich();
      d.version = v;
      CPlayerDlg dlg;
      Read(dlg, WriteDocument(d, form));
      EXPECT_FALSE(dlg.m_bLoadError);
      EXPECT_TRUE(log.Texts().empty());
      EXPECT_EQ(dlg.m_strTitle, "Rich");
      ASSERT_EQ(dlg.m_pages.m_pPages.size(), 2u);
      EXPECT_EQ(dlg.m_pages.m_pPages[1]->m_pBackground, d.pageManager.pages[1].background.bytes);
      EXPECT_EQ(dlg.m_pages.m_pPages[1]->m_scriptOpen.m_pLines.size(), 1u);
      // The global keeps the number as stored, so 99 stays 99 even though its fields are read like
      // those of 29. It describes the latest load, not a particular dialog.
      EXPECT_EQ(theApp.m_nDocVersion, v);
    }
  }
}

TEST(Container, PackedWithNothingInsideIsAnEmptyDocument) {
  CMessageLogCapture log;
  TestPackedContainer c;
  // An unpacked size of zero is not an error: the load succeeds silently and leaves the dialog
  // without pages.
  c.declaredU = 0;
  CPlayerDlg dlg;
  Read(dlg, WritePackedContainer(c));
  EXPECT_FALSE(dlg.m_bLoadError);
  EXPECT_TRUE(dlg.m_pages.m_pPages.empty());
  EXPECT_EQ(dlg.m_strTitle, "Untitled");
  EXPECT_TRUE(log.Texts().empty());
}

// Version 7 has no container flag: a packed flag value would be read as the first field.
TEST(Container, OldVersionsHaveNoContainerFlag) {
  CMessageLogCapture log;
  TestDocument d = Unusual(7);
  std::vector<uint8_t> bytes = WritePlainDocument(d);
  // A string is stored as a length byte and its characters. The magic therefore fills bytes 0 to
  // 10, and byte 11 is the length of the title, here 9.
  ASSERT_EQ(bytes[0], 10);  // "Qelstudio7"
  EXPECT_EQ(bytes[11], static_cast<uint8_t>(d.title.size()));  // the title follows the magic
  CPlayerDlg dlg;
  Read(dlg, bytes);
  EXPECT_FALSE(dlg.m_bLoadError);
  EXPECT_EQ(dlg.m_strTitle, d.title);
}

// Each case must set the error flag, leave no pages behind and give exactly one message, since the
// whole list of texts is compared.
TEST(Container, RefusalsAndTheirMessages) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string message;
  };
  std::vector<Case> cases;
  cases.push_back({"version 0", WritePlainDocument(Unusual(0)),
                   "This file is corrupted or it was created for new version of QEL player."});
  {
    CArchiveWriter w;
    w.String("Zldstudio29");
    cases.push_back({"no magic word", w.m_bytes, "The file doc.zld is not a ZLD file!"});
  }
  {
    TestPackedContainer c;
    c.inner = WritePlainDocument(Rich());
    std::vector<uint8_t> bytes = WritePackedContainer(c);
    // XOR with a nonzero value changes a byte whatever it held, so the damage is certain. The
    // middle is chosen to hit the packed data rather than the fields in front of it.
    bytes[bytes.size() / 2] ^= 0x5A;
    bytes[bytes.size() / 2 + 1] ^= 0xA5;
    cases.push_back({"damaged zlib data", bytes, "Uncompression failed (Secure layer)"});
  }
  {
    TestPackedContainer c;
    c.inner = WritePlainDocument(Rich());
    // The packed data itself is intact and only the declared size is one too large, so the refusal
    // has to come from comparing the sizes.
    c.declaredU = static_cast<uint32_t>(c.inner.size() + 1);
    cases.push_back({"zlib data of another size", WritePackedContainer(c), "Uncompression failed (Secure layer)"});
  }
  {
    TestPackedContainer c;
    // As a signed 32-bit number this is -2147483648.
    c.declaredU = 0x80000000u;
    c.inner = {1, 2, 3};
    cases.push_back({"negative unpacked size", WritePackedContainer(c), "Uncompression failed (Secure layer)"});
  }
  {
    TestDocument d = Rich();
    // Only the declared size changes; the picture still holds its 12 bytes. The expected message
    // differs from the one for a record that ends early, so the size must be refused before the
    // data runs out.
    d.backdropPicture->declaredSize = 75000001;
    cases.push_back({"oversized backdrop block", WritePlainDocument(d), "This file is corrupted"});
  }
  {
    std::vector<uint8_t> bytes = WritePlainDocument(Rich());
    bytes.resize(bytes.size() - 1);
    cases.push_back({"record ending early", bytes,
                     "The file doc.zld is damaged: it ends inside a record and cannot be read."});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMessageLogCapture log;
    CPlayerDlg dlg;
    dlg.m_bLoading = 1;
    // The name is passed because two of the expected messages quote it.
    Read(dlg, c.bytes, "doc.zld");
    EXPECT_TRUE(dlg.m_bLoadError);
    EXPECT_TRUE(dlg.m_pages.m_pPages.empty());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.message});
  }
}

// A packed document whose inner document is packed again, and so on, is refused after a few levels.
TEST(Container, NestedPackingIsBounded) {
  CMessageLogCapture log;
  std::vector<uint8_t> bytes = WritePlainDocument(Rich());
  // Each round wraps the previous result, so the plain document ends up ten levels deep. The
  // innermost refusal must be reported once, not again by each level around it.
  for (int i = 0; i < 10; ++i) {
    TestPackedContainer c;
    c.inner = bytes;
    bytes = WritePackedContainer(c);
  }
  CPlayerDlg dlg;
  Read(dlg, bytes);
  EXPECT_TRUE(dlg.m_bLoadError);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Uncompression failed (Secure layer)"});
}

// Every prefix of a valid document, plain or packed, is refused with a message; none crashes.
TEST(Container, CutAtEveryOffset) {
  for (auto form : {TestContainerForm::kPlain, TestContainerForm::kPackedZlib}) {
    std::vector<uint8_t> whole = WriteDocument(Rich(), form);
    CMessageLogCapture log;
    // Stops one short of the full size, because the whole document is valid. Offset 0 covers empty
    // input.
    for (size_t n = 0; n < whole.size(); ++n) {
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(n));
      CPlayerDlg dlg;
      dlg.m_bLoading = 1;
      Read(dlg, cut);
      // The asserts end the test at the first bad offset and print it, instead of repeating the
      // failure for thousands of cuts.
      ASSERT_TRUE(dlg.m_bLoadError) << n;
      ASSERT_TRUE(dlg.m_pages.m_pPages.empty()) << n;
      ASSERT_EQ(log.Messages().size(), 1u) << n;
      // The log is shared by all cuts, so it is emptied to keep the count of one valid for the
      // next.
      log.Clear();
    }
  }
}

// Supplies a folder, a message capture and a way to build stand-alone copies. Copy uses the same
// path each time, so a test can work with only one copy at once.
class StandaloneLoad : public testing::Test {
 protected:
  std::string Copy(const std::vector<uint8_t>& container, const TestTail& tail = {}) {
    return MakeStandaloneCopy(m_folder.File("copy"), container, tail, m_player);
  }
  CTestFolder m_folder;
  CMessageLogCapture m_log;
  // Any executable stands for the player here: only its tail is read.
  std::string m_player = QEL_PLAYER_EXE;
};

TEST_F(StandaloneLoad, ReadsTheAppendedDocument) {
  // The single-instance flag and the GUID are set in the tail, not in the document, so the dialog
  // can only get them from there.
  TestTail tail;
  tail.oneInstance = true;
  tail.guid = "{00112233-4455-6677-8899-AABBCCDDEEFF}";
  std::string exe = Copy(WriteDocument(Rich(), TestContainerForm::kPackedZlib), tail);
  CPlayerDlg dlg;
  EXPECT_TRUE(dlg.LoadStandalone(exe, ""));
  EXPECT_EQ(dlg.m_strTitle, "Rich");
  EXPECT_EQ(dlg.m_bOneInstance, 1);
  EXPECT_STREQ(dlg.m_szInstanceGuid, "{00112233-4455-6677-8899-AABBCCDDEEFF}");
  EXPECT_TRUE(m_log.Texts().empty());
}

// Message (1) means that no tail was recognised; message (2) means that there is one, but its
// length L does not lead to the start of a document.
TEST_F(StandaloneLoad, TailErrors) {
  std::vector<uint8_t> container = WritePlainDocument(Rich());
  struct Case {
    const char* what;
    TestTail tail;
    std::string message;
  };
  std::vector<Case> cases;
  TestTail noMarker;
  noMarker.marker = false;
  cases.push_back({"no marker", noMarker, "Corrupted stand-alone file (1)"});
  TestTail outside;
  outside.declaredL = 0x7FFFFFF0;
  cases.push_back({"L outside the file", outside, "Corrupted stand-alone file (2)"});
  TestTail shifted;
  // The start is looked for at E-13-L, so an L that is three smaller points three bytes further
  // into the file, where the magic is not found.
  shifted.declaredL = static_cast<uint32_t>(container.size() + 49 - 3);
  cases.push_back({"no magic at E-13-L", shifted, "Corrupted stand-alone file (2)"});
  TestTail tiny;
  tiny.declaredL = 0;
  cases.push_back({"L of zero", tiny, "Corrupted stand-alone file (2)"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_log.Clear();
    CPlayerDlg dlg;
    EXPECT_FALSE(dlg.LoadStandalone(Copy(container, c.tail), ""));
    EXPECT_EQ(m_log.Texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(dlg.m_pages.m_pPages.empty());
  }
  m_log.Clear();
  // A file of three bytes is too short for a tail and must be reported like a missing marker, not
  // as a read error.
  WriteTestFile(m_folder.File("short"), {'S', 'T', 'A'});
  CPlayerDlg dlg;
  EXPECT_FALSE(dlg.LoadStandalone(m_folder.File("short"), ""));
  EXPECT_EQ(m_log.Texts(), std::vector<std::string>{"Corrupted stand-alone file (1)"});
}

TEST_F(StandaloneLoad, ExecutableThatCannotBeRead) {
  CPlayerDlg dlg;
  EXPECT_FALSE(dlg.LoadStandalone(m_folder.File("gone"), ""));
  // The file error's cause number follows as one character: 2, file not found.
  EXPECT_EQ(m_log.Texts(), std::vector<std::string>{"Cannot Open " + m_folder.File("gone") + "\n\x02"});
}

TEST_F(StandaloneLoad, CommandLineDocumentComesFirst) {
  std::string exe = Copy(WritePlainDocument(Rich()));
  TestDocument other = TestDocument::Simple("Other", 10, 10, 0);
  WriteTestFile(m_folder.File("other.zld"), WriteDocument(other, TestContainerForm::kPackedZlib));
  CPlayerDlg dlg;
  dlg.m_bQuiet = 1;
  // The second argument names the document from the command line; it is tried before the one
  // appended to the executable.
  EXPECT_TRUE(dlg.LoadStandalone(exe, m_folder.File("other.zld")));
  EXPECT_EQ(dlg.m_strTitle, "Other");

  // A new dialog, so that nothing left from the first load can pass for the result. The missing
  // document must lead to the appended one, and with m_bQuiet set neither load may leave a
  // message.
  CPlayerDlg fallback;
  fallback.m_bQuiet = 1;
  EXPECT_TRUE(fallback.LoadStandalone(exe, m_folder.File("missing.zld")));
  EXPECT_EQ(fallback.m_strTitle, "Rich");
  EXPECT_TRUE(m_log.Texts().empty());
}

TEST_F(StandaloneLoad, OpenDocumentNamesAMissingFile) {
  CPlayerDlg dlg;
  EXPECT_FALSE(dlg.OpenDocument(m_folder.File("nope.zld")));
  EXPECT_EQ(m_log.Texts(), std::vector<std::string>{"Cannot find the file\n" + m_folder.File("nope.zld")});
}
