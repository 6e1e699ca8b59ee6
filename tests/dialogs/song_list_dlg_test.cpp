// The song-list editor driven in process: its buttons, dropped files, loading by the file type
// chosen, and saving.
#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <functional>

#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "platform/message_box.h"
#include "platform/window_qt.h"
#include "player/song_list_dlg.h"
#include "support/standalone_copy.h"

namespace {

// Holds one editor and drives it through its real widgets. What a test wants to know of those
// widgets has to be read inside the act callback, while the editor is open; the list and the
// result can be checked afterwards.
class SongListEditor : public testing::Test {
 protected:
  // Runs the editor on the list; act drives it once it shows. The dialog's result.
  intptr_t Run(std::vector<std::string> list, std::function<void()> act) {
    // The list and the action must both be in place before DoModal, which blocks until the action
    // closes the editor.
    m_editor.m_list = std::move(list);
    ActWhen([this] { return Editor() && Editor()->isVisible(); }, act);
    return m_editor.DoModal();
  }
  QWidget* Editor() { return WindowWidget(m_editor); }
  void Click(const char* text) {
    // Finds the button by its exact label and stops at the first match; a wrong label fails the
    // test.
    for (QPushButton* b : Editor()->findChildren<QPushButton*>())
      if (b->text() == QLatin1String(text)) return b->click();
    ADD_FAILURE() << "no button " << text;
  }
  QStringList Shown() {
    QStringList rows;
    QListWidget* list = Editor()->findChild<QListWidget*>();
    for (int i = 0; list && i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }
  void Select(int row) { Editor()->findChild<QListWidget*>()->setCurrentRow(row); }
  // Sends the events that a real drag would: the enter event first, so that the editor can accept
  // the files, then the drop.
  void Drop(const QStringList& paths) {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Editor(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Editor(), &drop);
    // sendEvent returns after the event has been handled, so nothing sent here needs the data any
    // longer.
    delete mime;
  }

  CTestFolder m_folder;
  CSongListDlg m_editor{nullptr};
};

TEST_F(SongListEditor, RemoveDropAndOk) {
  QStringList afterRemove, afterDrop;
  std::string caption;
  const intptr_t result = Run({"a", "b", "c"}, [&] {
    caption = m_editor.GetWindowText();
    // Row 1 is "b"; the removal must leave its neighbours in order.
    Select(1);
    Click("Remove");
    afterRemove = Shown();
    Drop({"/music/one.mp3", "/music/two.mp3"});
    afterDrop = Shown();
    Click("OK");
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(caption, "List");
  EXPECT_EQ(afterRemove, (QStringList{"a", "c"}));
  EXPECT_EQ(afterDrop, (QStringList{"a", "c", "/music/one.mp3", "/music/two.mp3"}));
  EXPECT_EQ(m_editor.m_list, (std::vector<std::string>{"a", "c", "/music/one.mp3", "/music/two.mp3"}));
}

TEST_F(SongListEditor, AnEntryWiderThanTheListScrollsSideways) {
  int shortRange = -1, longRange = -1;
  const auto range = [this] {
    QListWidget* list = Editor()->findChild<QListWidget*>();
    // The scroll range follows from layout work that is still queued after a change, so several
    // rounds of events run before it is read.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    return list->horizontalScrollBar()->maximum();
  };
  Run({"a", "b"}, [&] {
    shortRange = range();
    // A name of 300 letters is meant to be wider than the list at its usual size.
    Drop({"/music/" + QString(300, 'x') + ".mp3"});
    longRange = range();
    Click("Cancel");
  });
  // Both ranges start at -1, so a 0 here was really measured.
  EXPECT_EQ(shortRange, 0);
  EXPECT_GT(longRange, 0);
}

TEST_F(SongListEditor, RemoveAllAndNoDialogToSaveAnEmptyList) {
  QStringList shown;
  bool dialogShown = false;
  const intptr_t result = Run({"a", "b"}, [&] {
    Click("Rem All");
    shown = Shown();
    // The list is empty by now, so this selects no row.
    Select(0);
    Click("Remove");  // nothing to remove
    Click("Save");    // returns at once: no dialog
    dialogShown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
    Click("Cancel");
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_FALSE(dialogShown);
  // Cancel does not bring "a" and "b" back: the removal has already reached m_list.
  EXPECT_TRUE(m_editor.m_list.empty());
}

TEST_F(SongListEditor, LoadsByTheFileTypeChosenAndSavesWithALineEndAfterEachEntry) {
  const std::string list = m_folder.File("x.m3u");
  // Three lines, "#EXTINF:1", "s" and "o", each ended by a carriage return and a line feed.
  WriteTestFile(list, std::vector<uint8_t>({'#', 'E', 'X', 'T', 'I', 'N', 'F', ':', '1', '\r', '\n', 's', '\r', '\n',
                                            'o', '\r', '\n'}));
  const std::string saved = m_folder.File("saved.m3l");
  std::vector<QStringList> loads;
  // Each file type in turn: M3L, M3U, all files (read as M3L); then the list is saved. A click
  // returns once its dialog has closed and the list is loaded, so each step follows the last.
  Run({}, [&] {
    for (int type = 1; type <= 3; ++type) {
      WhenDialogShows<QFileDialog>([&, type](QFileDialog& d) {
        // The types count from 1 and the dialog's filters from 0.
        d.selectNameFilter(d.nameFilters().value(type - 1));
        TypeAndAccept(d, QString::fromStdString(list));
      });
      Click("Load");
      // Loading replaces the entries: three, then one, then three again, never a sum.
      loads.push_back(Shown());
    }
    WhenDialogShows<QFileDialog>([&](QFileDialog& d) { TypeAndAccept(d, QString::fromStdString(saved)); });
    Click("Save");
    Click("OK");
  });
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0], (QStringList{"#EXTINF:1", "s", "o"}));
  // Read as M3U, just "s" comes through, the line that follows the #EXTINF one; "o" has no such
  // line before it.
  EXPECT_EQ(loads[1], (QStringList{"s"}));
  EXPECT_EQ(loads[2], (QStringList{"#EXTINF:1", "s", "o"}));
  const std::vector<uint8_t> bytes = ReadTestFile(saved);
  // The list of the last load is what gets saved, so the #EXTINF text is written as an ordinary
  // entry.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "#EXTINF:1\r\ns\r\no\r\n");
}

}  // namespace
