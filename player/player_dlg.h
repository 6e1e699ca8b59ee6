// The player's main window: it owns the document's pages and shows them; it reads the top-level
// record of the document itself.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/page_manager.h"
#include "imaging/img_rgb_buffer.h"
#include "objects/bubble.h"
#include "objects/input_focus_wnd.h"
#include "platform/dialog.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/drawing/region.h"
#include "platform/kiosk_mode.h"
#include "platform/single_instance.h"
#include "platform/win_types.h"
#include "player/cmd_line_args.h"
#include "player/input_field_host.h"
#include "player/main_window_page_host.h"
#include "player/window_pos_request.h"
#include "script/interpreter/script_window.h"

class CArchive;
class CBackdrop;
class CCpuInfo;
class CBackdropWindow;
class CDC;
class CMainWindowModules;
class CPageDisplayHost;
class CPageInputHost;
class CTransitionWnd;
class CViewImageDlg;

// The private messages: a link of the web browser object, an object to delete, a global atom to
// delete, the deferred window placement.
constexpr UINT WM_LINK_COMMAND = 0x8C5;
// lParam: the number of a deletion that DeleteObject left pending (0 is no deletion).
constexpr UINT WM_DELETE_OBJECT = 0x8C6;
constexpr UINT WM_DELETE_ATOM = 0x8C9;
constexpr UINT WM_APPLY_WINDOW_POS = 0x914;
// Opens m_strPendingDocument once no script runs.
constexpr uintptr_t kPendingDocumentTimer = 999;

// Set by a page switch, a stop of all scripts or a document switch: scripts that wait end.
extern bool g_bWaitAborted;
// What taking the instance lock of the document's GUID reported: ERROR_ALREADY_EXISTS when another
// instance of the project runs.
extern DWORD g_dwMutexError;
// The command line of the latest hand-over, kept until its document has been opened.
extern WORD g_atomPendingCmdLine;

// The interpreter's state, the variable store and the pages are the members of CScriptWindow.
class CPlayerDlg : public CDialog, public CScriptWindow {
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

  // The window set-up: display mode, styles, size, Z order, position, shape, start page,
  // priority, cursors, page activation, kiosk and desktop modes, the first start script.
  BOOL OnInitDialog() override;
  // Closing the player ("Exit", the pending close, the close action of objects).
  void OnOK() override;
  // A close request from outside (the close box, Escape): the master layer's "CBK_EXIT" object
  // runs its click script instead, when there is one.
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The page composed off screen and copied into dc in one block.
  void DrawPage(CDC& dc);
  // The window region from the page manager's shape mask or polygon.
  void UpdateWindowShape();
  // The alternate document or page of 256-colour displays.
  void ApplyAlternatesForPalette();
  // The document's cursor files "CURSOR_1.CUR" to "CURSOR_5.CUR" into cursor slots 12 to 16.
  void LoadCustomCursors();
  // The window's cursor: the hand while m_bHandCursor is set, else the current page's cursor
  // number when its slot is loaded, else the standard arrow. Called whenever either changes.
  void UpdateCursor();
  // The backdrop window's picture from a JPEG or BMP file; an empty path removes it. FALSE
  // without a backdrop window.
  BOOL LoadBackdropImage(const std::string& path) override;

  // The one lookup of objects by name for scripts and system variables: "Btn[i]" names Btn3 when
  // i is 3 (an index of a variable or a number, truncated), then "Master Layer::" and "Master
  // Page::" names, "CBK_" names on the master layer, the master page and the current page,
  // "page::object" ignoring case, else the current page. evaluateIndex false keeps brackets as
  // written.
  CPageObject* FindObjectByName(const std::string& name, bool evaluateIndex = true) override;
  // A text holding "$" after its first character that, trimmed, names a string variable becomes
  // that variable's text; anything else comes back as it was.
  std::string ResolveArgument(const std::string& text) const override;

  // The song list from a list file of the type ("M3L", "M3U", "PLS", "TXT"; else by extension).
  void LoadSongList(const std::string& path, const std::string& type);
  // Appends the files of a folder tree whose extension is in the list ("mp3,wav"; "", "*" and
  // "*.*" take all), depth first in name order; messages are handled after each file.
  void AddFolderToSongList(const std::string& folder, const std::string& extensions);
  // Mode 0 open dialog, 1 save dialog (filter, default extension and name), 2 and above the folder
  // chooser (title, root); the choice goes to "OpenFile$", "CBK_OpenFile", "CBK_OpenDir", the
  // "<File>" value and the objects "CBK_OpenFile" and "CBK_OpenDir".
  void ShowFileDialog(const std::string& first, const std::string& second, int mode) override;
  // -1 before any file was chosen, else 1 when the last chosen path holds the text (letter case
  // ignored), 0 when not; into the numeric variable.
  void TestLastFilePath(const std::string& text, const std::string& variable) override;
  // A font file for the player's text until the document is replaced or the window closes.
  BOOL InstallFont(const std::string& path) override;
  void RemoveInstalledFonts();
  // The text of a file up to its first zero byte; "" when it cannot be read or is too large.
  std::string ReadTextFile(const std::string& path) override;

  // The processor, identified and its clock measured once, at the first question.
  const CCpuInfo& GetCpuInfo();
  // Whether the project shows minimised: its backdrop window's state when it has one, else the
  // main window's.
  bool IsProjectMinimized() const;

  // Through the installed modules; without them no script runs (FALSE).
  BOOL RunScript(CScript& script) override;
  // The path macros of a text, through the installed modules; without them the text as it is.
  std::string ExpandPath(const std::string& text) override;
  // Every running script stops at its next line and every wait ends.
  void StopAllScripts() override;
  // Every wait under way ends (g_bWaitAborted); page and document switches and StopAllScripts.
  void AbortAllWaits() override;

  // What scripts reach of the window (script/interpreter/script_window.h).
  CWnd& ScriptWnd() override { return *this; }
  int ScriptMessageBox(const std::string& text, UINT type) override;
  // The nested pump of waiting scripts: every pending message is handled; false when a quit
  // message came or a wait was aborted meanwhile.
  BOOL PumpMessages() override;
  void GoToPage(UINT flags, int x, int y, int code, const std::string& name) override;
  BOOL StartPageScript(UINT delayMs) override;
  void RefreshPageState() override;
  void ShowObject(CPage& page, CPageObject& object, BOOL hide) override;
  // The script commands' services (player_dlg_script_services.cpp).
  std::string ProjectTitle() const override { return m_strTitle; }
  std::string ProfileSection() const override { return m_strProfileSection; }
  BOOL ScriptFileExists(const std::string& path) override;
  BOOL ChooseFont(LOGFONT& font, BOOL initial) override;
  bool GetSongListEntry(int number, std::string& entry) const override;
  void FillSongListFromFolder(const std::string& folder, const std::string& extensions) override;
  // What the object and page commands ask of the window (player_dlg_object_commands.cpp).
  void DeleteObjectLater(CPageObject& object) override;
  void FocusInput(CPageObject& object) override;
  void TakeKeyboardFocus() override;
  BOOL SetBackdropColour(COLORREF colour) override;
  BOOL SetBackdropPictureMode(int mode) override;
  // The viewer is made on first use and kept until the window goes (player_dlg_image_viewer.cpp).
  void ViewImage(const std::string& path, BOOL center) override;

  // Input (player_dlg_input.cpp): presses, releases and moves in client coordinates with the MK_
  // flags; every key-down first goes to the key objects. DispatchKey is true when a key script ran.
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnLButtonDown(UINT flags, POINT point) override;
  void OnLButtonDblClk(UINT flags, POINT point);
  void OnLButtonUp(UINT flags, POINT point);
  void OnMouseMove(UINT flags, POINT point);
  // The right button: a PlugIn that takes buttons hears of it; a press on a text input field
  // opens its edit menu.
  void OnRButtonDown(UINT flags, POINT point);
  void OnRButtonUp(UINT flags, POINT point);
  void HandleButtonDown(UINT flags, POINT point, CPageObject* object);
  BOOL DispatchKey(int keyCode, int value);
  // A "page:" or "script:" link left in CPlayerApp::m_strPendingLink.
  void OnLinkCommand();
  // The deletion of that number: the object leaves the page that holds it, repainted where it was.
  void OnDeleteObject(LPARAM number);
  // Notifications of video and page objects: 2 hide, 3 next page, 5 to 8 the object's scripts.
  void FireObjectEvent(int kind, CPageObject& object);
  void SetModules(CMainWindowModules* modules) { m_pModules = modules; }
  CMainWindowModules* Modules() const { return m_pModules; }
  // The window as its pages see it; null without modules.
  CPageDisplayHost* PageDisplay();
  CPageInputHost* PageInput() override;

  // System variables (player_dlg_system_variables.cpp): the song list's, the video's name and
  // length or position (blank shows 25 blanks for the texts), and the last error of a video.
  void UpdateSongListVariables();
  void UpdateVideoInfoVariables(CPageObject* video, BOOL blank);
  void UpdateVideoTimeVariables(CPageObject* video, BOOL blank);
  void ReportError(int code);

  // The page as the window shows it on the printer chosen, percent of the page's width wide: the
  // whole page when the rectangle is all zero, else that part of it (client coordinates).
  void PrintPage(int percent, int left, int top, int right, int bottom);
  // The page drawn as the window shows it, into m_pPrintImage.
  void CaptureClient();

  // The main window's share of the text input fields (player_dlg_input_field.cpp). A change made
  // through the clipboard, or a committed character, publishes the field's text into its string
  // variable and, for the integer and number fields, its value into its numeric variable.
  void OnInputFieldChanged(CPageObject* object);
  void SetHotKey(BOOL registerKey, CWnd* window, int id, UINT modifiers, UINT key);
  // WM_HOTKEY 1, 2, 3: copy, paste, cut on the field of m_pInputObject while that object exists.
  void OnHotKey(int id);
  // The edit menu ("&Copy", "&Cut", "&Paste") at a point of the client area for m_pInputObject's
  // field; Copy and Cut are greyed without a selection and in password fields.
  void TrackInputMenu(POINT client);
  // A right press at a point of the client area on an Input of the page: inside its field, the
  // caret goes there, the field takes the page's input focus and the edit menu is tracked (TRUE).
  BOOL OnInputFieldRightPress(CPage& page, CPageObject& object, POINT point);
  // A double click on an Input selects its whole text and gives the keyboard to the focus window.
  void OnInputFieldDoubleClick(CPageObject& object);
  BOOL FocusNextInput();
  void EndTextInput();
  BYTE OnInputChar(UINT ch, BOOL commit);
  // The field of m_pInputObject when that object still belongs to the document, else null.
  CEditFieldPart* LiveInputField();
  // The focus window, made during the set-up.
  void CreateInputFocusWindow();
  CInputFieldHost m_inputHost{*this};
  CInputFocusWnd m_wndInputFocus;

  // Speech: the engine starts once (with a wait window), or speech is off for the rest of the run;
  // a text is spoken through it when it exists.
  void InitTts();
  void SpeakText(const std::string& text);
  BOOL IsTtsEngineInstalled();

  // The second start of a single-instance project gives its file name and arguments to the
  // running instance; false when none took them.
  BOOL HandOverToRunningInstance(const std::string& exeFileName, const std::vector<std::string>& args);
  // From now on later starts of the project may hand over to this instance.
  void AcceptHandOvers();

  BYTE m_bDesktopMode = 0;
  int m_bChangeDisplayMode = 0;
  int m_bChangeModeAlways = 0;
  int m_bDisplayModeChanged = 0;
  int m_nDisplayMode = 0;
  int m_nPriority = 1;
  POINT m_ptScrollOrigin = {0, 0};
  POINT m_ptPress = {0, 0};
  BYTE m_bScrollDrag = 0;
  BYTE m_bWindowDrag = 0;
  CPageObject* m_pInputObject = nullptr;
  POINT m_ptWindowOrigin = {0, 0};
  int m_bButtonPressed = 0;
  RECT m_rcClient = {0, 0, 0, 0};
  CViewImageDlg* m_pImageViewer = nullptr;
  CTransitionWnd* m_pTransitionWnd = nullptr;
  int m_nTransitionType = 0;
  int m_nTransitionDuration = 0;
  BOOL m_bComInitialized = FALSE;
  BOOL m_bTtsEnabled = TRUE;
  std::vector<std::string> m_astrInstalledFonts;
  CRgbBuffer m_pPrintImage;  // only during one print job
  int m_bNoBackground = 0;
  int m_cxScreen = 0;
  int m_cyScreen = 0;
  int m_bDragWindow = 1;
  int m_nBackdropPictureMode = 0;
  int m_bBackdrop = 0;
  int m_bBackdropFullScreen = 0;
  COLORREF m_crBackdrop = 0;
  std::vector<uint8_t> m_pBackdropBits;
  int m_cxBackdropPicture = 0;
  int m_cyBackdropPicture = 0;
  int m_bKiosk = 0;
  CBackdropWindow* m_pBackdropWnd = nullptr;
  BYTE m_bOneInstance = 0;
  BYTE m_bLoading = 0;
  BYTE m_bNewWindow = 0;
  char m_szInstanceGuid[39] = {};
  int m_cxPage = 100;
  int m_cyPage = 100;
  std::string m_strTitle = "Untitled";
  std::string m_strCmdLineDocument;
  BYTE m_bQuiet = 0;
  BOOL m_bHandCursor = FALSE;
  CPageObject* m_pVideoObject = nullptr;
  int m_nFullScreenVideos = 0;
  BOOL m_bBorder = FALSE;
  BOOL m_bMinimizeBox = TRUE;
  BOOL m_bFlashQuiet = FALSE;
  int m_nPaletteAlternate = 0;
  std::string m_strAltDocument;
  std::string m_strAltPage;
  std::string m_strStartPage;
  BOOL m_bCaption = FALSE;
  BOOL m_bShaped = FALSE;
  CRgn m_rgnWindow;
  int m_nAlwaysOnTop = 0;
  BOOL m_bRememberPosition = FALSE;
  std::string m_strProfileSection = "QEL";
  BOOL m_bNoPalette = TRUE;
  BYTE m_bLoadError = 0;
  std::string m_strPendingDocument;
  std::string m_strPendingPage;
  std::vector<std::string> m_songList;
  int m_nSongListIndex = 0;
  CBubble m_wndBubble;
  std::unique_ptr<CCpuInfo> m_cpuInfo;
  CCmdLineArgs m_args;
  std::unique_ptr<CWindowPosRequest> m_pPendingWindowPos;
  std::string m_strAppFileName;

 protected:
  void OnTimer(uintptr_t id) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd() override { return FALSE; }  // painting covers the whole client area
  void OnMove(int x, int y) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // bytesLeft: what the packed documents inside it may still take together.
  void ReadDocument(CArchive& ar, int depth, uint64_t bytesLeft);
  // The messages of player_dlg_messages.cpp; false for the others.
  bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The open-document action of a released object, and what follows every document switch.
  void OpenDocumentOfObject(CPageObject& object, const std::string& parameter);
  void ShowOpenedDocument();
  // Timers 0, 4 and 1001 to 2000.
  void KillScriptTimers();
  // The steps of OnTimer; false when the id is finished and goes to no page.
  bool StepGif(uintptr_t id);
  bool RunTimerScript(uintptr_t id);
  bool PerformPendingAction();
  void OpenPendingDocument();
  void HandTimerToPages(uintptr_t id);
  // The hand-over of a later start: its executable's file name and command line as atoms.
  void OnActivateMessage(WPARAM fileNameAtom, LPARAM commandLineAtom);
  // Size and caption of the window from the document.
  void ApplyDocumentToWindow();
  // What every way of closing does before the dialog ends.
  void CloseDown();
  // Step by step, in the order of the set-up.
  void ChangeDisplayMode();
  void RestoreDisplayMode();
  // The window in the page size (with its frame when it has a caption) at that place of the Z order.
  void SizeToPage(const CWnd* insertAfter, UINT flags);
  void PlaceWindow();
  void ApplyPriority();
  void StartKioskMode();
  void EndKioskMode();

  // The window at (x, y) now, or at (0, 0) once the modal loop runs.
  void MoveWindowTo(int x, int y);
  void ApplyPendingWindowPos();
  // An object of that name shows the text; its rectangle is repainted, and so is its new one when
  // the text gives it another.
  void ShowTextInObject(const std::string& objectName, const std::string& text);
  // The scan of one folder; false once the window has closed while messages were handled.
  bool ScanFolder(const std::string& folder, const std::string& extensions,
                  std::vector<std::pair<uint64_t, uint64_t>>& path);
  // The page colour, and the background picture of the page that shows it, while no module
  // draws the pages.
  void DrawPageBackground(CDC& dc);

  CMainWindowModules* m_pModules = nullptr;
  // DrawPage's composing bitmap, kept while the painted size and format stay the same.
  CBitmap m_composeBitmap;
  // Deletions posted and not yet handled, by their numbers; a document switch drops them.
  std::map<LPARAM, CPageObject*> m_pendingDeletions;
  LPARAM m_nLastDeletion = 0;
  CMainWindowPageHost m_pageHost{*this};
  // The screen saver and the keyboard while kiosk mode is on; given back on every way out.
  CKioskMode m_kiosk;

  CInstanceMutex m_instanceMutex;
  void ReadTopLevelRecord(CArchive& ar);
  // The backdrop window the document asks for, made once, with the document's colour, picture
  // mode and picture (read here when the document has one).
  void ShowBackdrop(CArchive& ar, BOOL withPicture);
  std::unique_ptr<CBackdrop> m_backdrop;
};
