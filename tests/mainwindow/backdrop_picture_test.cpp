// The backdrop window's picture from a file named by a script.
#include <gtest/gtest.h>

#include "player/backdrop_window.h"
#include "player/player_dlg.h"
#include "support/jpeg_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace {

// Stands in for the backdrop window and logs the calls in order, so a test can check both what the
// dialog hands over and that Repaint comes last.
class CRecordingBackdrop : public CBackdropWindow {
 public:
  void SetPicture(const BYTE* pixels, int width, int height) override {
    // The pixels are copied because the dialog frees its buffer after the call. They are three
    // bytes each, with no padding between rows.
    picture.assign(pixels, pixels + size_t(width) * height * 3);
    cx = width;
    cy = height;
    calls.push_back("SetPicture");
  }
  void DeletePicture() override { calls.push_back("DeletePicture"); }
  void SetCaption(const std::string& caption) override { calls.push_back("SetCaption " + caption); }
  void Repaint() override { calls.push_back("Repaint"); }
  bool IsMinimized() const override { return false; }

  std::vector<std::string> calls;
  std::vector<BYTE> picture;
  int cx = 0, cy = 0;
};

// A 24-bit BMP of two pixels in one row: red, then blue.
std::vector<uint8_t> TwoPixelBmp() {
  // The file is 54 bytes of headers plus 8 of pixels, 62 in all: two pixels take 6 bytes, and a
  // BMP row is padded to a multiple of four.
  std::vector<uint8_t> b = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,   // file header
                            40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,  // size, 2 x 1, 24 bits
                            0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (uint8_t v : {0, 0, 255, 255, 0, 0, 0, 0}) b.push_back(v);  // blue, green, red; padding
  return b;
}

}  // namespace

TEST(BackdropPicture, LoadsByExtensionAndKeepsTheOldPictureOnError) {
  CMessageLogCapture log;
  CTestFolder folder;
  CJpegSpec spec;
  spec.m_nWidth = 4;
  spec.m_nHeight = 2;
  std::vector<uint8_t> jpeg = EncodeJpeg(spec);
  WriteTestFile(folder.File("photo.Jpg"), jpeg);
  WriteTestFile(folder.File("dots.bmp"), TwoPixelBmp());
  // JPEG data under a .bmp name must fail, which shows that the extension and not the content
  // picks the decoder.
  WriteTestFile(folder.File("photo-as.bmp"), jpeg);
  WriteTestFile(folder.File("photo.png"), jpeg);

  CPlayerDlg dlg;
  EXPECT_FALSE(dlg.LoadBackdropImage(folder.File("photo.Jpg"))) << "no backdrop window";
  CRecordingBackdrop backdrop;
  dlg.m_pBackdropWnd = &backdrop;

  EXPECT_TRUE(dlg.LoadBackdropImage(folder.File("photo.Jpg")));
  EXPECT_EQ(backdrop.calls, (std::vector<std::string>{"SetPicture", "Repaint"}));
  EXPECT_EQ(backdrop.cx, 4);
  EXPECT_EQ(backdrop.picture, DecodeJpegReference(jpeg));
  EXPECT_TRUE(dlg.m_pBackdropBits.empty()) << "handed over, then freed";

  EXPECT_TRUE(dlg.LoadBackdropImage(folder.File("dots.bmp")));
  // The bytes arrive as red, green, blue with the row padding gone: 6 bytes from the 8 stored.
  EXPECT_EQ(backdrop.picture, (std::vector<BYTE>{255, 0, 0, 0, 0, 255}));
  EXPECT_TRUE(log.Messages().empty());

  backdrop.calls.clear();
  for (const char* name : {"photo-as.bmp", "photo.png", "missing.jpg"}) {
    SCOPED_TRACE(name);
    log.Clear();
    // The result stays true for a picture that cannot be loaded; false was returned only when
    // there was no backdrop window. The message is the sign of failure.
    EXPECT_TRUE(dlg.LoadBackdropImage(folder.File(name)));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Image Load Error"});
  }
  EXPECT_TRUE(backdrop.calls.empty()) << "the old picture stays";

  EXPECT_TRUE(dlg.LoadBackdropImage(""));
  EXPECT_EQ(backdrop.calls, (std::vector<std::string>{"DeletePicture", "Repaint"}));
}
