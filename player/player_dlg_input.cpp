// The main window's mouse and keys: presses and releases on objects with their built-in actions,
// picture and window drags, hovering, and key objects.
#include "document/object_parts.h"
#include "document/page_object_types.h"
#include "platform/key_state.h"
#include "platform/keyboard_focus_window.h"
#include "player/key_names.h"
#include "player/main_window_modules.h"
#include "player/player_dlg.h"
#include "script/script_text.h"

namespace {

// The plug-in's mouse capture levels: buttons from 1, moves from 2.
constexpr int kPluginButtons = 1;
// Levels build on each other: PluginTaking compares with >=, so a plug-in that reports 2 gets
// presses and releases as well as moves.
constexpr int kPluginMoves = 2;

// The built-in actions a release reports.
constexpr int kActionOpenDocument = 5;
constexpr int kActionClose = 6;
constexpr int kActionFirstPage = 7;
constexpr int kActionLastPage = 8;
constexpr int kActionNextPage = 9;
constexpr int kActionPreviousPage = 10;
constexpr int kActionPageByName = 11;
constexpr int kActionMinimize = 12;

// The name is stamped on at each run, so the script runs under the name its object has at that
// moment.
void RunObjectScript(CPlayerDlg& dlg, CPageObject& object, CScript& script) {
  script.m_strName = object.m_strName;
  dlg.RunScript(script);
}

// The plug-in of a PlugIn object that takes the mouse at that level, else null.
CPluginPart* PluginTaking(CPageObject* object, int level) {
  // A null object is accepted, so callers such as OnRButtonUp can hand over a failed lookup
  // unchecked.
  if (!object || object->m_nType != OBJ_PLUGIN || !object->m_pPlugin) return nullptr;
  return object->m_pPlugin->GetCaptureMouse() >= level ? object->m_pPlugin.get() : nullptr;
}

// A plug-in's points are relative to its object's top-left corner.
POINT RelativeTo(const CPageObject& object, POINT point) {
  // For an object whose left is 100 and top is 50, the window point (130, 60) becomes (30, 10).
  return {point.x - object.m_rect.left, point.y - object.m_rect.top};
}

// The cell of a Matrix under the point, in "MXCOL" and "MXROW".
void PublishMatrixCell(CPlayerDlg& dlg, const CPageObject& matrix, POINT point) {
  const POINT cell = matrix.MatrixCellFromPoint(point.x, point.y);
  dlg.m_evaluator.SetNumberVariable("MXCOL", cell.x);
  dlg.m_evaluator.SetNumberVariable("MXROW", cell.y);
}

}  // namespace

// Without modules no object is found, and HandleButtonDown then treats the press as one on empty
// ground, which may start a window drag.
void CPlayerDlg::OnLButtonDown(UINT flags, POINT point) {
  CPageObject* object = m_pModules ? m_pModules->HitTest(point) : nullptr;
  HandleButtonDown(flags, point, object);
}

void CPlayerDlg::OnLButtonDblClk(UINT flags, POINT point) {
  CPageObject* object = m_pModules ? m_pModules->HitTest(point) : nullptr;
  // Only a text field gives the double click a meaning of its own. For everything else the second
  // press counts as an ordinary one, so two fast clicks on a button run its actions twice.
  if (object && object->m_nType == OBJ_INPUT && object->m_pEditField) {
    OnInputFieldDoubleClick(*object);
    return;
  }
  HandleButtonDown(flags, point, object);
}

void CPlayerDlg::HandleButtonDown(UINT, POINT point, CPageObject* object) {
  m_wndBubble.Cancel();
  // The release, the picture drag and the text field commands all go back to this object. A press
  // on empty ground stores null, so no later release can count.
  m_pInputObject = object;
  m_ptPress = point;
  if (object && object->m_nType == OBJ_BITMAP && object->m_bDragScroll && object->CanDragScroll()) {
    SetCapture();
    // The press goes on from here, so a picture that is dragged still runs its mouse-down script.
    // The drag needs both the press point and the scroll position at the press, because
    // OnMouseMove works out each position from them.
    m_bScrollDrag = 1;
    m_ptScrollOrigin = {object->m_nScrollX, object->m_nScrollY};
  }
  if (!object && !m_bCaption && m_bDragWindow && m_nFullScreenVideos == 0) {
    // The window moves under the pointer during this drag, so client coordinates would shift along
    // with it. The press point is therefore replaced by one in screen coordinates, which
    // OnMouseMove compares with the cursor's screen position.
    m_ptPress = GetCursorPos();
    RECT window;
    GetWindowRect(&window);
    m_ptWindowOrigin = {window.left, window.top};
    m_bWindowDrag = 1;
    SetCapture();
    // A press that starts a window drag leaves the focus and the cursor alone, and OnLButtonUp
    // returns early for it in the same way.
    return;
  }
  m_bHandCursor = FALSE;
  // Keys then reach the focused text field, or go on to the key objects.
  if (m_wndInputFocus.IsWindow()) SetFocus(m_wndInputFocus);
  if (object) {
    if (object->m_bTextDrag) m_bHandCursor = TRUE;
    if (object->m_nType == OBJ_TEXT_BUTTON || object->m_nType == OBJ_IMAGE_BUTTON) {
      // With the capture the window also gets a release that happens outside it; OnLButtonUp gives
      // the capture back and clears the flag.
      m_bButtonPressed = 1;
      SetCapture();
    }
    // The cell is published before the mouse-down script runs at the end, so that script can read
    // the cell that was pressed.
    if (object->m_nType == OBJ_MATRIX) PublishMatrixCell(*this, *object, point);
    if (CPluginPart* plugin = PluginTaking(object, kPluginButtons)) {
      const POINT at = RelativeTo(*object, point);
      plugin->MouseDown(at.x, at.y);
      InvalidateRect(&object->m_rect, TRUE);
    }
  }
  UpdateCursor();
  // The script comes last: nothing after it in this method uses the object again.
  if (object) RunObjectScript(*this, *object, object->m_scriptMouseDown);
}

// The drags are ended first. A picture drag then continues as a normal release and can still run
// the object's click script, while a window drag ends the handling here.
void CPlayerDlg::OnLButtonUp(UINT flags, POINT point) {
  if (m_bScrollDrag) {
    ReleaseCapture();
    m_bScrollDrag = 0;
  }
  if (m_bWindowDrag) {
    ReleaseCapture();
    m_bWindowDrag = 0;
    return;
  }
  m_wndBubble.Cancel();
  if (m_bButtonPressed) {
    ReleaseCapture();
    m_bButtonPressed = 0;
  }
  // Every page hears of the release; the first that answers with the pressed object counts.
  CPageObject* counted = nullptr;
  // This stays 0 unless a release counts, so the switch below reaches its default branch and does
  // nothing when the button goes up on another object than it went down on.
  int action = 0;
  std::string parameter;
  for (CPage* page : m_pages.HitOrder()) {
    // Each page fills its own code and text; they are copied out only for the page that counts, so
    // a page asked later cannot overwrite the result.
    int code = 0;
    std::string text;
    CPageObject* released = m_pModules ? m_pModules->ReleaseOn(*page, point, code, text) : nullptr;
    if (!counted && released && released == m_pInputObject) {
      counted = released;
      action = code;
      parameter = text;
    }
  }
  if (counted && m_nPendingAction == kPendingPageAction && m_strPendingTarget == "IF_IDLE") {
    // A click that counts shows that someone is there, so a page action waiting for "IF_IDLE" is
    // dropped. Pending actions with another target keep their timer.
    KillTimer(kPendingActionTimer);
    m_nPendingAction = kPendingNothing;
  }
  m_bHandCursor = FALSE;
  UpdateCursor();
  switch (action) {
    case kActionOpenDocument:
      if (counted) OpenDocumentOfObject(*counted, parameter);
      break;
    case kActionClose: OnOK(); break;
    // The fourth argument selects the page: 0 is the first, 1 the last, 2 the previous, 3 the
    // next, and -1 means the page named in the last argument.
    case kActionFirstPage: GoToPage(flags, point.x, point.y, 0, ""); break;
    case kActionLastPage: GoToPage(flags, point.x, point.y, 1, ""); break;
    case kActionNextPage: GoToPage(flags, point.x, point.y, 3, ""); break;
    case kActionPreviousPage: GoToPage(flags, point.x, point.y, 2, ""); break;
    case kActionPageByName: GoToPage(flags, point.x, point.y, -1, parameter); break;
    case kActionMinimize: SendMessage(WM_SYSCOMMAND, SC_MINIMIZE); break;
    default:
      if (!counted) break;
      if (counted->m_nType == OBJ_MATRIX) PublishMatrixCell(*this, *counted, point);
      if (CPluginPart* plugin = PluginTaking(counted, kPluginButtons)) {
        const POINT at = RelativeTo(*counted, point);
        plugin->MouseUp(at.x, at.y);
        InvalidateRect(&counted->m_rect, TRUE);
      }
      // The click script runs only in this default branch, so an object whose release reports one
      // of the codes 5 to 12 performs that action in place of its script.
      RunObjectScript(*this, *counted, counted->m_scriptClick);
      break;
  }
}

void CPlayerDlg::OnRButtonDown(UINT, POINT point) {
  CPage* page = m_pages.GetCurrentPage();
  // The right button asks the current page directly, not the modules' HitTest that the left button
  // uses.
  CPageObject* object = page ? page->ObjectFromPoint(point.x, point.y, 0) : nullptr;
  if (!object) return;
  if (CPluginPart* plugin = PluginTaking(object, kPluginButtons)) {
    const POINT at = RelativeTo(*object, point);
    plugin->RMouseDown(at.x, at.y);
    InvalidateRect(&object->m_rect, TRUE);
  }
  if (object->m_nType == OBJ_INPUT) OnInputFieldRightPress(*page, *object, point);
}

void CPlayerDlg::OnRButtonUp(UINT, POINT point) {
  CPage* page = m_pages.GetCurrentPage();
  CPageObject* object = page ? page->ObjectFromPoint(point.x, point.y, 0) : nullptr;
  if (CPluginPart* plugin = PluginTaking(object, kPluginButtons)) {
    const POINT at = RelativeTo(*object, point);
    plugin->RMouseUp(at.x, at.y);
    InvalidateRect(&object->m_rect, TRUE);
  }
}

void CPlayerDlg::OpenDocumentOfObject(CPageObject& object, const std::string& parameter) {
  if (parameter.empty()) return;
  const std::string path = ExpandPath(parameter);
  const std::string& options = object.m_strActionOptions;
  // The page to show is whatever follows the first comma, without leading blanks: "x, Intro" gives
  // "Intro". Without a comma the whole text is the page name.
  const size_t comma = options.find(',');
  m_strPendingPage = TrimScriptTextLeft(comma == std::string::npos ? options : options.substr(comma + 1));
  if (CPage* page = m_pages.GetCurrentPage()) {
    page->m_scriptClose.m_strName = page->m_strName;
    // The close script has to run before OpenDocument, which removes all pages. For the same
    // reason the page name was taken from the object beforehand.
    RunScript(page->m_scriptClose);
  }
  if (OpenDocument(path)) ShowOpenedDocument();
  // Cleared whether or not the document opened, so that a later opening does not jump to this
  // page.
  m_strPendingPage.clear();
}

void CPlayerDlg::ShowOpenedDocument() {
  // The page is chosen before the plug-ins are set up, the window is fitted and the start script
  // is scheduled, so those steps work with the page that will be shown.
  if (!m_strPendingPage.empty()) m_pages.GoToPageByName(m_strPendingPage, true);
  if (m_pModules) m_pModules->InitPlugins();
  KillScriptTimers();
  m_nPendingAction = kPendingNothing;
  ApplyDocumentToWindow();
  RefreshPageState();
  Invalidate(TRUE);
  StartPageScript(1);
}

void CPlayerDlg::KillScriptTimers() {
  KillTimer(kPendingActionTimer);
  KillTimer(kScriptTimer);
  for (uintptr_t id = kFirstScriptTimer; id <= kLastScriptTimer; ++id) KillTimer(id);
}

void CPlayerDlg::OnMouseMove(UINT flags, POINT point) {
  if (m_bScrollDrag && m_pInputObject) {
    // Each position is reckoned from the press, not from the last move, so skipped moves add no
    // error. With a scroll origin of 40, a press at x 100 and the pointer now at 130, the picture
    // goes to 70.
    m_pInputObject->ScrollImageTo(m_ptScrollOrigin.x + point.x - m_ptPress.x, m_ptScrollOrigin.y + point.y - m_ptPress.y);
    Invalidate(TRUE);
    return;
  }
  if (m_bWindowDrag) {
    // Both points are in screen coordinates: a window at x 200, pressed at 500 with the cursor now
    // at 520, moves to 220.
    const POINT cursor = GetCursorPos();
    SetWindowPos(nullptr, m_ptWindowOrigin.x + cursor.x - m_ptPress.x, m_ptWindowOrigin.y + cursor.y - m_ptPress.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    return;
  }
  m_wndBubble.CheckPointer(point.x, point.y);
  CPageObject* object = m_pModules ? m_pModules->HoverTest(flags, point) : nullptr;
  if (!object) {
    m_wndBubble.Cancel();
    return;
  }
  if (object->m_bTip && !object->m_strTip.empty()) m_wndBubble.Track(point.x, point.y, object->m_strTip);
  if (CPluginPart* plugin = PluginTaking(object, kPluginMoves)) {
    const POINT at = RelativeTo(*object, point);
    plugin->MouseMove(at.x, at.y);
    InvalidateRect(&object->m_rect, TRUE);
  }
}

BOOL CPlayerDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) {
    // The result is not used: even a key that ran an object's script goes on to the window it was
    // meant for.
    DispatchKey(static_cast<int>(msg->wParam), 0);
    // Tab and Enter are the page's, not the dialog manager's.
    if (msg->wParam == VK_TAB || msg->wParam == VK_RETURN) return FALSE;
  }
  return CDialog::PreTranslateMessage(msg);
}

BOOL CPlayerDlg::DispatchKey(int keyCode, int value) {
  const std::string name = DispatchedKeyName(keyCode);
  CPage* page = m_pages.GetCurrentPage();
  if (!page || !m_pModules) return FALSE;
  // The first two of Shift, Ctrl and Alt that are held.
  int modifiers[2] = {0, 0};
  int held = 0;
  // The high bit of GetKeyState tells that the key is down. The order is fixed, so Ctrl and Alt
  // give {VK_CONTROL, VK_MENU} whichever went down first; with all three held, Alt is left out.
  for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
    if (held < 2 && (GetKeyState(key) & 0x8000)) modifiers[held++] = key;
  CPageObject* found = nullptr;
  if (CPage* layer = m_pages.m_pMasterLayer.get())
    found = m_pModules->FindKeyObject(*layer, name, keyCode, modifiers[0], modifiers[1], value);
  // The current page is asked second and overrides the master layer, so a page can give a key its
  // own meaning.
  if (CPageObject* own = m_pModules->FindKeyObject(*page, name, keyCode, modifiers[0], modifiers[1], value)) found = own;
  if (!found) return FALSE;
  RunObjectScript(*this, *found, found->m_scriptClick);
  return TRUE;
}
