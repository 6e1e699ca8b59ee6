// The mouse on a page: the object under the pointer, menus, hover, press and release.
#include <algorithm>
#include <cstdio>

#include "document/object_parts.h"
#include "document/page.h"
#include "document/page_input_host.h"
#include "document/page_object_types.h"
#include "platform/rect_ops.h"
#include "script/script_text.h"

namespace {

// Unlike UnionRect, an empty rectangle joins too: the areas here are grown before they are
// invalidated, so an object whose rectangle has no width or height (a level line) still counts.
RECT Bounds(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// The rectangles that changed on the way, invalidated together.
struct Area {
  bool any = false;
  RECT rect{};
  void Add(const RECT& r) {
    // The first rectangle is taken as it is; joining it with the zero one would stretch the area
    // to the page's corner.
    rect = any ? Bounds(rect, r) : r;
    any = true;
  }
};

// Texts and buttons draw their state: their rectangle is repainted when it changes.
bool DrawsItsState(int type) { return type == OBJ_TEXT || type == OBJ_IMAGE_BUTTON || type == OBJ_TEXT_BUTTON; }

// This helper and the two below accept a null main, so the handlers can keep the page's state
// without a host.
void Invalidate(CPageInputHost* main, const RECT& rect) {
  if (main) main->InvalidateRect(rect, TRUE);
}

void Show(CPageInputHost* main, CPage& page, CPageObject& object, BOOL hide, CPageManager* manager) {
  if (main) main->ShowObject(page, object, hide, manager);
}

void Video(CPageInputHost* main, CPageObject& object, int command, int value = 0, double* number = nullptr) {
  if (main) main->VideoCommand(object, command, value, number);
}

}  // namespace

CPageObject* CPage::ObjectFromPoint(int x, int y, int tolerance) {
  // Objects are drawn from head to tail, so searching from the tail finds the topmost one first.
  for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
    CPageObject& o = **it;
    if (o.m_nType == OBJ_GROUP || o.m_bHidden) continue;
    // Paragraphs take the mouse even when not clickable, and so does a bitmap whose picture can be
    // dragged.
    const bool takesTheMouse = o.m_nType == OBJ_PARAGRAPH || o.m_bClickable ||
                               (o.m_nType == OBJ_BITMAP && o.CanDragScroll() && o.m_bDragScroll);
    if (takesTheMouse && o.HitTest(x, y, tolerance, TRUE)) return &o;
  }
  return nullptr;
}

// A menu stays open if the pointer is on it, within a tolerance of 1, or if it is the first press
// target of the object under the pointer. OnLButtonDown calls this before it shows the targets, so
// that menu is not hidden just to be shown again.
void CPage::HideMenus(CPageInputHost* main, int x, int y) {
  if (!main || m_objects.empty()) return;
  const CPageObject* spared = nullptr;
  if (CPageObject* under = ObjectFromPoint(x, y, 0); under && !under->m_strPressTarget.empty())
    spared = FindObject(under->m_strPressTarget, false);
  for (const auto& o : m_objects) {
    if (!o->m_strName.starts_with("CBK_Menu") || o.get() == spared || o->HitTest(x, y, 1, FALSE)) continue;
    main->ShowObject(*this, *o, TRUE, nullptr);
    main->InvalidateRect(Inflated(o->m_rect, 2), TRUE);
  }
}

BOOL CPage::ObjectNameExists(const std::string& name) const { return FindObject(name, false) != nullptr; }

// Returns the object under the pointer, or null when there is none, when a paragraph is being
// scrolled, or when the hover script removed the object.
CPageObject* CPage::OnMouseMove(CPageInputHost* main, UINT keys, int x, int y, CPageManager* manager,
                                BOOL runHoverScripts) {
  CPageObject* o = ObjectFromPoint(x, y, 0);
  if (o && o->m_nType == OBJ_INPUT) {
    if (o->m_pEditField && main) o->m_pEditField->OnMouseMove(main->EditFieldHost(), x, y, keys);
    return o;
  }
  // While a scroll drag is on, the pointer counts as being over nothing, so no other object starts
  // its hover on the way.
  if (m_nScrollHit) {
    if (m_pMouseDownObject && m_pMouseDownObject->m_nType == OBJ_PARAGRAPH)
      m_pMouseDownObject->ParagraphScrollDrag(x, y - m_nScrollGrab, main);
    o = nullptr;
  }
  // The values of m_nState here: 0 when the pointer is elsewhere, 1 when it is over the object, 2
  // when the button is down as well.
  const int downState = m_bMouseDown ? 2 : 1;
  Area area;
  // The hover-shown object as the hover mode of the object the pointer left says.
  auto leaveTarget = [&](const CPageObject* left) {
    // Mode 0, or no object left, hides the shown object at once, and mode 1 hands it to the host
    // to fade. In the other modes it stays as it is and is only forgotten.
    if (!m_pHoverShown) return;
    if (!left || left->m_nHoverMode == 0) {
      Show(main, *this, *m_pHoverShown, TRUE, nullptr);
      area.Add(Inflated(m_pHoverShown->m_rect, 1));
    } else if (left->m_nHoverMode == 1 && main) {
      main->StartFade(*this, *m_pHoverShown, m_pHoverShown->m_dOpacity);
    }
    m_pHoverShown = nullptr;
  };
  if (!o) {
    if (m_pHoverObject) {
      m_pHoverObject->m_nState = 0;
      area.Add(m_pHoverObject->m_rect);
    }
    leaveTarget(m_pHoverObject);
    m_pHoverObject = nullptr;
    // Moves over empty page with nothing to leave add no rectangle and so cause no repainting.
    if (area.any) Invalidate(main, Inflated(area.rect, 2));
    return nullptr;
  }
  // Moving about within the same object changes nothing; without this return every move would
  // repaint it and run its hover script again.
  if (o == m_pHoverObject) return o;
  o->m_nState = downState;
  area.Add(o->m_rect);
  if (m_pHoverObject) {
    m_pHoverObject->m_nState = 0;
    area.Add(m_pHoverObject->m_rect);
    leaveTarget(m_pHoverObject);
  } else {
    m_pHoverObject = o;
  }
  // While a press target is being shown, no hover target is looked up.
  CPageObject* target = o->m_strHoverTarget.empty() || m_pPressShown ? nullptr : FindObject(o->m_strHoverTarget, false);
  if (target && o->m_nHoverMode >= 0 && o->m_nHoverMode <= 3) {
    // Modes 0 to 2 show the target; mode 3 hides it.
    Show(main, *this, *target, o->m_nHoverMode == 3, nullptr);
    m_pHoverShown = target;
    area.Add(Inflated(target->m_rect, 1));
  } else if (target && o->m_nHoverMode == 4 && runHoverScripts && main) {
    target->m_scriptClick.m_strName = target->m_strName;
    main->RunScript(target->m_scriptClick);
    // The script may have deleted objects of this page: only what is still there goes on.
    if (FindPosition(o) < 0) {
      // The area holds copies of the rectangles, so it can still be invalidated after the object
      // itself is gone.
      Invalidate(main, Inflated(area.rect, 2));
      return nullptr;
    }
  }
  m_pHoverObject = o;
  Invalidate(main, Inflated(area.rect, 2));
  return o;
}

CPageObject* CPage::OnLButtonDown(CPageInputHost* main, int x, int y, CPageManager* manager) {
  CPageObject* o = ObjectFromPoint(x, y, 0);
  // The object is picked before the menus are hidden, so the press belongs to what was visible
  // under the pointer.
  HideMenus(main, x, y);
  m_nScrollHit = 0;
  m_pMouseDownObject = o;
  // Pressing anything but the focused field takes the focus from it; a press within the same field
  // keeps it.
  if (m_pFocusInput && m_pFocusInput != o) {
    if (m_pFocusInput->m_pEditField && main) m_pFocusInput->m_pEditField->KillFocus(main->EditFieldHost());
    m_pFocusInput = nullptr;
  }
  if (!o) {
    m_bMouseDown = FALSE;
    return nullptr;
  }
  if (o->m_nType == OBJ_PARAGRAPH) {
    // The distance from the thumb's top to the pointer is kept for the drag. A press at y 130 on a
    // thumb at 120 gives 10, and a later move to y 150 passes 140, the thumb's new top, to
    // ParagraphScrollDrag.
    if (o->m_pTextScroller) m_nScrollGrab = y - o->m_pTextScroller->m_rcThumb.top;
    m_nScrollHit = o->ParagraphScrollClick(x, y, main);
    m_pPressedParagraph = o;
  }
  if (o->m_nType == OBJ_INPUT) {
    if (o->m_pEditField) {
      if (main) o->m_pEditField->OnLButtonDown(main->EditFieldHost(), x, y, FALSE);
      m_pFocusInput = o;
    }
    // An input field is done here: its press targets are not handled.
    return o;
  }
  o->m_nState = 2;
  m_bMouseDown = TRUE;
  if (DrawsItsState(o->m_nType)) Invalidate(main, Inflated(o->m_rect, 2));

  // The press targets: first, then second, each by its own mode.
  const bool secondNamed = !o->m_strPressTarget2.empty();
  for (int which = 0; which < 2; ++which) {
    const bool second = which == 1;
    const std::string& name = second ? o->m_strPressTarget2 : o->m_strPressTarget;
    CPageObject* t = name.empty() ? nullptr : FindObject(name, false);
    if (!t) continue;
    const int mode = second ? o->m_nPressMode2 : o->m_nPressMode;
    // A reference, so the cases below set the member that belongs to this target. OnLButtonUp
    // hides whatever is left in it.
    CPageObject*& shown = second ? m_pPressShown2 : m_pPressShown;
    switch (mode) {
      case 0:
      case 8:
      case 9:
      case 10: {
        // Only modes 0 and 9 fill this again and so have something hidden at the release. Mode 8
        // shows the target for good, and mode 10 turns its visibility round at each press.
        shown = nullptr;
        if (mode == 0 || mode == 8) {
          Show(main, *this, *t, FALSE, manager);
          if (mode == 0) shown = t;
        } else if (mode == 9) {
          // When a second target is named, the first is hidden at once, so that one can replace
          // the other; otherwise the hiding waits for the release.
          if (!second && secondNamed)
            Show(main, *this, *t, TRUE, manager);
          else
            shown = t;  // hidden at the release
        } else {
          Show(main, *this, *t, !t->m_bHidden, manager);
        }
        RECT dirty = t->m_rect;
        // The hover object gives way to the first target but stays in m_pHoverShown, because
        // OnLButtonUp shows it again if the release is on the pressed object.
        if (!second && m_pHoverShown) {
          Show(main, *this, *m_pHoverShown, TRUE, manager);
          dirty = Bounds(dirty, m_pHoverShown->m_rect);
        }
        Invalidate(main, Inflated(dirty, 2));
        break;
      }
      case 1:
        if (second && main) main->TakeFocus();
        Video(main, *t, 1);
        break;
      case 2: Video(main, *t, 3); break;
      case 3: Video(main, *t, 2); break;
      case 4: Video(main, *t, 16, 1); break;
      case 5: Video(main, *t, 16, 0); break;
      case 6:
      case 7: {
        // Command 9 gets the address of rate, and command 7 gets it back scaled: 1.5 becomes 3.0
        // in mode 6 and 0.75 in mode 7.
        double rate = 0;
        Video(main, *t, 9, 0, &rate);
        rate *= mode == 6 ? 2.0 : 0.5;
        Video(main, *t, 7, 0, &rate);
        break;
      }
      default: break;
    }
  }
  return o;
}

// Both code and text are written unconditionally and must not be null. A code other than 0 leaves
// something for the caller; actions 1 to 4 are launched here and leave it 0.
CPageObject* CPage::OnLButtonUp(CPageInputHost* main, int x, int y, int* code, std::string* text) {
  // Each page's release answers for itself: what an earlier page left says nothing here.
  *code = 0;
  text->clear();
  CPageObject* o = ObjectFromPoint(x, y, 0);
  m_nScrollHit = 0;
  m_pPressedParagraph = nullptr;
  // A drag may end over another object, so the release is told both to what is under the pointer
  // and to what was pressed or has the focus.
  if (o && o->m_nType == OBJ_PARAGRAPH) o->ParagraphScrollClick(-1, -1, main);
  if (o && o->m_nType == OBJ_INPUT && o->m_pEditField) o->m_pEditField->EndTracking();
  if (m_pFocusInput && m_pFocusInput->m_pEditField) m_pFocusInput->m_pEditField->EndTracking();
  if (m_pMouseDownObject && m_pMouseDownObject->m_nType == OBJ_PARAGRAPH)
    m_pMouseDownObject->ParagraphScrollClick(-1, -1, main);
  m_bMouseDown = FALSE;

  // Copied because the member is cleared below, before the comparison that decides whether the
  // object acts.
  CPageObject* const pressed = m_pMouseDownObject;
  if (m_pPressShown) {
    Show(main, *this, *m_pPressShown, TRUE, nullptr);
    RECT dirty = m_pPressShown->m_rect;
    if (m_pHoverShown && o == pressed) {
      Show(main, *this, *m_pHoverShown, FALSE, nullptr);
      dirty = Bounds(dirty, m_pHoverShown->m_rect);
    }
    Invalidate(main, Inflated(dirty, 2));
  }
  if (m_pPressShown2) {
    Show(main, *this, *m_pPressShown2, TRUE, nullptr);
    Invalidate(main, Inflated(m_pPressShown2->m_rect, 2));
  }
  m_pPressShown = m_pPressShown2 = m_pMouseDownObject = nullptr;
  if (!o) return nullptr;

  // The button is up but the pointer is still over the object, so it returns to the hover state
  // and not to 0.
  o->m_nState = 1;
  if (DrawsItsState(o->m_nType)) Invalidate(main, Inflated(o->m_rect, 2));
  // Only the object that was pressed acts: a release that ends elsewhere does nothing.
  if (o != pressed) return o;

  const int action = o->m_nAction;
  if (action <= 0) return o;
  if (action == 6) {
    *code = 6;
    return o;
  }
  if (action > 6) {
    *code = action;
    *text = o->m_strActionTarget;
    return o;
  }
  int mode = action;
  std::string options = o->m_strActionOptions;
  // With the new-window option, action 5 goes on to the launch below and the text stays empty;
  // without it the caller gets the target as text.
  if (action == 5) {
    *code = 5;
    options = TrimScriptText(options);
    if (!IsNewWindowOption(options)) {
      *text = o->m_strActionTarget;
      return o;
    }
  }
  if (!main) return o;
  // A negative result turns into a large positive number: -1 gives 4294967295 with a 32-bit
  // unsigned. Its ten digits and the closing zero fit the buffer below.
  const unsigned result = static_cast<unsigned>(main->LaunchFile(o->m_strActionTarget, options, mode));
  main->SetNumberVariable("CBK_ReturnVal", result);
  if (CPageObject* shown = main->FindObjectByName("CBK_ReturnVal")) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%u", result);
    shown->m_strContent = digits;
    main->InvalidateRect(shown->m_rect, TRUE);
  }
  return o;
}

// Only forgets: nothing is hidden or repainted here.
void CPage::ResetInteraction() {
  m_pHoverObject = nullptr;
  m_pPressShown = nullptr;
  m_pPressedParagraph = nullptr;
  m_pMouseDownObject = nullptr;
  m_bMouseDown = FALSE;
}
