#include "player/player_app.h"

#include <string>

#include "document/page_object.h"
#include "objects/app_host_part.h"
#include "objects/edit_field.h"
#include "objects/gif_decoder.h"
#include "objects/metafile_player.h"
#include "objects/text_scroller.h"
#include "platform/message_loop.h"
#include "platform/private_folders.h"
#include "platform/termination_signals.h"
#include "player/path_macros.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "player/system_folders.h"

CPlayerApp theApp;
const UINT g_nActivateMsg = RegisterWindowMessage("QELPlayerMsgActivate");
CPlayerDlg* g_pMainDlg = nullptr;

namespace {

std::string FileNamePart(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CPlayerApp::CPlayerApp() {
  std::string error;
  m_strTempDir = PrivateTempFolder(error);
  // Without a private folder the document's files are not written anywhere.
  if (!m_strTempDir.empty()) m_strEmbeddedDir = EmbeddedFolder(error);
  m_strCDDrive = FirstOpticalMountPoint();
  m_strWindowsDir = kWindowsFolder;
  m_strSystemDir = kSystemFolder;
}

BOOL CPlayerApp::InitInstance() {
  const std::string exePath = GetModuleFileName();
  m_strAppName = FileNamePart(exePath);
  InvalidatePathMacros();
  SetRegistryKey("Brightquill");
  m_pszProfileName = "Qel Player 4.9.8";

  InstallEditFieldFactory();
  InstallGifDecoderFactory();
  InstallMetaFileFactory();
  InstallTextScrollerFactory();
  InstallHostedProgramFactory();
  // Pictures of records that ask for it are fitted to their frames as they are read.
  SetFitImageToFrameHandler(FitPictureToFrame);

  CPlayerDlg dlg;
  m_pMainWnd = &dlg;
  CPlayerModules modules(dlg);
  dlg.SetModules(&modules);
  SetObjectPathExpander([&modules](const std::string& text) { return modules.ExpandPath(text); });
  dlg.m_args.Parse(m_lpCmdLine);
  dlg.m_strCmdLineDocument = dlg.m_args.GetCount() > 0 ? dlg.m_args.GetAt(0) : "";
  if (dlg.m_args.GetCount() > 1) {
    CStartOption option;
    if (ReadStartOption(dlg.m_args.GetAt(1), option)) {
      dlg.m_bNewWindow = option.m_bNewWindow;
      dlg.m_strStartPage = option.m_strStartPage;
      // The option reaches no script variable: the arguments hold the document alone.
      dlg.m_args.Parse("\"" + dlg.m_strCmdLineDocument + "\"");
    }
  }
  dlg.m_bLoading = 1;
  dlg.m_bQuiet = 1;
  // A request to end (SIGTERM, SIGINT, SIGHUP) ends the player as "Exit" does. One that comes
  // while the document is read (a message box may be open then) ends it once the read is over.
  bool endRequested = false;
  InstallTerminationRequestHandler([&dlg, &endRequested](int) {
    if (dlg.m_bLoading)
      endRequested = true;
    else
      dlg.OnOK();
  });
  BOOL loaded = dlg.LoadStandalone(exePath, dlg.m_strCmdLineDocument);
  if (endRequested) {
    // Ended on request before the window opened: nothing more to do.
  } else if (!dlg.m_bNewWindow && dlg.m_bOneInstance && g_dwMutexError == ERROR_ALREADY_EXISTS) {
    if (!dlg.HandOverToRunningInstance(m_strAppName, m_arguments)) m_nExitCode = 1;
  } else if (loaded) {
    dlg.m_bLoading = 0;
    dlg.AcceptHandOvers();
    // A window that went without the dialog's end (destroyed by another program) ends the player
    // as "Exit" does.
    if (dlg.DoModal() == -1) dlg.OnOK();
  } else {
    m_nExitCode = 1;  // no document could be read: the program ends without a window
  }
  RemoveTerminationRequestHandler();
  SetObjectPathExpander(nullptr);
  dlg.SetModules(nullptr);
  m_pMainWnd = nullptr;
  return FALSE;
}
