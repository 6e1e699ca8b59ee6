// What scripts do to a page: new objects with unique names, moving objects, their order in the
// list, deleting them.
#include <algorithm>
#include <utility>
#include <vector>

#include "document/page.h"
#include "document/page_input_host.h"
#include "document/page_object_types.h"
#include "platform/decimal.h"

namespace {

using GroupsInHand = std::vector<const CPageObject*>;

// The list is the path of groups open at this moment: each caller pops its own group after its
// members, so one that has been finished may be entered again by another route.
bool InHand(const GroupsInHand& groups, const CPageObject* group) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Asks only the pointer belonging to the object's own type. Types without a case here count as
// windowless, so MoveIn never calls the host for them.
bool HasWindow(const CPageObject& o) {
  switch (o.m_nType) {
    case OBJ_VIDEO: return o.m_pVideo != nullptr;
    case OBJ_FLASH: return o.m_pFlash != nullptr;
    case OBJ_HOSTED_PROGRAM: return o.m_pAppHost != nullptr;
    case OBJ_BROWSER: return o.m_pBrowser != nullptr;
    case OBJ_LIST_VIEW: return o.m_pListView != nullptr;
    default: return false;
  }
}

// A group that names itself, or a group already being moved, is not entered again. Rectangles come
// from records and scripts and may hold any values: offsets, sizes and sides are held to an int.
void MoveIn(CPage& page, CPageObject& object, int x, int y, BOOL movePicture, CPageInputHost* main,
            GroupsInHand& groups) {
  const RECT& r = object.m_rect;
  if (object.m_nType == OBJ_GROUP && !InHand(groups, &object)) {
    groups.push_back(&object);
    // The offset has to be taken before m_rect is replaced below, because r refers to that same
    // rectangle. A group at left 10 moved to x 50 gives dx 40, so a member at left 25 goes to 65.
    const int dx = DifferenceClamped(x, r.left), dy = DifferenceClamped(y, r.top);
    // Names that find no object are skipped. Members are passed FALSE for movePicture, so a bitmap
    // or polygon in a group only has its scroll bars positioned, even when the group itself was
    // moved with TRUE.
    for (const std::string& name : object.m_astrMembers)
      if (CPageObject* member = page.FindObject(name, false))
        MoveIn(page, *member, SumClamped(member->m_rect.left, dx), SumClamped(member->m_rect.top, dy), FALSE, main,
               groups);
    groups.pop_back();
  }
  // Width and height are also read from the old rectangle. The new right and bottom are held to an
  // int, so an object placed near the upper limit comes out narrower instead of wrapping round to
  // a negative side.
  const int w = DifferenceClamped(r.right, r.left), h = DifferenceClamped(r.bottom, r.top);
  object.m_rect = RECT{x, y, SumClamped(x, w), SumClamped(y, h)};
  switch (object.m_nType) {
    case OBJ_BITMAP:
    case OBJ_POLYGON:
    case OBJ_POLYGON_HOTSPOT:
      if (movePicture)
        object.SetImageRect(object.m_rect.left, object.m_rect.top, object.m_rect.right, object.m_rect.bottom);
      else
        object.PositionScrollBars();
      break;
    default:
      // The host is handed only the object, so m_rect must already hold the new place when this is
      // called.
      if (main && HasWindow(object)) main->MoveObjectWindow(object);
      break;
  }
}

// One place toward the tail (forward) or the head; a group's members follow it. A group already
// being moved is not moved again.
void Step(CPage& page, CPageObject& object, bool forward, GroupsInHand& groups) {
  if (InHand(groups, &object)) return;
  auto& list = page.m_objects;
  // A negative position means the object is not in this page's list, and then its members are left
  // alone too.
  const int at = page.FindPosition(&object);
  if (at < 0) return;
  const size_t i = static_cast<size_t>(at);
  // An object already at the end it moves toward keeps its place, but a group still goes on to its
  // members. Forward on A turns A, B, C into B, A, C.
  if (forward && i + 1 < list.size()) std::swap(list[i], list[i + 1]);
  if (!forward && i > 0) std::swap(list[i], list[i - 1]);
  if (object.m_nType != OBJ_GROUP) return;
  groups.push_back(&object);
  for (const std::string& name : object.m_astrMembers)
    if (CPageObject* member = page.FindObject(name, false)) Step(page, *member, forward, groups);
  groups.pop_back();
}

}  // namespace

// Tries the plain name first, then numbers from 1 until one is free: with "Circle" and "Circle1"
// taken the result is "Circle2". The number is added to the whole name, so a taken "Text1" becomes
// "Text11".
std::string CPage::UniqueObjectName(const std::string& name, const std::string& defaultName) const {
  const std::string base = name.empty() ? defaultName : name;
  if (!ObjectNameExists(base)) return base;
  for (unsigned n = 1;; ++n) {
    std::string candidate = base + std::to_string(n);
    if (!ObjectNameExists(candidate)) return candidate;
  }
}

namespace {

// The new object goes to the tail, where it is drawn last and found first by ObjectFromPoint. The
// page owns it; the returned pointer stays good when the list grows or is reordered, and ends with
// RemoveObject.
CPageObject* Append(CPage& page, int type, const std::string& name, const char* defaultName, const RECT& rect) {
  auto object = std::make_unique<CPageObject>();
  object->m_nType = type;
  object->m_strName = page.UniqueObjectName(name, defaultName);
  object->m_rect = rect;
  page.m_objects.push_back(std::move(object));
  return page.m_objects.back().get();
}

}  // namespace

CPageObject* CPage::CreateCircle(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_CIRCLE, name, "Circle", RECT{x1, y1, x2, y2});
  o->m_clrColor1 = colour;
  return o;
}

CPageObject* CPage::CreateRectangle(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_RECTANGLE, name, "Rectangle", RECT{x1, y1, x2, y2});
  o->m_clrColor1 = colour;
  return o;
}

CPageObject* CPage::CreateHotSpot(int x1, int y1, int x2, int y2, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_HOTSPOT, name, "HotSpot", RECT{x1, y1, x2, y2});
  // ObjectFromPoint passes over a hot spot that is not clickable, so without this the mouse would
  // never reach it.
  o->m_bClickable = TRUE;
  return o;
}

CPageObject* CPage::CreateLine(int x1, int y1, int x2, int y2, COLORREF colour, const std::string& name) {
  // Both flags are taken before the swaps, while the end points are still in the caller's order.
  // From (10,50) to (30,20) only y is swapped: the rectangle becomes 10, 20, 31, 51 and m_nParam2
  // is 1. Swapping both axes gives the same line back, hence 0.
  const bool swapX = x1 > x2, swapY = y1 > y2;
  if (swapX) std::swap(x1, x2);
  if (swapY) std::swap(y1, y2);
  // The line keeps its end points in the rectangle: right and bottom are one beyond them.
  CPageObject* o = Append(*this, OBJ_LINE, name, "Line", RECT{x1, y1, SumClamped(x2, 1), SumClamped(y2, 1)});
  o->m_nParam2 = swapX != swapY ? 1 : 0;  // from bottom-left to top-right
  o->m_clrColor1 = colour;
  return o;
}

CPageObject* CPage::CreateParagraph(int x1, int y1, int x2, int y2, const std::string& text,
                                    const std::string& name) {
  CPageObject* o = Append(*this, OBJ_PARAGRAPH, name, "Paragraph", RECT{x1, y1, x2, y2});
  o->m_strContent = text;
  o->m_clrColor1 = 0;
  return o;
}

CPageObject* CPage::CreateScript(int x, int y, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_SCRIPT, name, "Script", RECT{x, y, SumClamped(x, 16), SumClamped(y, 16)});
  o->m_strContent = "Any comments here";
  o->m_bClickable = FALSE;
  o->m_nOption1 = 0;
  o->m_bHidden = FALSE;
  return o;
}

CPageObject* CPage::CreateText(int x, int y, const std::string& text, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_TEXT, name, "Text", RECT{x, y, x, y});
  o->m_strContent = text;
  o->m_bClickable = FALSE;
  o->m_bHidden = FALSE;
  o->m_clrColor1 = 0;
  o->m_clrColor2 = 0x80;
  o->m_clrColor3 = 0xC0;
  // MeasureText is given nothing but the object, so the text must be set before it. Until here the
  // rectangle is empty at (x, y).
  const SIZE extent = o->MeasureText();
  o->m_rect.right = SumClamped(x, extent.cx);
  o->m_rect.bottom = SumClamped(y, extent.cy);
  return o;
}

CPageObject* CPage::CreateTextButton(int x, int y, const std::string& text, const std::string& name) {
  CPageObject* o = Append(*this, OBJ_TEXT_BUTTON, name, "TextBTN", RECT{x, y, SumClamped(x, 80), SumClamped(y, 25)});
  o->m_strContent = text;
  o->m_bClickable = TRUE;
  o->m_bHidden = FALSE;
  o->m_clrColor1 = 0xC0C0C0;
  o->m_clrColor2 = 0;
  o->m_clrColor3 = 0x800000;
  o->m_clrColor4 = 0xFFFFFF;
  return o;
}

// With a null main the rectangles still change, but no object window is moved.
void CPage::MoveObjectTo(CPageObject* object, int x, int y, BOOL movePicture, CPageInputHost* main) {
  if (!object) return;
  GroupsInHand groups;
  MoveIn(*this, *object, x, y, movePicture, main, groups);
}

// The objects above slide down one place and keep their order: bringing B to the front of A, B, C,
// D gives A, C, D, B. Unlike MoveForward, this leaves a group's members where they are.
void CPage::BringToFront(CPageObject* object) {
  const long i = FindPosition(object);
  if (i < 0) return;
  std::rotate(m_objects.begin() + i, m_objects.begin() + i + 1, m_objects.end());
}

// The mirror of BringToFront: sending C back in A, B, C, D gives C, A, B, D.
void CPage::SendToBack(CPageObject* object) {
  const long i = FindPosition(object);
  if (i < 0) return;
  std::rotate(m_objects.begin(), m_objects.begin() + i, m_objects.begin() + i + 1);
}

void CPage::MoveBackward(CPageObject* object) {
  if (!object) return;
  GroupsInHand groups;
  Step(*this, *object, false, groups);
}

void CPage::MoveForward(CPageObject* object) {
  if (!object) return;
  GroupsInHand groups;
  Step(*this, *object, true, groups);
}

// Erasing destroys the object, so the page's plain pointers to it are cleared and the host is told
// while it still exists. A new pointer member that can refer to an object belongs in this list.
// The index is taken first, so ForgetObject must not change the list.
void CPage::RemoveObject(CPageObject* object, CPageInputHost* main) {
  const long i = FindPosition(object);
  if (i < 0) return;
  for (CPageObject** p : {&m_pFocusInput, &m_pPressedParagraph, &m_pHoverShown, &m_pPressShown,
                          &m_pPressShown2, &m_pHoverObject, &m_pMouseDownObject})
    if (*p == object) *p = nullptr;
  if (main) main->ForgetObject(*object);
  m_objects.erase(m_objects.begin() + i);
}
