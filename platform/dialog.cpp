#include "platform/dialog.h"

#include "platform/key_state.h"
#include "platform/message_queue.h"
#include "platform/window_qt.h"

intptr_t CDialog::DoModal() {
  if (m_running) return -1;
  // The class library's empty dialog template: a small popup, sized by OnInitDialog.
  if (!IsWindow() && !Create(nullptr, RECT{0, 0, 200, 150})) return -1;
  // A dialog's frame has no sizing border.
  MakeFixedSize();
  m_ended = false;
  m_result = -1;
  m_running = true;
  OnInitDialog();
  if (!m_ended && IsWindow()) {
    ShowWindow(SW_SHOW);
    RunMessageLoopUntil([this] { return m_ended || !IsWindow(); });
  }
  m_running = false;
  DestroyWindow();
  return m_ended ? m_result : -1;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return FALSE;
  if (msg->wParam == VK_ESCAPE) {
    OnCancel();
    return TRUE;
  }
  if (msg->wParam == VK_RETURN) {
    OnOK();
    return TRUE;
  }
  return FALSE;
}

void CDialog::EndDialog(int result) {
  m_result = result;
  m_ended = true;
  WakeMessageLoop();
}

int RunModalDialog(QDialog& dialog) {
  bool finished = false;
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
  // As on Windows, a modal dialog disables its owner; one without an owner, every window.
  dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
  dialog.show();
  if (!RunMessageLoopUntil([&finished] { return finished; })) {
    dialog.done(0);
    return 0;
  }
  return dialog.result();
}
