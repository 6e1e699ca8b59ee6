// ColorPicker, FontPicker and SearchForFiles, with the toolkit's dialogs driven as a user would.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <functional>
#include <string>

#include "dialogs/dialog_driver.h"
#include "player/player_app.h"
#include "script/interpreter/font_description.h"
#include "support/standalone_copy.h"
#include "system_commands_fixture.h"

namespace {

using DialogCommands = SystemCommandsTest;

// Each WhenDialogShows is set up before the Run whose dialog it answers, because the results are
// read as soon as Run returns. FileString gives -1 without a chosen file, 1 when the text occurs
// in the choice and 0 when it does not.
TEST_F(DialogCommands, FileDialogsOpenInTheirModesAndFileStringTestsTheirChoice) {
  theApp.m_strFile.clear();  // as in a player that has shown no file dialog yet
  Run("FileString(\"notes\",\"before\")");
  EXPECT_EQ(Number("before"), -1);
  CTestFolder folder;
  const std::string path = folder.File("notes.txt");
  WriteTestFile(path, {'x'});
  m_dlg.m_evaluator.SetStringVariable("filter$", "Text (*.txt)|*.txt||");
  WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    // The filter string pairs a label with a pattern; the dialog shows just the label.
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Text (*.txt)"});
    TypeAndAccept(dialog, QString::fromStdString(path));
  });
  // "NOTES" finds notes.txt, so the comparison ignores case.
  Run("OpenFile(\"filter$\",\"\")\nFileString(\"NOTES\",\"hit\")\nFileString(\"rock\",\"miss\")");
  EXPECT_EQ(Text("OpenFile$"), path);
  EXPECT_EQ(Number("hit"), 1);
  EXPECT_EQ(Number("miss"), 0);
  WhenDialogShows<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    dialog.reject();
  });
  Run("SaveFile(\"filter$\",\"txt\")");
  // Cancelling SaveFile clears the path that OpenFile had left in the same variable.
  EXPECT_EQ(Text("OpenFile$"), "");
  WhenDialogShows<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(dialog.windowTitle(), "Pick one");
    dialog.reject();
  });
  Run("BrowseForFolder(\"Pick one\",\"\")");
}

TEST_F(DialogCommands, ColorPickerPublishesTheChoiceOrNothing) {
  WhenDialogShows<QColorDialog>([](QColorDialog& dialog) {
    EXPECT_EQ(dialog.currentColor(), QColor(0, 0, 0));  // starts at black
    dialog.setCurrentColor(QColor(255, 8, 90));
    // Queued, so the dialog accepts only after this callback has returned to the event loop.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  });
  Run("ColorPicker()");
  EXPECT_EQ(Text("CBK_SelColor"), "255,8,90");
  EXPECT_EQ(OnMasterLayer("CBK_SelColor").m_strContent, "255,8,90");
  WhenDialogShows<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
  Run("ColorPicker()");
  // Cancelling publishes an empty text over the earlier colour, both in the variable and on the
  // master layer.
  EXPECT_EQ(Text("CBK_SelColor"), "");
  EXPECT_EQ(OnMasterLayer("CBK_SelColor").m_strContent, "");
}

TEST_F(DialogCommands, FontPickerStartsAtTheDescriptionAndCancelKeepsIt) {
  // A family with every style, so that the dialog can offer bold italic.
  QString family;
  for (const QString& f : QFontDatabase::families())
    if (QFontDatabase::styles(f).contains("Bold Italic")) {
      family = f;
      break;
    }
  // The rest of the test needs a real bold italic style, so it stops here when no installed family
  // offers one.
  ASSERT_FALSE(family.isEmpty());
  const std::string face = family.toStdString();
  // The fields are face, style, size, character set and effect.
  m_dlg.m_evaluator.SetStringVariable("CBK_Font", face + "|BOLD|12|0|UNDERLINE|");
  WhenDialogShows<QFontDialog>([family](QFontDialog& dialog) {
    EXPECT_EQ(dialog.currentFont().family(), family);
    EXPECT_TRUE(dialog.currentFont().bold());
    EXPECT_TRUE(dialog.currentFont().underline());
    dialog.reject();
  });
  Run("FontPicker()");
  EXPECT_EQ(Text("CBK_Font"), face + "|BOLD|12|0|UNDERLINE|");
  WhenDialogShows<QFontDialog>([](QFontDialog& dialog) {
    // Built from the family the dialog already shows, so the face in the result stays the same
    // while style, size and effect change.
    QFont font = QFontDatabase::font(dialog.currentFont().family(), "Bold Italic", 18);
    font.setStrikeOut(true);
    dialog.setCurrentFont(font);
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  });
  Run("FontPicker()");
  EXPECT_EQ(Text("CBK_Font"), face + "|BOLDITALIC|18|0|STRIKEOUT|");
}

// Each ApplyFontDescription works on the font left by the call before, so the order of the steps
// matters: a field that is empty or missing must show the earlier value.
TEST(FontDescription, FieldsApplyOnlyWhenGivenAndComeBackInOneForm) {
  LOGFONT font;
  font.lfWeight = 700;
  font.lfItalic = 1;
  ApplyFontDescription("|regular||2|StrikeUnder|", font);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfItalic, 0);
  EXPECT_EQ(font.lfHeight, 0);  // an empty size changes nothing
  EXPECT_EQ(font.lfCharSet, 2);
  EXPECT_EQ(FontDescription(font), "|REGULAR|0|2|STRIKEUNDER|");
  ApplyFontDescription(std::string(40, 'F') + "|ITALIC|10.9|", font);
  // A face name holds 32 characters including the terminating zero, so 31 of the 40 remain.
  EXPECT_EQ(std::string(font.lfFaceName), std::string(31, 'F'));
  // The size 10.9 is cut to 10, and 10 * 96 / 72 = 13.3 gives 13; the minus sign marks a character
  // height.
  EXPECT_EQ(font.lfHeight, -13);  // 10 points at 96 pixels per inch
  EXPECT_EQ(FontDescription(font), std::string(31, 'F') + "|ITALIC|10|2|STRIKEUNDER|");
  ApplyFontDescription("Arial|BOLD|||NONE", font);
  // BOLD raises the weight but leaves the italic from the previous step, hence BOLDITALIC. The
  // empty size and character set keep 10 and 2, while NONE clears the effects.
  EXPECT_EQ(FontDescription(font), "Arial|BOLDITALIC|10|2|NONE|");
}

TEST_F(DialogCommands, SearchForFilesFillsTheSongListFromAFolderTree) {
  CTestFolder folder;
  for (const char* name : {"b.OGG", "a.mpg", "notes.txt"}) WriteTestFile(folder.File(name), {'x'});
  m_dlg.m_songList = {"old.mp3"};
  m_dlg.m_evaluator.SetStringVariable("d$", folder.Path());
  Run("SearchForFiles(\"d$\",\"\")");
  // The old entry is replaced, the upper-case extension is accepted, notes.txt is left out, and
  // a.mpg comes first although b.OGG was written first.
  EXPECT_EQ(m_dlg.m_songList, (std::vector<std::string>{folder.File("a.mpg"), folder.File("b.OGG")}));
  EXPECT_EQ(m_dlg.m_nSongListIndex, 1);
  // The blanks around the extension are ignored, and naming one replaces the default choice of
  // media files.
  Run("SearchForFiles(\"d$\",\" txt \")");
  EXPECT_EQ(m_dlg.m_songList, (std::vector<std::string>{folder.File("notes.txt")}));
}

}  // namespace
