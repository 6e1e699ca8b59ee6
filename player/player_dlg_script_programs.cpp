// What scripts reach of launching and MCI: programs, new instances, the document that replaces this
// one once no script runs, and the free-form MCI command.
#include "player/launch_file.h"
#include "player/mci_command.h"
#include "player/player_dlg.h"

int CPlayerDlg::LaunchFile(const std::string& file, const std::string& parameters, int mode) {
  return ::LaunchFile(file, parameters, mode);
}

void CPlayerDlg::OpenDocumentLater(const std::string& path, const std::string& page) {
  m_strPendingDocument = path;
  m_strPendingPage = page;
  m_bScriptRunning = 0;
  SetTimer(kPendingDocumentTimer, kPendingDocumentDelayMs);
}

int CPlayerDlg::ExecuteMciCommand(const std::string& command) { return ::ExecuteMciCommand(command, this); }
