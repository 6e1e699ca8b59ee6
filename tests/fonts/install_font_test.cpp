// Fonts that scripts install, under a font configuration of the test's own that lacks DejaVu Serif:
// text in that face draws in the fallback face until a copy of its file is installed; nothing is
// written to the user's font folders.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/drawing/dc.h"
#include "platform/font_resources.h"
#include "player/player_dlg.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "support/toolkit_environment.h"

namespace fs = std::filesystem;

namespace {

const char* const kSerifFile = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Before the toolkit starts: fontconfig reads only the Liberation fonts, with a cache of its own.
struct PrivateFontConfiguration {
  PrivateFontConfiguration() {
    std::ofstream(folder.File("fonts.conf"))
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "<dir>/usr/share/fonts/truetype/liberation2</dir>\n<cachedir>" << folder.File("cache") << "</cachedir>\n"
        << "</fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", folder.File("fonts.conf").c_str(), 1);
  }
  CTestFolder folder;
} g_fontConfiguration;

CFont FontOf(const char* face) {
  LOGFONT lf;
  lf.lfHeight = -40;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  CFont font;
  font.CreateFontIndirect(&lf);
  return font;
}

// The pixels of what draw puts on a white colour bitmap of 200 x 60.
std::vector<COLORREF> DrawnOnWhite(const std::function<void(CDC&)>& draw) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
  bitmap.CreateCompatibleBitmap(&screen, 200, 60);
  dc.SelectObject(bitmap);
  dc.FillSolidRect(RECT{0, 0, 200, 60}, RGB(255, 255, 255));
  draw(dc);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) pixels.push_back(dc.GetPixel(x, y));
  return pixels;
}

// The pixels of a word drawn black on white in a font.
std::vector<COLORREF> Drawn(const CFont& font) {
  return DrawnOnWhite([&](CDC& dc) {
    dc.SelectObject(font);
    dc.TextOut(2, 2, "Regal");
  });
}

// The pixels of a Text object in a face, drawn as the page draws it.
std::vector<COLORREF> DrawnTextObject(const char* face) {
  CPageObject text;
  text.m_nType = OBJ_TEXT;
  text.m_strContent = "Regal";
  text.m_rect = RECT{2, 2, 200, 60};
  text.m_clrColor1 = RGB(0, 0, 0);
  text.m_logFont.lfHeight = -40;
  std::snprintf(text.m_logFont.lfFaceName, sizeof text.m_logFont.lfFaceName, "%s", face);
  return DrawnOnWhite([&](CDC& dc) { text.DrawPlainText(&dc); });
}

// What the user's own font folders hold, to see that nothing is added there.
std::vector<std::string> UserFontFiles() {
  std::vector<std::string> files;
  const char* home = getenv("HOME");
  if (!home) return files;
  for (const char* sub : {"/.fonts", "/.local/share/fonts"}) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(std::string(home) + sub, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      files.push_back(it->path().string());
  }
  return files;
}

TEST(InstallFont, TheFaceDrawsOnlyOnceItsFileIsInstalled) {
  if (!fs::exists(kSerifFile)) GTEST_SKIP() << kSerifFile << " is not installed";
  CTestFolder folder;
  CMessageLogCapture log;
  const std::string copy = folder.File("Serif Copy.ttf");
  fs::copy_file(kSerifFile, copy);
  const std::vector<std::string> userFonts = UserFontFiles();

  const std::vector<COLORREF> fallback = Drawn(FontOf("Liberation Sans"));
  const CFont serif = FontOf("DejaVu Serif");
  EXPECT_EQ(Drawn(serif), fallback);
  const std::vector<COLORREF> fallbackObject = DrawnTextObject("Liberation Sans");
  ASSERT_NE(std::count(fallbackObject.begin(), fallbackObject.end(), RGB(0, 0, 0)), 0);
  EXPECT_EQ(DrawnTextObject("DejaVu Serif"), fallbackObject);

  CPlayerDlg dlg;
  ASSERT_TRUE(dlg.InstallFont(copy));
  // The font that drew before is realised anew in the face now installed.
  EXPECT_NE(Drawn(serif), fallback);
  EXPECT_EQ(Drawn(FontOf("DejaVu Serif")), Drawn(serif));
  EXPECT_EQ(Drawn(FontOf("Liberation Sans")), fallback);
  EXPECT_NE(DrawnTextObject("DejaVu Serif"), fallbackObject);
  ASSERT_TRUE(dlg.InstallFont(copy));
  EXPECT_EQ(dlg.m_astrInstalledFonts, (std::vector<std::string>{copy, copy}));

  // Each installation is taken back once; the paths stay.
  dlg.RemoveInstalledFonts();
  EXPECT_EQ(dlg.m_astrInstalledFonts.size(), 2u);
  EXPECT_FALSE(RemoveFontResource(copy));
  EXPECT_TRUE(log.Messages().empty());
  EXPECT_EQ(UserFontFiles(), userFonts);
}

TEST(InstallFont, AnotherDocumentRemovesTheFonts) {
  if (!fs::exists(kSerifFile)) GTEST_SKIP() << kSerifFile << " is not installed";
  CTestFolder folder;
  CMessageLogCapture log;
  const std::string copy = folder.File("serif.ttf");
  fs::copy_file(kSerifFile, copy);
  WriteTestFile(folder.File("next.zld"), WritePlainDocument(TestDocument::Simple("Next", 100, 100, RGB(1, 2, 3))));
  CPlayerDlg dlg;
  ASSERT_TRUE(dlg.InstallFont(copy));
  ASSERT_TRUE(dlg.OpenDocument(folder.File("next.zld")));
  EXPECT_FALSE(RemoveFontResource(copy));  // already taken back
  EXPECT_EQ(dlg.m_astrInstalledFonts, std::vector<std::string>{copy});
}

TEST(InstallFont, AFileThatIsNoFontIsReported) {
  CTestFolder folder;
  CMessageLogCapture log;
  const std::string text = folder.File("notes.ttf");
  WriteTestFile(text, {'n', 'o', ' ', 'f', 'o', 'n', 't'});
  CPlayerDlg dlg;
  EXPECT_FALSE(dlg.InstallFont(text));
  EXPECT_FALSE(dlg.InstallFont(folder.File("missing.ttf")));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error, Cannot create Font resource \n" + text,
                                                   "Error, Cannot create Font resource \n" + folder.File("missing.ttf")}));
  EXPECT_TRUE(dlg.m_astrInstalledFonts.empty());
}

}  // namespace
