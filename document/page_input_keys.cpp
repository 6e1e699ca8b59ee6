// The keyboard on a page: the focus of text input fields and the Script objects bound to keys.
#include "document/object_parts.h"
#include "document/page.h"
#include "document/page_input_host.h"
#include "document/page_object_types.h"

// The first visible Input in list order whose field has the focus takes the key. It is returned
// even when main is null and nothing was delivered. *edit is handed only to OnKeyDown, so it stays
// 0 for characters.
CPageObject* CPage::SendKeyToInput(BYTE* edit, CPageInputHost* main, UINT key, BOOL keyDown) {
  *edit = 0;
  for (const auto& o : m_objects) {
    if (o->m_nType != OBJ_INPUT || o->m_bHidden || !o->m_pEditField || !o->m_pEditField->IsFocused()) continue;
    if (main) {
      if (keyDown)
        o->m_pEditField->OnKeyDown(edit, main->EditFieldHost(), key);
      else
        o->m_pEditField->OnChar(main->EditFieldHost(), key);
    }
    return o.get();
  }
  return nullptr;
}

void CPage::KillInputFocus(CPageInputHost* main) {
  if (!main) return;
  for (const auto& o : m_objects)
    if (o->m_nType == OBJ_INPUT && o->m_pEditField && o->m_pEditField->IsFocused())
      o->m_pEditField->KillFocus(main->EditFieldHost());
}

CPageObject* CPage::FocusNextInput(CPageInputHost* main) {
  CPageObject* first = nullptr;
  CPageObject* next = nullptr;
  bool afterFocused = false;
  for (const auto& o : m_objects) {
    if (o->m_nType != OBJ_INPUT) continue;
    if (!first) first = o.get();
    CEditFieldPart* field = o->m_pEditField.get();
    // This test stands before the focus test so that the focused field is not taken as its own
    // successor. With Inputs A, B and C and the focus on B, C is next; with it on C nothing
    // follows and the search wraps to A.
    if (afterFocused && field && !next) next = o.get();
    if (field && (field->IsFocused() || o.get() == m_pFocusInput) && !afterFocused) {
      afterFocused = true;
      if (main) {
        field->KillFocus(main->EditFieldHost());
        main->SetInputObject(nullptr);
      }
      m_pFocusInput = nullptr;
    }
  }
  if (!first) return nullptr;
  if (!next) next = first;
  if (!next->m_pEditField) return nullptr;
  if (main) {
    next->m_pEditField->SelectAll(main->EditFieldHost());
    main->SetInputObject(next);
  }
  // Kept even when main is null, so that the next call moves on from this Input although no field
  // was told.
  m_pFocusInput = next;
  return next;
}

CPageObject* CPage::FindScriptObject(const std::string& eventName, int key, int modifier1, int modifier2,
                                     BOOL anyKey) const {
  for (const auto& o : m_objects) {
    if (o->m_nType != OBJ_SCRIPT || o->m_strHoverTarget != eventName) continue;
    // anyKey skips the whole key binding, including the nonzero m_nOption1 that a key match needs.
    if (anyKey || (o->m_nOption1 && o->m_nOption2 == key && o->m_nOption3 == modifier1 && o->m_nExtra1 == modifier2))
      return o.get();
  }
  return nullptr;
}
