/*
 * Builds the dialog's controls in code and lets the user edit m_list through them. WindowProc
 * receives button clicks and file drops and passes each to its handler. A handler changes m_list
 * first and then calls FillList, which rebuilds the list box, so the two stay in step. Edits go
 * straight into m_list and nothing here restores it on Cancel, so the caller has to look at the
 * dialog's result before using it.
 */
#include "player/song_list_dlg.h"

#include "platform/file_dialog.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "player/song_list_file.h"

namespace {

constexpr UINT kRemove = 16312, kRemoveAll = 16314, kLoad = 16040, kSave = 16042;

}  // namespace

// Members are destroyed after this body, so the window goes while the control objects still exist.
CSongListDlg::~CSongListDlg() { DestroyWindow(); }

BOOL CSongListDlg::OnInitDialog() {
  SetWindowText("List");
  ModifyStyle(WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_CAPTION | WS_SYSMENU);
  SetWindowPos(nullptr, 0, 0, 420, 300, SWP_NOMOVE | SWP_NOZORDER);
  if (m_pParent) CenterWindow();
  m_dragLabel.Create(this, "Drag && Drop files from Explorer...", RECT{10, 8, 400, 26});
  m_listLabel.Create(this, "List:", RECT{10, 30, 200, 46});
  m_listBox.Create(this, RECT{10, 48, 410, 246});
  // The order of this table is the order of the buttons from left to right.
  const struct {
    CButton& button;
    const char* text;
    UINT id;
  } buttons[] = {{m_remove, "Remove", kRemove}, {m_removeAll, "Rem All", kRemoveAll},
                 {m_load, "Load", kLoad},       {m_save, "Save", kSave},
                 {m_ok, "OK", IDOK},            {m_cancel, "Cancel", IDCANCEL}};
  // Each button is 62 wide with a gap of 5: the first spans 10 to 72, the sixth 345 to 407, just
  // inside the list box's right edge at 410.
  int x = 10;
  for (const auto& b : buttons) {
    b.button.Create(this, b.text, RECT{x, 256, x + 62, 282}, b.id);
    x += 67;
  }
  DragAcceptFiles(*this, TRUE);
  FillList();
  return TRUE;
}

void CSongListDlg::FillList() {
  m_listBox.ResetContent();
  for (size_t i = 0; i < m_list.size(); ++i) {
    const int item = m_listBox.AddString(m_list[i]);
    // The index into m_list travels with the item, so OnRemove finds the right entry even if an
    // item's position differs from its index.
    m_listBox.SetItemData(item, i);
  }
}

void CSongListDlg::OnRemove() {
  if (m_listBox.GetCount() == 0) return;
  const int selected = m_listBox.GetCurSel();
  if (selected == LB_ERR) return;
  const uintptr_t index = m_listBox.GetItemData(selected);
  // The index is unsigned, so an error value of -1 would become a huge number and fail this test.
  // Erasing shifts the later entries down, which makes their item data stale until FillList runs.
  if (index < m_list.size()) m_list.erase(m_list.begin() + static_cast<ptrdiff_t>(index));
  FillList();
}

void CSongListDlg::OnRemoveAll() {
  m_list.clear();
  FillList();
}

void CSongListDlg::OnDropFiles(WPARAM drop) {
  std::string path;
  // The index 0xFFFFFFFF asks for the number of dropped files instead of a path.
  const UINT count = DragQueryFile(drop, 0xFFFFFFFF, path);
  for (UINT i = 0; i < count; ++i)
    if (DragQueryFile(drop, i, path)) m_list.push_back(path);
  FillList();
}

void CSongListDlg::OnLoad() {
  FileDialogRequest request;
  request.filter = "M3L Files (*.m3l)|*.m3l|M3U Files (*.m3u)|*.m3u|All Files (*.*)|*.*||";
  request.defaultExtension = "tch";
  FileDialogResult result;
  if (!RunFileDialog(this, request, result)) return;
  std::vector<uint8_t> bytes;
  const FileReadStatus status = ReadRegularFile(result.path, kMaxSongListBytes, bytes);
  // A file that cannot be opened leaves the current list as it was. Past this point the old list
  // is gone: a file that is too large, or whose reading fails, ends with an empty list.
  if (status == FileReadStatus::kCannotOpen) return;
  m_list.clear();
  if (status == FileReadStatus::kTooLarge) {
    MessageBox("The list file is too big");
  } else if (status == FileReadStatus::kRead) {
    // The second file type reads M3U; the others every non-empty line. Entries stay as written.
    const SongListFormat format = result.filterIndex == 2 ? SongListFormat::kM3u : SongListFormat::kM3l;
    // The empty folder is what leaves relative entries as written. The result holds its own
    // strings, so it outlives bytes.
    m_list = ParseSongList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           format, "");
  }
  // The list box never shows entries that the copy no longer has.
  FillList();
}

void CSongListDlg::OnSave() {
  if (m_list.empty()) return;
  FileDialogRequest request;
  request.save = true;
  request.filter = "M3L Files (*.m3l)|*.m3l|All Files (*.*)|*.*||";
  request.defaultExtension = "tch";
  request.overwritePrompt = true;
  FileDialogResult result;
  if (!RunFileDialog(this, request, result)) return;
  // The last entry gets its CR LF too: "a" and "b" become "a\r\nb\r\n".
  const std::string text = FormatM3l(m_list, true);
  WriteFileBytes(result.path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

LRESULT CSongListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DROPFILES) {
    OnDropFiles(wParam);
    return 0;
  }
  // The high word of wParam holds the notification and the low word the button's id. Other
  // notifications and ids fall through to CDialog.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kRemove: OnRemove(); return 0;
      case kRemoveAll: OnRemoveAll(); return 0;
      case kLoad: OnLoad(); return 0;
      case kSave: OnSave(); return 0;
      case IDOK: OnOK(); return 0;
      case IDCANCEL: OnCancel(); return 0;
      default: break;
    }
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
