// The main window's share of the text input fields: their variables, the clipboard hot keys and
// the edit menu, the focus window.
#include "document/page.h"
#include "document/page_input_host.h"
#include "document/page_object.h"
#include "objects/edit_field.h"
#include "platform/decimal.h"
#include "platform/hot_keys.h"
#include "platform/keyboard_focus_window.h"
#include "platform/popup_menu.h"
#include "player/player_dlg.h"

namespace {

constexpr int kInputType = 22;

// Gives null for a null object, for another type and for a part of another class, so callers need
// only one test before they use the field.
CEditFieldPart* FieldOf(CPageObject* object) {
  if (!object || object->m_nType != kInputType) return nullptr;
  return dynamic_cast<CEditFieldPart*>(object->m_pEditField.get());
}

bool PageHolds(const CPage* page, const CPageObject* object) { return page && page->FindPosition(object) >= 0; }

}  // namespace

// The pressed object is kept as a plain pointer and may have been deleted since. It is therefore
// looked for on the master layer, the master page and every page first; FieldOf, which reads the
// object itself, is called only once a page is known to hold it.
CEditFieldPart* CPlayerDlg::LiveInputField() {
  CPageObject* object = m_pInputObject;
  if (!object) return nullptr;
  bool alive = PageHolds(m_pages.m_pMasterLayer.get(), object) || PageHolds(m_pages.m_pMasterPage.get(), object);
  for (const auto& page : m_pages.m_pPages) alive = alive || PageHolds(page.get(), object);
  return alive ? FieldOf(object) : nullptr;
}

void CPlayerDlg::OnInputFieldChanged(CPageObject* object) {
  CEditFieldPart* field = FieldOf(object);
  if (!field) return;
  field->SetOwner(&m_inputHost);
  UpdateWindow();
  const std::string text = field->GetText();
  // One change can feed two variables: m_strActionTarget names the one that gets the text as it
  // stands, and for m_nExtra3 of 1 or 2 m_strActionOptions names one that gets the number read
  // from it. An empty name skips its variable.
  if (!object->m_strActionTarget.empty()) m_evaluator.SetStringVariable(object->m_strActionTarget, text);
  if ((object->m_nExtra3 == 1 || object->m_nExtra3 == 2) && !object->m_strActionOptions.empty())
    m_evaluator.SetNumberVariable(object->m_strActionOptions, ReadDecimal(text));
}

void CPlayerDlg::SetHotKey(BOOL registerKey, CWnd* window, int id, UINT modifiers, UINT key) {
  if (registerKey) RegisterHotKey(window, id, modifiers, key);
  else UnregisterHotKey(window, id);
}

void CPlayerDlg::OnHotKey(int id) {
  // The ids are those of the edit menu, 1 for Copy, 2 for Paste and 3 for Cut, and reach
  // ClipboardCommand unchanged.
  if (id < 1 || id > 3) return;
  if (CEditFieldPart* field = LiveInputField()) field->ClipboardCommand(m_inputHost, id);
}

void CPlayerDlg::TrackInputMenu(POINT client) {
  CEditFieldPart* field = LiveInputField();
  if (!field) return;
  // Copy and Cut need a selection; a password field copies nothing.
  auto* engine = dynamic_cast<CEditField*>(field);
  // A field that is not a CEditField cannot be asked for its selection, so Copy and Cut are greyed
  // for it too.
  const UINT selection = engine && engine->HasSelection() && !engine->IsPassword() ? MF_STRING : MF_GRAYED;
  const std::vector<CMenuItem> menu = {{1, "&Copy", selection}, {3, "&Cut", selection}, {2, "&Paste", MF_STRING}};
  POINT screen = client;
  // The popup menu is placed in screen coordinates, while the press came in client coordinates.
  ClientToScreen(&screen);
  UINT command = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this);
  if (command == 0) return;
  // Messages are still handled while the menu is open, and one may delete the object, so the field
  // is looked up again and the earlier pointer is not used.
  if (CEditFieldPart* still = LiveInputField()) still->ClipboardCommand(m_inputHost, int(command));
}

BOOL CPlayerDlg::OnInputFieldRightPress(CPage& page, CPageObject& object, POINT point) {
  CEditFieldPart* field = FieldOf(&object);
  if (!field) return FALSE;
  const RECT r = field->GetRect();
  // The right and bottom edges lie outside: a field from 10 to 50 takes x 10 to 49.
  if (point.x < r.left || point.x >= r.right || point.y < r.top || point.y >= r.bottom) return FALSE;
  // Set before the menu opens, because TrackInputMenu finds its field through this pointer.
  m_pInputObject = &object;
  // One field has the focus: the one pressed before gives it up, as a left press makes it.
  if (CEditFieldPart* before = FieldOf(page.m_pFocusInput); before && before != field) before->KillFocus(m_inputHost);
  field->OnLButtonDown(m_inputHost, point.x, point.y, TRUE);  // a selection stays for the menu
  UpdateWindow();
  page.m_pFocusInput = &object;
  TrackInputMenu(point);
  if (CEditFieldPart* still = LiveInputField()) still->EndTracking();  // the press was no drag
  return TRUE;
}

void CPlayerDlg::OnInputFieldDoubleClick(CPageObject& object) {
  CEditFieldPart* field = FieldOf(&object);
  if (!field) return;
  field->SelectAll(m_inputHost);
  SetFocus(m_wndInputFocus);
}

void CPlayerDlg::CreateInputFocusWindow() { m_wndInputFocus.Create(this, &m_inputHost); }

namespace {

// The virtual key of Delete is the character code of ".", which is how the key reaches here.
constexpr UINT kBackspace = 8, kDelete = 0x2E;

}  // namespace

BYTE CPlayerDlg::OnInputChar(UINT ch, BOOL commit) {
  m_wndBubble.Hide();
  CPage* page = m_pages.GetCurrentPage();
  if (!page) return 0;
  BYTE edit = 0;
  CPageObject* object = page->SendKeyToInput(&edit, PageInput(), ch, !commit);
  // Other keys update the variables only when they are committed. Backspace and Delete change the
  // text without a commit, so they are let through here as well.
  if (object && (commit || ch == kBackspace || ch == kDelete)) {
    OnInputFieldChanged(object);
    UpdateWindow();
  }
  return edit;
}

void CPlayerDlg::EndTextInput() {
  if (CPage* page = m_pages.GetCurrentPage()) page->KillInputFocus(PageInput());
}

BOOL CPlayerDlg::FocusNextInput() {
  CPage* page = m_pages.GetCurrentPage();
  if (!page || !page->FocusNextInput(PageInput())) return FALSE;
  // The keyboard focus moves only when the page has found a field to go to; otherwise it stays
  // where it was.
  SetFocus(m_wndInputFocus);
  return TRUE;
}
