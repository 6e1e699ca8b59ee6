// The player's main window: it owns the document's pages and shows them; it reads the top-level
// record of the document itself.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document/page_manager.h"
#include "platform/dialog.h"
#include "platform/single_instance.h"
#include "platform/win_types.h"
#include "player/cmd_line_args.h"

class CArchive;

// Set by a page switch, a stop of all scripts or a document switch: scripts that wait end.
extern bool g_bWaitAborted;
// What taking the instance lock of the document's GUID reported: ERROR_ALREADY_EXISTS when another
// instance of the project runs.
extern DWORD g_dwMutexError;

class CPlayerDlg : public CDialog {
 public:
  CPlayerDlg();
  ~CPlayerDlg() override;

  // Reads the tail of the executable at exePath and then the command-line document or the appended
  // one. False for every error of the tail, when no document could be read, and when this instance
  // must hand over to a running one.
  BOOL LoadStandalone(const std::string& exePath, const std::string& documentPath);
  // Replaces the current document by the ZLD file at path; true when it was read.
  BOOL OpenDocument(const std::string& path);
  // The top-level reader: the container and the top-level record.
  virtual void Serialize(CArchive& ar);
  // The backdrop-picture block into m_pBackdropBits.
  BOOL ReadBackdropImage(CArchive& ar);

  // The window in the project's size and caption.
  BOOL OnInitDialog() override;
  // Closing the player ("Exit"), and a close request from outside (the close box, Escape).
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The second start of a single-instance project gives its file name and arguments to the
  // running instance; false when none took them.
  BOOL HandOverToRunningInstance(const std::string& exeFileName, const std::vector<std::string>& args);
  // From now on later starts of the project may hand over to this instance.
  void AcceptHandOvers();

  BYTE m_bDesktopMode = 0;
  int m_bChangeDisplayMode = 0;
  int m_bChangeModeAlways = 0;
  int m_nDisplayMode = 0;
  int m_nPriority = 1;
  int m_bNoBackground = 0;
  int m_bDragWindow = 1;
  int m_nBackdropPictureMode = 0;
  int m_bBackdrop = 0;
  int m_bBackdropFullScreen = 0;
  COLORREF m_crBackdrop = 0;
  std::vector<uint8_t> m_pBackdropBits;
  int m_cxBackdropPicture = 0;
  int m_cyBackdropPicture = 0;
  int m_bKiosk = 0;
  CPageManager m_pages;
  BYTE m_bOneInstance = 0;
  BYTE m_bLoading = 0;
  BYTE m_bNewWindow = 0;
  char m_szInstanceGuid[39] = {};
  int m_cxPage = 100;
  int m_cyPage = 100;
  std::string m_strTitle = "Untitled";
  std::string m_strCmdLineDocument;
  BYTE m_bQuiet = 0;
  BOOL m_bBorder = FALSE;
  BOOL m_bMinimizeBox = TRUE;
  BOOL m_bFlashQuiet = FALSE;
  int m_nPaletteAlternate = 0;
  std::string m_strAltDocument;
  std::string m_strAltPage;
  std::string m_strStartPage;
  BOOL m_bCaption = FALSE;
  BOOL m_bShaped = FALSE;
  int m_nAlwaysOnTop = 0;
  BOOL m_bRememberPosition = FALSE;
  std::string m_strProfileSection = "QEL";
  BOOL m_bNoPalette = TRUE;
  BYTE m_bLoadError = 0;
  CCmdLineArgs m_args;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd() override { return FALSE; }  // painting covers the whole client area

 private:
  void ReadDocument(CArchive& ar, int depth);
  // The hand-over of a later start: its executable's file name and command line as atoms.
  void OnActivateMessage(WPARAM fileNameAtom, LPARAM commandLineAtom);
  // Size and caption of the window from the document.
  void ApplyDocumentToWindow();
  void CloseDown();

  CInstanceMutex m_instanceMutex;
  void ReadTopLevelRecord(CArchive& ar);
};
