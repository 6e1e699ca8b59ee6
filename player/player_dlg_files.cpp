// The file dialogs, the test of the last chosen path, and whole text files.
#include <cstring>

#include "objects/folder_dialog.h"
#include "platform/ascii_case.h"
#include "platform/file_dialog.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

namespace {

// One byte less than 1 MiB (1048576 - 1).
constexpr uint64_t kMaxTextFileBytes = 1048575;

}  // namespace

// In the file modes the second text serves both as default extension and as initial name.
// Cancelling there leaves the three variables and both objects empty, while theApp.m_strFile keeps
// the earlier choice for TestLastFilePath. The folder mode never sets a name, so it blanks the
// "CBK_OpenFile" object as well.
void CPlayerDlg::ShowFileDialog(const std::string& first, const std::string& second, int mode) {
  std::string name, folder;
  if (mode == 0 || mode == 1) {
    for (const char* variable : {"OpenFile$", "CBK_OpenFile", "CBK_OpenDir"})
      m_evaluator.SetStringVariable(variable, "");
    FileDialogRequest request;
    request.save = mode == 1;
    request.filter = first;
    request.defaultExtension = second;
    request.initialName = second;
    FileDialogResult result;
    if (RunFileDialog(this, request, result)) {
      const std::string& path = result.path;
      if (path.find_first_of("\\/", 1) != std::string::npos) {
        // The folder keeps its closing separator: "C:\music\a.mp3" gives the name "a.mp3" and the
        // folder "C:\music\".
        const size_t last = path.find_last_of("\\/");
        name = path.substr(last + 1);
        folder = path.substr(0, last + 1);
      }
      theApp.m_strFile = path;
      m_evaluator.SetStringVariable("OpenFile$", path);
      m_evaluator.SetStringVariable("CBK_OpenFile", name);
      m_evaluator.SetStringVariable("CBK_OpenDir", folder);
    }
  } else {
    CFolderDialog dialog(first, second, this);
    if (dialog.DoModal()) folder = dialog.m_strPath;
    m_evaluator.SetStringVariable("CBK_OpenDir", folder);
  }
  ShowTextInObject("CBK_OpenFile", name);
  ShowTextInObject("CBK_OpenDir", folder);
}

void CPlayerDlg::ShowTextInObject(const std::string& objectName, const std::string& text) {
  CPageObject* object = FindObjectByName(objectName);
  if (!object) return;
  object->m_strContent = text;
  // The old rectangle is invalidated before RecalcTextBounds can change it; otherwise remains of a
  // longer text could stay on screen.
  InvalidateRect(&object->m_rect, TRUE);
  if (object->RecalcTextBounds()) InvalidateRect(&object->m_rect, TRUE);
}

void CPlayerDlg::TestLastFilePath(const std::string& text, const std::string& variable) {
  const std::string& file = theApp.m_strFile;
  double value = -1;
  if (!file.empty()) value = ContainsIgnoringAsciiCase(file, text) ? 1 : 0;
  m_evaluator.SetNumberVariable(variable, value);
}

std::string CPlayerDlg::ReadTextFile(const std::string& path) {
  std::string text;
  switch (ReadRegularFile(path, kMaxTextFileBytes, text)) {
    case FileReadStatus::kRead: break;
    case FileReadStatus::kTooLarge:
      MessageBox("The file is too large to open.", "Warning", MB_ICONEXCLAMATION);
      return "";
    default: return "";
  }
  // The count is bounded by the size, so a text without a zero byte keeps its full length; the
  // five bytes "ab", zero, "cd" shrink to two.
  text.resize(::strnlen(text.data(), text.size()));  // the text ends at a zero byte
  return text;
}
