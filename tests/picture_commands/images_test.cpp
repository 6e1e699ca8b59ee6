// ReplaceImage, ImageOpacity and ViewImage on the pages of a written document, with picture files
// of the test writers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "objects/view_image_dlg.h"
#include "picture_commands_fixture.h"
#include "platform/system_metrics.h"

namespace {

using Images = PictureCommandsTest;

// Writes picture files into the folder that "<Temp>" names, replaces the pictures of four objects
// in one script and then reads the objects back. The files must exist before Run, because the
// commands load them while the script runs.
TEST_F(Images, ReplaceImageLoadsABmpOrAJpegAndFitsItToTheFrame) {
  m_temp.Write("new.bmp", SolidBmp(30, 10, 255, 0, 0));
  m_temp.Write("upper.bMp", SolidBmp(8, 4, 0, 0, 255));
  CJpegSpec jpeg;
  m_temp.Write("photo.jpeg", EncodeJpeg(jpeg));
  // The script passes "f$" in quotes, yet the variable's value is used. That value itself begins
  // with "<Temp>", so the variable has to be looked up before the path is expanded.
  m_dlg.m_evaluator.SetStringVariable("f$", "<Temp>new.bmp");
  Run("ReplaceImage(\"Pic\",\"f$\")\nReplaceImage(\"Plain\",\"<Temp>photo.jpeg\")\n"
      "ReplaceImage(\"Spot\",\"<Temp>upper.bMp\")\nReplaceImage(\"Poly\",\"<Temp>new.bmp\")");
  EXPECT_TRUE(m_messages.Texts().empty());

  // Stretched: the new picture is drawn at the frame's size.
  const CPageObject& pic = Object("Pic");
  EXPECT_EQ(pic.m_cxImage, 30);
  EXPECT_EQ(pic.m_cyImage, 10);
  // The loaded picture has no row padding: 30 * 10 * 3 is 900 bytes, although the 90 bytes of a
  // BMP row are padded to 92 in the file.
  ASSERT_EQ(pic.m_pImage.size(), 30u * 10 * 3);
  // The file stores blue, green, red; in memory the order is red, green, blue, so a red picture
  // starts with 255, 0, 0.
  EXPECT_EQ(std::vector<BYTE>(pic.m_pImage.begin(), pic.m_pImage.begin() + 3), (std::vector<BYTE>{255, 0, 0}));
  EXPECT_EQ(pic.m_rect, (RECT{10, 20, 110, 70}));
  EXPECT_EQ(pic.m_nParam1, 1);
  // The second size is that of the frame: 110 - 10 = 100 across and 70 - 20 = 50 down.
  EXPECT_EQ(pic.m_cxImage2, 100);
  EXPECT_EQ(pic.m_cyImage2, 50);

  // Not stretched: at its percentage, 100.
  const CPageObject& plain = Object("Plain");
  EXPECT_EQ(plain.m_cxImage, jpeg.m_nWidth);
  EXPECT_EQ(plain.m_cyImage, jpeg.m_nHeight);
  EXPECT_EQ(plain.m_pImage, DecodeJpegReference(EncodeJpeg(jpeg)));
  EXPECT_EQ(plain.m_rect, (RECT{120, 20, 220, 70}));

  // Hot spots become pictures; the letter case of ".BMP" does not count.
  EXPECT_EQ(Object("Spot").m_nType, OBJ_BITMAP);
  EXPECT_EQ(Object("Spot").m_cxImage, 8);
  EXPECT_EQ(Object("Poly").m_nType, OBJ_BITMAP);
  EXPECT_EQ(Object("Poly").m_cxImage, 30);
  // The other page's objects stay.
  EXPECT_EQ(On("Two", "Pic").m_cxImage, 40);
  EXPECT_EQ(On("Two", "Spot").m_nType, OBJ_HOTSPOT);
}

TEST_F(Images, ReplaceImageOfAFileThatDoesNotLoadShowsItsPathAndChangesNothing) {
  // The decoder is chosen by the file name's ending and not by its content, so this file fails to
  // load.
  m_temp.Write("bmp.jpg", SolidBmp(30, 10, 255, 0, 0));  // a BMP under a JPEG name
  Run("ReplaceImage(\"Pic\",\"<Temp>missing.bmp\")\nReplaceImage(\"Spot\",\"<Temp>bmp.jpg\")\n"
      "ReplaceImage(\"Nothing\",\"<Temp>missing.bmp\")");
  // Three commands give two messages: no object is called "Nothing", so its missing file is not
  // reported.
  EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"Cannot load image:\n" + m_folder + "/missing.bmp",
                                                          "Cannot load image:\n" + m_folder + "/bmp.jpg"}));
  EXPECT_EQ(Object("Pic").m_cxImage, 40);
  // The old picture of 40 x 20 pixels is still in place; it may be given up only once the new one
  // has loaded.
  EXPECT_EQ(Object("Pic").m_pImage.size(), 40u * 20 * 3);
  EXPECT_EQ(Object("Spot").m_nType, OBJ_HOTSPOT);
}

TEST_F(Images, ReplaceImageWithNoFileMakesAHotSpotThatKeepsItsFrame) {
  // These points decide what the picture turns into: "Plain" becomes a polygon hot spot, while
  // "Pic", which has none, becomes an ordinary one.
  Object("Plain").m_pointsOrig = {{0, 0}, {10, 0}, {5, 10}};
  // "Two::Pic" reaches an object on a page that is not current.
  Run("ReplaceImage(\"Pic\",\"\")\nReplaceImage(\"Plain\",\"\")\nReplaceImage(\"Two::Pic\",\"\")");
  for (const CPageObject* o : {&Object("Pic"), &On("Two", "Pic")}) {
    EXPECT_EQ(o->m_nType, OBJ_HOTSPOT);
    EXPECT_EQ(o->m_rect, (RECT{10, 20, 110, 70}));
    EXPECT_TRUE(o->m_pImage.empty() && o->m_pImage2.empty() && o->m_pImage3.empty() && o->m_pImage4.empty());
    EXPECT_EQ(o->m_cxImage + o->m_cyImage + o->m_cxImage2 + o->m_cyImage2, 0);
  }
  EXPECT_EQ(Object("Plain").m_nType, OBJ_POLYGON_HOTSPOT);
  EXPECT_EQ(Object("Plain").m_rect, (RECT{120, 20, 220, 70}));
  EXPECT_EQ(On("Two", "Plain").m_nType, OBJ_BITMAP);
  EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(Images, ImageOpacityAsATable) {
  struct Case {
    const char* script;
    double opacity;  // of "Pic"
    // Reading back keeps only the whole part: 0.29 * 100 is slightly below 29 in floating point
    // and gives 28, and 55.5 gives 55.
    int percent;     // as getimageopacity reads it back
  } cases[] = {
      {"ImageOpacity(\"Pic\",\"29\")", 0.29, 28},
      {"ImageOpacity(\"Pic\",\"150\")", 1.5, 150},  // drawing holds it to 1
      {"ImageOpacity(\"Pic\",\"-20\")", -0.2, -20},
      {"ImageOpacity(\"Pic\",\"o$\")", 0.555, 55},
      {"ImageOpacity(\"Pic\",\"x=40\")", 0.4, 40},
  };
  m_dlg.m_evaluator.SetStringVariable("o$", "55.5");
  for (const Case& c : cases) {
    // Cleared for each row, so that the 1 checked below was set by that row's command.
    Object("Pic").m_nOption4 = 0;
    Run(c.script);
    EXPECT_DOUBLE_EQ(Object("Pic").m_dOpacity, c.opacity) << c.script;
    EXPECT_EQ(Object("Pic").m_nOption4, 1) << c.script;
    EXPECT_EQ(Number("getimageopacity('Pic')"), c.percent) << c.script;
  }
  // The argument "x=40" was evaluated as an assignment, so the variable keeps the value too.
  EXPECT_EQ(Number("x"), 40);
  // Only pictures of Bitmap objects.
  Run("ImageOpacity(\"Box\",\"20\")\nImageOpacity(\"Spot\",\"20\")\nImageOpacity(\"Nothing\",\"20\")");
  for (const char* name : {"Box", "Spot"}) {
    // 0.5 is the value these objects started with; had the command applied, it would be 0.2.
    EXPECT_EQ(Object(name).m_dOpacity, 0.5) << name;
    EXPECT_EQ(Object(name).m_nOption4, 0) << name;
  }
}

TEST_F(Images, ViewImageShowsThePictureInOneViewerAndLeavesAFileThatDoesNotLoad) {
  Run("ViewImage(\"\",\"\")");
  // An empty file name does not create a viewer.
  EXPECT_EQ(m_dlg.m_pImageViewer, nullptr);

  m_temp.Write("view.bmp", SolidBmp(64, 32, 0, 255, 0));
  m_temp.Write("second.bmp", SolidBmp(40, 30, 0, 0, 255));
  Run("ViewImage(\"<Temp>view.bmp\",\"\")");
  CViewImageDlg* viewer = m_dlg.m_pImageViewer;
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->IsWindowVisible());
  EXPECT_EQ(viewer->m_cxImage, 64);
  EXPECT_EQ(viewer->m_cyImage, 32);
  RECT client;
  viewer->GetClientRect(&client);
  // The client area matches the picture exactly, so the window's borders come on top of it.
  EXPECT_EQ(client.Width(), 64);
  EXPECT_EQ(client.Height(), 32);

  // The viewer's own message; the picture shown stays.
  Run("ViewImage(\"<Temp>none.bmp\",\"CENTER\")");
  EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"Cannot open image " + m_folder + "/none.bmp"}));
  EXPECT_EQ(m_dlg.m_pImageViewer, viewer);
  // A failed load must not disturb the viewer: it still holds the first picture, 64 wide.
  EXPECT_EQ(viewer->m_cxImage, 64);

  // The same viewer, centred on the screen only for "CENTER" as written.
  m_dlg.m_evaluator.SetStringVariable("c$", "CENTER");
  Run("ViewImage(\"<Temp>second.bmp\",\"c$\")");
  RECT placed;
  // Taken before the next command, which moves this same window.
  viewer->GetWindowRect(&placed);
  Run("ViewImage(\"<Temp>second.bmp\",\"CENTER\")");
  EXPECT_EQ(m_dlg.m_pImageViewer, viewer);
  EXPECT_EQ(viewer->m_cxImage, 40);
  RECT centred;
  viewer->GetWindowRect(&centred);
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  // left + right is twice the middle of the window, so it equals the screen width when centred. An
  // odd number of spare pixels cannot be split evenly, hence the 1: on a screen 1024 wide, a
  // window of 41 from 491 to 532 adds up to 1023.
  EXPECT_LE(std::abs((centred.left + centred.right) - cx), 1);
  EXPECT_LE(std::abs((centred.top + centred.bottom) - cy), 1);
  // Both runs load the same file and so have the same size; a different left edge shows that the
  // run with "c$" did not centre.
  EXPECT_NE(placed.left, centred.left);
}

}  // namespace
