// The picture viewer: which files it opens, the size it draws a picture in, and its window.
#include <gtest/gtest.h>

#include "objects/view_image_dlg.h"
#include "platform/display_mode.h"
#include "platform/drawing/dc.h"
#include "support/jpeg_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace {

// Writes a picture of one colour: the first channel is full and the others are zero. Being
// uniform, it looks the same at any scale.
void WriteJpeg(const std::string& path, int width, int height) {
  CJpegSpec spec;
  spec.m_nWidth = width;
  spec.m_nHeight = height;
  spec.m_sample = [](int, int, int c) { return static_cast<uint8_t>(c == 0 ? 255 : 0); };
  WriteTestFile(path, EncodeJpeg(spec));
}

// A picture that fits keeps its size and is never enlarged. Otherwise the tighter side sets the
// scale and the other is rounded down: 3000 x 1000 on 1024 x 768 gives 1000 * 1024 / 3000 = 341.
TEST(ViewImage, DrawSizeKeepsTheAspectRatioInsideTheScreen) {
  struct Case {
    int cx, cy, screenX, screenY;
    SIZE drawn;
  } cases[] = {
      {3000, 1000, 1024, 768, {1024, 341}},
      {800, 600, 1024, 768, {800, 600}},
      {1000, 3000, 1024, 768, {256, 768}},
      {2048, 1536, 1024, 768, {1024, 768}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CViewImageDlg::DrawSize(c.cx, c.cy, c.screenX, c.screenY), c.drawn) << c.cx << "x" << c.cy;
}

TEST(ViewImage, LoadsBmpAndJpgOnlyAndKeepsThePictureOnFailure) {
  CTestFolder folder;
  CMessageLogCapture log;
  WriteJpeg(folder.File("red.JPG"), 300, 100);
  // The content is a valid JPEG, so its refusal below comes from the extension alone. "broken.jpg"
  // is the reverse, and "red.JPG" shows that case does not matter.
  WriteJpeg(folder.File("red.jpeg"), 30, 10);
  WriteTestFile(folder.File("broken.jpg"), {1, 2, 3});
  CViewImageDlg viewer;
  ASSERT_TRUE(viewer.LoadImage(folder.File("red.JPG")));
  EXPECT_EQ(viewer.m_cxImage, 300);
  EXPECT_EQ(viewer.m_cyImage, 100);
  EXPECT_FALSE(viewer.LoadImage(folder.File("red.jpeg")));
  EXPECT_FALSE(viewer.LoadImage(folder.File("broken.jpg")));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Cannot open image " + folder.File("red.jpeg"),
                                                   "Cannot open image " + folder.File("broken.jpg")}));
  EXPECT_EQ(viewer.m_cxImage, 300);
  // Three bytes per pixel, 90000 in all: the failed loads left the pixels alone as well as the
  // size.
  EXPECT_EQ(viewer.m_pBits.size(), 300u * 100 * 3);

  // Drawn scaled into a screen of 200 x 200: 200 x 66 from the top left.
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 250, 250));
  dc.SelectObject(bitmap);
  // Blue marks whatever Draw leaves untouched. The pixels checked are the last one inside the 200
  // x 66 area and the first ones beyond its right and lower edges.
  dc.FillSolidRect(RECT{0, 0, 250, 250}, RGB(0, 0, 255));
  viewer.Draw(dc, 200, 200);
  // JPEG is lossy, so the colour is compared with some tolerance.
  EXPECT_GT(GetRValue(dc.GetPixel(199, 65)), 240);  // red, as the picture decodes
  EXPECT_LT(GetBValue(dc.GetPixel(199, 65)), 16);
  EXPECT_EQ(dc.GetPixel(200, 10), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(10, 66), RGB(0, 0, 255));
}

TEST(ViewImage, WindowTakesThePictureSizeWithinTheScreen) {
  CTestFolder folder;
  WriteJpeg(folder.File("wide.jpg"), 3000, 100);
  WriteJpeg(folder.File("small.jpg"), 120, 80);
  CViewImageDlg viewer;
  ASSERT_TRUE(viewer.Create(nullptr));
  viewer.ShowSized();  // nothing without a picture
  RECT r;
  viewer.GetWindowRect(&r);
  EXPECT_EQ(r.Width(), 200);
  ASSERT_TRUE(viewer.LoadImage(folder.File("small.jpg")));
  // SWP_NOSIZE makes the two zeros for the size count for nothing; only the position changes.
  viewer.SetWindowPos(nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  viewer.ShowSized();
  RECT client;
  viewer.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 120);
  EXPECT_EQ(client.Height(), 80);
  viewer.GetWindowRect(&r);
  // The small picture fits at this place, so sizing leaves the position alone.
  EXPECT_EQ(r.left, 50);
  ASSERT_TRUE(viewer.LoadImage(folder.File("wide.jpg")));
  viewer.ShowSized();
  viewer.GetWindowRect(&r);
  EXPECT_EQ(r.left, 0);  // moved left to fit, not past the screen's left edge
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.Width(), GetSystemMetrics(SM_CXSCREEN));
  // Shown first, so that the check after OnCancel proves it was hidden.
  viewer.ShowWindow(SW_SHOW);
  viewer.OnCancel();
  EXPECT_FALSE(viewer.IsWindowVisible());
}

}  // namespace
