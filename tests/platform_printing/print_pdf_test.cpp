// Printing to a PDF file through the print dialog, answered in process, read back with poppler.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/archive.h"
#include "platform/drawing/dc.h"
#include "platform/window.h"
#include "mainwindow/recording_modules.h"
#include "player/player_dlg.h"
#include "player/text_printer.h"
#include "print_dialog_driver.h"
#include "pdf_reading.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"

namespace {

constexpr int kDpi = 96;  // a raster of the A4 sheet 794 pixels wide

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

CFont Font(const char* face, LONG height) {
  LOGFONT lf{};
  lf.lfHeight = height;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  CFont font;
  font.CreateFontIndirect(&lf);
  return font;
}

std::string Paragraphs(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(100 + i) + "\r\n";
  return text;
}

// The height of the ink of "H" drawn in the font on the screen.
int ScreenInkHeight(const CFont& font) {
  CDC dc;
  CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  bitmap.CreateCompatibleBitmap(&screen, 200, 200);
  dc.SelectObject(bitmap);
  dc.FillSolidRect({0, 0, 200, 200}, RGB(255, 255, 255));
  dc.SelectObject(font);
  dc.TextOut(10, 10, "H");
  int top = 200, bottom = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (dc.GetPixel(x, y) != RGB(255, 255, 255)) top = std::min(top, y), bottom = std::max(bottom, y + 1);
  return bottom - top;
}

// The last line of a page's text that is not blank, without its leading and trailing blanks.
std::string LastLine(const std::string& page) {
  std::string last, line;
  std::istringstream in(page);
  while (std::getline(in, line)) {
    size_t a = line.find_first_not_of(" \f\t"), b = line.find_last_not_of(" \f\t\r");
    if (a != std::string::npos) last = line.substr(a, b - a + 1);
  }
  return last;
}

TEST(PrintText, TwoPagesOfTextWithNumbersInTheObjectFont) {
  CTestFolder folder;
  const std::string pdf = folder.File("text.pdf");
  CFont font = Font("Arial", -24);
  CTextPrinter printer;
  printer.SetText("H" + Paragraphs(60));
  PrintDialogDriver driver(pdf);
  printer.Print(&font);
  EXPECT_EQ(driver.DialogsSeen(), 1);
  ASSERT_EQ(PdfPageCount(pdf), 2);

  std::string text = PdfText(pdf);
  for (const char* line : {"Line 101", "Line 130", "Line 160"}) EXPECT_NE(text.find(line), std::string::npos) << line;
  size_t pageBreak = text.find('\f');
  ASSERT_NE(pageBreak, std::string::npos);
  std::string first = text.substr(0, pageBreak), second = text.substr(pageBreak);
  EXPECT_NE(first.find("Line 101"), std::string::npos);
  EXPECT_EQ(first.find("Line 160"), std::string::npos);
  EXPECT_NE(second.find("Line 160"), std::string::npos);
  // The page numbers, each alone on its line at the foot.
  EXPECT_EQ(LastLine(first), "1");
  EXPECT_EQ(LastLine(second), "2");

  PdfRaster page = RasterisePdfPage(pdf, 1, kDpi);
  ASSERT_EQ(page.width, 794);
  RECT ink = page.Ink();
  EXPECT_NEAR(ink.left, 794 * 0.0375, 3);  // the left margin: 3.75 % of the width
  // The first line is a lone "H": its height on paper matches the object's font on the screen.
  int top = ink.top, bottom = top;
  while (bottom < page.height) {
    bool any = false;
    for (int x = 0; x < page.width && !any; ++x) any = GetRValue(page.At(x, bottom)) < 160;
    if (!any) break;
    ++bottom;
  }
  EXPECT_NEAR(bottom - top, ScreenInkHeight(font), 2);
  EXPECT_GT(bottom - top, 12);
}

TEST(PrintText, SystemFacePrintsInThePrintersOwnFont) {
  CTestFolder folder;
  int heights[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string pdf = folder.File("face" + std::to_string(i) + ".pdf");
    CFont font = Font(i == 0 ? "System" : "Arial", -60);
    CTextPrinter printer;
    printer.SetText("H");
    PrintDialogDriver driver(pdf);
    printer.Print(&font);
    PdfRaster page = RasterisePdfPage(pdf, 1, kDpi);
    RECT ink = page.Box(RGB(0, 0, 0), 100);
    // Leave out the page number at the foot.
    int bottom = ink.top;
    while (bottom < page.height && GetRValue(page.At(ink.left + 2, bottom)) < 160) ++bottom;
    heights[i] = bottom - ink.top;
  }
  EXPECT_LT(heights[0], 16);  // the system font's size, not 60 pixels
  EXPECT_GT(heights[1], 35);
}

TEST(PrintText, CancelPrintsNothing) {
  CTestFolder folder;
  CTextPrinter printer;
  printer.SetText("Hello");
  PrintDialogDriver driver("");
  printer.Print(nullptr);
  EXPECT_EQ(driver.DialogsSeen(), 1);
  EXPECT_FALSE(Exists(folder.File("none.pdf")));
}

TEST(PrintText, OutputThatCannotBeOpenedReportsThePrintJob) {
  CTestFolder folder;
  const std::string pdf = folder.File("locked.pdf");
  std::ofstream(pdf).put('x');
  // Appending is allowed (the dialog's own test passes), replacing the file is not.
  int code = -1;
  RunTool({"chattr", "+a", pdf}, {}, &code);
  if (code != 0) GTEST_SKIP() << "no append-only files here";
  CMessageLogCapture log;
  CTextPrinter printer;
  printer.SetText("Hello");
  PrintDialogDriver driver(pdf);
  printer.Print(nullptr);
  RunTool({"chattr", "-a", pdf}, {});
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Could not start print job."});
}

// Draws the page as a green field with a red 100 x 50 object at (50, 25).
class PatternModules : public CRecordingModules {
 public:
  void DrawPages(CDC& dc, BOOL) override {
    dc.FillSolidRect(RECT{0, 0, 200, 100}, RGB(0, 160, 0));
    dc.FillSolidRect(RECT{50, 25, 150, 75}, RGB(220, 0, 0));
  }
};

class PrintPage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> bytes = WritePlainDocument(TestDocument::Simple("Print", 200, 100, RGB(0, 0, 255)));
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    m_dlg.SetModules(&m_modules);
    ASSERT_TRUE(m_dlg.Create(nullptr, RECT{0, 0, 200, 100}));
  }
  void TearDown() override { m_dlg.DestroyWindow(); }

  PdfRaster Print(int percent, RECT part, int* dialogs = nullptr) {
    const std::string pdf = m_folder.File("page" + std::to_string(m_count++) + ".pdf");
    PrintDialogDriver driver(pdf);
    m_dlg.PrintPage(percent, part.left, part.top, part.right, part.bottom);
    if (dialogs) *dialogs = driver.DialogsSeen();
    if (!Exists(pdf)) return PdfRaster{};
    EXPECT_EQ(PdfPageCount(pdf), 1);
    return RasterisePdfPage(pdf, 1, kDpi);
  }

  CTestFolder m_folder;
  int m_count = 0;
  PatternModules m_modules;
  CPlayerDlg m_dlg;
};

constexpr COLORREF kGreen = RGB(0, 160, 0), kRed = RGB(220, 0, 0);

TEST_F(PrintPage, WholePageAcrossTheSheetOrHalfOfItCentred) {
  PdfRaster full = Print(100, RECT{});
  ASSERT_EQ(full.width, 794);
  RECT green = full.Box(kGreen, 40);
  EXPECT_EQ(green.left, 0);
  EXPECT_EQ(green.right, 794);
  EXPECT_NEAR(green.bottom, 397, 1);  // as high as the page is, for its width
  RECT red = full.Box(kRed, 40);
  // Inside the picture the viewer blends about one scaled pixel (4 raster pixels) at each edge.
  EXPECT_NEAR(red.left, 794 / 4, 4);
  EXPECT_NEAR(red.right, 794 * 3 / 4, 4);

  PdfRaster half = Print(50, RECT{});
  green = half.Box(kGreen, 40);
  EXPECT_NEAR(green.left, 794 / 4, 1);
  EXPECT_NEAR(green.right, 794 * 3 / 4, 1);
  EXPECT_NEAR(green.bottom, 199, 1);
}

TEST_F(PrintPage, RectPrintsThatPartTwiceAsWideAsHigh) {
  PdfRaster page = Print(100, RECT{50, 25, 150, 75});
  RECT red = page.Box(kRed, 40);
  EXPECT_EQ(red.left, 0);
  EXPECT_EQ(red.right, 794);
  EXPECT_NEAR(red.bottom, 397, 1);
  EXPECT_EQ(page.Box(kGreen, 40).right, 0);  // nothing of the page around the object
}

TEST_F(PrintPage, EmptyRectPrintsNothing) {
  int dialogs = -1;
  PdfRaster page = Print(100, RECT{50, 25, 50, 75}, &dialogs);
  EXPECT_EQ(page.width, 0);
  EXPECT_EQ(dialogs, 0);
}

}  // namespace
