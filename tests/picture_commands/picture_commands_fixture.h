// Scripts on the player's window, whose paints are recorded, over a document whose pages "One" and
// "Two" each hold a Bitmap "Pic" stretched to its frame (a 40 x 20 picture in 100 x 50), a Bitmap
// "Plain" that is not (200 x 100 in 100 x 50, without scroll bars), a HotSpot "Spot", a polygon hot
// spot "Poly" and a Rectangle "Box". Picture files go to a fresh folder that "<Temp>" names.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "platform/drawing/window_dc.h"
#include "player/path_macros.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"
#include "support/message_log.h"
#include "support/object_record_writer.h"
#include "support/script_window_test.h"
#include "support/standalone_copy.h"

// Rectangles in failure messages as "left,top,right,bottom".
inline void PrintTo(const RECT& r, std::ostream* out) {
  *out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

// Records the box of every paint instead of drawing the page.
class CPaintRecordingDlg : public CPlayerDlg {
 public:
  std::vector<RECT> boxes;

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    RECT box;
    dc.GetClipBox(&box);
    boxes.push_back(box);
  }
};

// A 24-bit BMP of one colour.
inline std::vector<uint8_t> SolidBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(height));
  for (auto& row : rows)
    for (int x = 0; x < width; ++x) row.insert(row.end(), {b, g, r});
  CBmpSpec spec;
  spec.m_nWidth = width;
  spec.m_nHeight = height;
  spec.m_pixelData = PadRows(rows);
  return WriteBmp(spec);
}

class PictureCommandsTest : public ScriptWindowTest<CPaintRecordingDlg> {
 protected:
  void SetUp() override {
    m_savedTemp = theApp.m_strTempDir;
    theApp.m_strTempDir = m_folder;
    InvalidatePathMacros();
    SetFitImageToFrameHandler(FitPictureToFrame);

    TestDocument doc = TestDocument::Simple("Pictures", 300, 200, RGB(255, 255, 255));
    doc.pageManager.pages.clear();
    for (const char* name : {"One", "Two"}) {
      TestPage page;
      page.name = name;
      TestObject pic;
      pic.type = OBJ_BITMAP;
      pic.name = "Pic";
      pic.rect = RECT{10, 20, 110, 70};
      pic.pictures[0] = TestObjectPicture::Solid(40, 20, 200, 0, 0, TestObjectPicture::kPlain);
      TestObject plain = pic;
      plain.name = "Plain";
      plain.rect = RECT{120, 20, 220, 70};
      plain.pictures[0] = TestObjectPicture::Solid(200, 100, 0, 200, 0, TestObjectPicture::kPlain);
      plain.stretch = 0;
      plain.scrollBars = 0;
      TestObject spot;
      spot.type = OBJ_HOTSPOT;
      spot.name = "Spot";
      spot.rect = RECT{10, 100, 60, 140};
      TestObject poly = spot;
      poly.type = OBJ_POLYGON_HOTSPOT;
      poly.name = "Poly";
      poly.rect = RECT{70, 100, 120, 140};
      poly.points = {{0, 0}, {50, 0}, {25, 40}};
      poly.pointsOrig = poly.points;
      poly.cxPointsOrig = 50;
      poly.cyPointsOrig = 40;
      TestObject box = spot;
      box.type = OBJ_RECTANGLE;
      box.name = "Box";
      box.rect = RECT{130, 100, 180, 140};
      page.objectCount = 5;
      page.objectRecords = WriteObjectRecords({pic, plain, spot, poly, box}, doc.version);
      doc.pageManager.pages.push_back(page);
    }
    Open(doc);
    ASSERT_EQ(m_dlg.m_pages.m_pPages.size(), 2u);
  }
  void TearDown() override {
    ScriptWindowTest::TearDown();
    SetFitImageToFrameHandler(nullptr);
    theApp.m_strTempDir = m_savedTemp;
    InvalidatePathMacros();
  }

  CPageObject& Object(const std::string& name) { return On("One", name); }
  // An expression's value (not only a variable's).
  double Number(const std::string& expression) { return m_dlg.m_evaluator.Evaluate(expression); }

  CTestFolder m_temp;  // the folder of "<Temp>"
  const std::string m_folder{m_temp.Path()};
  std::string m_savedTemp;
  CMessageLogCapture m_messages;
};
