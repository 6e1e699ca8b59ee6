// What the interpreter sees of the main window: the interpreter's state, the variable store and
// the pages are the window's own members (it derives from this class), and the window's services
// are reached through the virtual calls. Command groups use the same view.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "document/page_manager.h"
#include "platform/clipboard.h"
#include "platform/drawing/gdi_types.h"
#include "platform/win_types.h"
#include "script/expr_evaluator.h"
#include "script/script.h"

class CPageInputHost;
class CWnd;

// The main window's timers that scripts start.
constexpr uintptr_t kPendingActionTimer = 0;  // ExitTimer, PageTimer
constexpr uintptr_t kScriptTimer = 4;         // ScriptTimer without a timer choice
constexpr uintptr_t kFirstScriptTimer = 1001;  // ScriptTimer TimerA ... Timer1000
constexpr uintptr_t kLastScriptTimer = 2000;
constexpr int kScriptTimerSlots = 1000;

// What timer 0 does when it fires.
constexpr int kPendingNothing = 0;
constexpr int kPendingClose = 2;
constexpr int kPendingPageAction = 3;

class CScriptWindow {
 public:
  explicit CScriptWindow(std::string embeddedFolder) : m_pages(std::move(embeddedFolder)) {}
  virtual ~CScriptWindow() = default;
  CScriptWindow(const CScriptWindow&) = delete;
  CScriptWindow& operator=(const CScriptWindow&) = delete;

  // The window itself, for timers and repaints; commands act on nothing once it is gone.
  virtual CWnd& ScriptWnd() = 0;
  // A message box with the application's caption; the ID of the button chosen.
  virtual int ScriptMessageBox(const std::string& text, UINT type) = 0;

  // Objects by the names scripts give; a string variable standing for an argument.
  virtual CPageObject* FindObjectByName(const std::string& name, bool evaluateIndex = true) = 0;
  virtual std::string ResolveArgument(const std::string& text) const = 0;

  // Every script run enters here (the nesting guard, then the walk).
  virtual BOOL RunScript(CScript& script) = 0;
  // Dispatches every pending message; false when the waiting script must stop.
  virtual BOOL PumpMessages() = 0;
  // Every running script stops at its next line and every wait ends.
  virtual void StopAllScripts() = 0;

  // Pages: code 0 first, 1 last, 2 previous, 3 next, -1 by name; x < 0 updates no hover state.
  virtual void GoToPage(UINT flags, int x, int y, int code, const std::string& name) = 0;
  // The current page's start script, at once or through timer 105; true when deferred.
  virtual BOOL StartPageScript(UINT delayMs) = 0;
  // After a page switch: the abort flag cleared, the page activated, its input fields published.
  virtual void RefreshPageState() = 0;
  // Closes the player, as "Exit" does.
  virtual void OnOK() = 0;
  // Shows or hides an object of a page; its start state stays.
  virtual void ShowObject(CPage& page, CPageObject& object, BOOL hide) = 0;
  // The window as the pages' editing operations want it (moving object windows along, dropping
  // what points to a deleted object); null when there is none.
  virtual CPageInputHost* PageInput() { return nullptr; }
  // The path macros of a text ("<SrcDir>" ...) replaced; unknown macros stay.
  virtual std::string ExpandPath(const std::string& text) { return text; }

  // What the commands for messages, files, dialogs and values reach; without a player they act on
  // nothing. The project's title (the caption of script messages) and its profile section.
  virtual std::string ProjectTitle() const { return ""; }
  virtual std::string ProfileSection() const { return ""; }
  // A file or folder of that name exists (names longer than 250 characters do not).
  virtual BOOL ScriptFileExists(const std::string& path) { return FALSE; }
  // Mode 0 open, 1 save, 2 the folder chooser; the choice goes to the file dialogs' variables.
  virtual void ShowFileDialog(const std::string& first, const std::string& second, int mode) {}
  // -1, 1 or 0 into the numeric variable: whether the last chosen path holds the text.
  virtual void TestLastFilePath(const std::string& text, const std::string& variable) {}
  // A text file's contents up to its first zero byte; "" when it cannot be read or is too large.
  virtual std::string ReadTextFile(const std::string& path) { return ""; }
  virtual BOOL InstallFont(const std::string& path) { return FALSE; }
  // The font dialog with screen fonts and effects, starting at font when initial is set; TRUE on
  // OK with the choice in font.
  virtual BOOL ChooseFont(LOGFONT& font, BOOL initial) { return FALSE; }
  // The song list's entry (counted from 1); false for a number outside the list.
  virtual bool GetSongListEntry(int number, std::string& entry) const { return false; }
  // The song list made anew from the matching files of a folder tree, its index 1, its variables
  // published.
  virtual void FillSongListFromFolder(const std::string& folder, const std::string& extensions) {}
  virtual CClipboard& ScriptClipboard() { return SystemClipboard(); }
  // The pop-up picture viewer shows a BMP or JPEG file, centred on the screen when asked; a file
  // that does not load leaves it as it was. Without a player nothing happens.
  virtual void ViewImage(const std::string& path, BOOL center) {}

  // What the commands on objects and pages reach; without a player they act on nothing.
  // The object leaves its page once the window handles the message posted now.
  virtual void DeleteObjectLater(CPageObject& object) {}
  // An Input's text selected and the keyboard given to the window's input-focus child.
  virtual void FocusInput(CPageObject& object) {}
  // The main window takes the keyboard focus.
  virtual void TakeKeyboardFocus() {}
  // The backdrop window behind the main window: its picture (an empty path removes it), its colour
  // and its picture mode (0 once at the top left, 1 tiled, 2 stretched), each repainted; FALSE
  // when there is no backdrop window.
  virtual BOOL LoadBackdropImage(const std::string& path) { return FALSE; }
  virtual BOOL SetBackdropColour(COLORREF colour) { return FALSE; }
  virtual BOOL SetBackdropPictureMode(int mode) { return FALSE; }

  // Ends every wait under way (page and document switches, StopAllScripts). A wait that began
  // before the latest abort ends, whatever the waits begun since have seen.
  void AbortWaits() { ++m_nWaitAborts; }
  // The same for every wait of the window, also those that are not the interpreter's.
  virtual void AbortAllWaits() { AbortWaits(); }
  uint64_t m_nWaitAborts = 0;

  int m_nScriptDepth = 0;
  CScript* m_pCurrentScript = nullptr;
  BYTE m_bScriptRunning = 0;
  BYTE m_bAbortScripts = 0;
  BYTE m_bBreak = 0;
  CExprEvaluator m_evaluator;
  std::string m_strTimerScript;
  std::vector<std::string> m_strTimerScripts = std::vector<std::string>(kScriptTimerSlots);
  int m_nPendingAction = kPendingNothing;
  std::string m_strPendingTarget;
  CPageManager m_pages;
};
