// The application object: the folders behind the path macros and the version of the document being
// read. Its one instance theApp is made before main runs.
#pragma once
#include <string>

#include "platform/application.h"
#include "platform/win_types.h"

class CPlayerDlg;

class CPlayerApp : public CWinApp {
 public:
  CPlayerApp();

  // Start-up: command line, document, then the main window's modal run or the hand-over to a
  // running instance. FALSE ends the application.
  BOOL InitInstance() override;

  int m_nDocVersion = 29;
  std::string m_strCDDrive;
  std::string m_strFile;
  std::string m_strTempDir;
  std::string m_strEmbeddedDir;
  std::string m_strSystemDir;
  std::string m_strWindowsDir;
  std::string m_strPendingLink;
};

extern CPlayerApp theApp;
// The main window while its window exists, else null.
extern CPlayerDlg* g_pMainDlg;
// The registered message "QELPlayerMsgActivate" of the second-instance hand-over.
extern const UINT g_nActivateMsg;
