// The open, save and folder dialogs driven in process: what they publish, Cancel, the file types
// of a filter, and timers that go on while a dialog is open.
#include <QAbstractItemView>
#include <QFileSystemModel>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "dialog_driver.h"
#include "platform/file_dialog.h"
#include "platform/message_loop.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

// A window that only counts its timer calls, to show that timers are served inside a modal loop.
class TickCounter : public CWnd {
 public:
  int ticks = 0;

 protected:
  void OnTimer(uintptr_t) override { ++ticks; }
};

// Sets up a folder with home/ann/a.txt and a player whose current page holds the two CBK_ objects.
// Their content starts as "old", so both a new value and an emptied one show. The application's
// last file is global, so it is cleared before and after each test.
class FileDialogs : public testing::Test {
 protected:
  FileDialogs() {
    fs::create_directories(Ann());
    WriteTestFile(Ann() + "a.txt", {'x'});
    m_dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
    CPage& page = *m_dlg.m_pages.m_pPages.back();
    for (const char* name : {"CBK_OpenFile", "CBK_OpenDir"}) {
      page.m_objects.push_back(std::make_unique<CPageObject>());
      page.m_objects.back()->m_strName = name;
      page.m_objects.back()->m_strContent = "old";
    }
    m_dlg.m_pages.m_pCurrentPage = &page;
    theApp.m_strFile = "";
  }
  ~FileDialogs() override { theApp.m_strFile = ""; }

  std::string Ann() const { return m_folder.Path() + "/home/ann/"; }
  // Starts from "unset", so that a lookup that leaves the value alone is told apart from an empty
  // string.
  std::string Variable(const std::string& name) {
    std::string value = "unset";
    m_dlg.m_evaluator.GetStringVariable(name, value);
    return value;
  }
  // The name must be one that the fixture put on the page, as the found object is used without a
  // check.
  std::string Content(const char* name) { return m_dlg.FindObjectByName(name)->m_strContent; }
  // The start value lies outside the -1, 0 and 1 that the tests expect.
  double Number(const std::string& name) {
    double value = -99;
    m_dlg.m_evaluator.GetNumberVariable(name, value);
    return value;
  }

  CTestFolder m_folder;
  CPlayerDlg m_dlg;
};

TEST_F(FileDialogs, OpenPublishesThePathWhileTimersGoOn) {
  // No file has been chosen yet, which gives -1 rather than the 0 of a failed match.
  m_dlg.TestLastFilePath("ann", "before");
  EXPECT_EQ(Number("before"), -1);

  TickCounter page;
  ASSERT_TRUE(page.Create(nullptr, RECT{0, 0, 10, 10}));
  page.SetTimer(1001, 10);
  const std::string path = Ann() + "a.txt";
  // Registered before the dialog opens, because ShowFileDialog returns only once the dialog is
  // closed; the inner wait then runs within the dialog's own loop.
  WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) {
    // The page's timer keeps firing while the dialog waits for its answer.
    ActWhen([&] { return page.ticks >= 3; }, [&] { TypeAndAccept(dialog, QString::fromStdString(path)); }, &dialog);
  });
  m_dlg.ShowFileDialog("Text (*.txt)|*.txt||", "", 0);
  EXPECT_GE(page.ticks, 3);
  EXPECT_EQ(Variable("OpenFile$"), path);
  EXPECT_EQ(Variable("CBK_OpenFile"), "a.txt");
  EXPECT_EQ(Variable("CBK_OpenDir"), Ann());
  EXPECT_EQ(theApp.m_strFile, path);
  EXPECT_EQ(Content("CBK_OpenFile"), "a.txt");
  EXPECT_EQ(Content("CBK_OpenDir"), Ann());

  // The chosen path holds "ann" in lower case, so this hit shows that the match ignores letter
  // case.
  m_dlg.TestLastFilePath("ANN", "hit");
  m_dlg.TestLastFilePath("rock", "miss");
  EXPECT_EQ(Number("hit"), 1);
  EXPECT_EQ(Number("miss"), 0);

  // Cancel empties the variables and the objects; the last chosen path stays.
  WhenDialogShows<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  m_dlg.ShowFileDialog("Text (*.txt)|*.txt||", "", 1);
  for (const char* name : {"OpenFile$", "CBK_OpenFile", "CBK_OpenDir"}) EXPECT_EQ(Variable(name), "") << name;
  EXPECT_EQ(Content("CBK_OpenFile"), "");
  EXPECT_EQ(Content("CBK_OpenDir"), "");
  EXPECT_EQ(theApp.m_strFile, path);
}

TEST_F(FileDialogs, FolderChooserSetsTheFolderOnly) {
  // Both values are planted to show that choosing a folder leaves the last file alone.
  m_dlg.m_evaluator.SetStringVariable("OpenFile$", "kept");
  theApp.m_strFile = "/kept.txt";
  std::string title;
  WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) {
    title = dialog.windowTitle().toStdString();
    // It starts at the root it was given.
    EXPECT_EQ(fs::path(dialog.directory().absolutePath().toStdString()), fs::path(m_folder.Path() + "/home"));
    TypeAndAccept(dialog, QString::fromStdString(m_folder.Path() + "/home/ann"));
  });
  m_dlg.ShowFileDialog("Pick a folder", m_folder.Path() + "/home", 2);
  EXPECT_EQ(title, "Pick a folder");
  // The folder comes without a slash at its end, unlike the one that opening a file publishes.
  EXPECT_EQ(Variable("CBK_OpenDir"), m_folder.Path() + "/home/ann");
  EXPECT_EQ(Variable("OpenFile$"), "kept");
  EXPECT_EQ(theApp.m_strFile, "/kept.txt");
  EXPECT_EQ(Content("CBK_OpenDir"), m_folder.Path() + "/home/ann");
  EXPECT_EQ(Content("CBK_OpenFile"), "");

  // A root that is no folder fails without a dialog.
  m_dlg.ShowFileDialog("Pick", Ann() + "a.txt", 2);
  // The run above left a folder here, so an empty value shows that the failure cleared it.
  EXPECT_EQ(Variable("CBK_OpenDir"), "");

  // Nothing outside the root is a choice, not even through a link inside it.
  fs::create_directory_symlink(m_folder.Path(), m_folder.Path() + "/home/out");
  for (const std::string& outside : {m_folder.Path(), m_folder.Path() + "/home/out"}) {
    // Planted anew in each round; otherwise the empty value of the round before would satisfy the
    // check.
    m_dlg.m_evaluator.SetStringVariable("CBK_OpenDir", "kept");
    WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) { TypeAndAccept(dialog, QString::fromStdString(outside)); });
    m_dlg.ShowFileDialog("Pick", m_folder.Path() + "/home", 2);
    EXPECT_EQ(Variable("CBK_OpenDir"), "") << outside;
  }
}

// The names the dialog's list shows once its folder has been read.
QStringList ListedNames(QFileDialog& dialog) {
  // Both lookups depend on the toolkit's own dialog widgets; if either is missing, the list stays
  // empty and the caller's wait runs out.
  auto* view = dialog.findChild<QAbstractItemView*>("listView");
  auto* model = dialog.findChild<QFileSystemModel*>();
  QStringList names;
  if (!view || !model) return names;
  const QModelIndex root = view->rootIndex();
  // The model counts just the rows it has loaded so far, so a caller has to ask repeatedly.
  for (int row = 0; row < model->rowCount(root); ++row) names << model->index(row, 0, root).data().toString();
  return names;
}

TEST_F(FileDialogs, FilterTypesMatchIgnoringCase) {
  WriteTestFile(Ann() + "A.TXT", {'x'});
  WriteTestFile(Ann() + "b.doc", {'x'});
  FileDialogRequest request;
  request.filter = "Text (*.txt)|*.txt|Documents|*.doc;*.rtf||";
  request.initialName = Ann() + "a.txt";
  QStringList names, filters;
  WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    // Shared, because the condition is called after this callback has returned and its locals are
    // gone.
    auto tries = std::make_shared<int>(0);
    ActWhen(
        [&, tries] {
          // Gives up after 200 tries, so a file that is not listed fails the comparison of names
          // below instead of hanging the test. The names are taken before the filter changes.
          names = ListedNames(dialog);
          return names.size() >= 2 || ++*tries >= 200;
        },
        [&] {
          dialog.selectNameFilter(filters.value(1));
          TypeAndAccept(dialog, "b.doc");
        },
        &dialog);
  });
  FileDialogResult result;
  ASSERT_TRUE(RunFileDialog(nullptr, request, result));
  // The second type names no pattern in its label, so its patterns are added there, with the
  // semicolon turned into a blank.
  EXPECT_EQ(filters, (QStringList{"Text (*.txt)", "Documents (*.doc *.rtf)"}));
  // Sorting by character code puts "A.TXT" before "a.txt", whatever order the dialog used.
  names.sort();
  EXPECT_EQ(names, (QStringList{"A.TXT", "a.txt"}));
  EXPECT_EQ(result.path, Ann() + "b.doc");
  // The index counts from 1, while the filter was picked above with the list index 1.
  EXPECT_EQ(result.filterIndex, 2);
}

}  // namespace
