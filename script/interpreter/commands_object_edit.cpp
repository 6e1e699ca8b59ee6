// Moving and reordering objects: MoveObject and ReorderObject.
#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/decimal.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// The video command that gives a video window its object's rectangle.
constexpr int kVideoTakeObjectRect = 17;

void VideoTakesObjectRect(CPageObject& object) {
  if (object.m_nType == OBJ_VIDEO && object.m_pVideo) object.VideoCommand(kVideoTakeObjectRect, nullptr);
}

// x,y keeps the size; x,y,w,h sets it; any other count of parts does nothing. A Group moves its
// members and keeps its own size; the windows of windowed objects follow.
void MoveObject(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  CPage* page = run.m_pNamedPage ? run.m_pNamedPage : run.Window().m_pages.m_pCurrentPage;
  if (!object || !page || run.Line().m_strArg2.empty()) return;
  const std::vector<std::string> parts = SplitByComma(4, run.ResolvedArg2());
  if (parts.size() != 2 && parts.size() != 4) return;
  const int x = run.Integer(parts[0]);
  const int y = run.Integer(parts[1]);
  const RECT& r = object->m_rect;
  int width = DifferenceClamped(r.right, r.left), height = DifferenceClamped(r.bottom, r.top);
  BOOL resized = FALSE;
  if (parts.size() == 4) {
    const int w = run.Integer(parts[2]);
    const int h = run.Integer(parts[3]);
    resized = w != width || h != height;
    width = w;
    height = h;
  }
  run.AddObjectArea(*object);
  const bool group = object->m_nType == OBJ_GROUP;
  if (!group) object->m_rect = RECT{x, y, SumClamped(x, width), SumClamped(y, height)};
  page->MoveObjectTo(object, x, y, group ? FALSE : resized, run.Window().PageInput());
  VideoTakesObjectRect(*object);
  run.AddObjectArea(*object);
}

// Only an object of the current page is reordered: the list operations work on that page's list.
void ReorderObject(CScriptRun& run) {
  if (run.Line().m_strArg2.empty()) return;
  const std::vector<std::string> parts = SplitByComma(1, run.ResolvedArg2());
  CScriptWindow& w = run.Window();
  CPage* page = w.m_pages.m_pCurrentPage;
  CPageObject* object = w.FindObjectByName(run.m_strArg1);
  if (!page || !object || page->FindPosition(object) < 0) return;
  const std::string keyword = parts.empty() ? "" : AsciiUpper(parts[0]);
  if (keyword == "FRONT")
    page->BringToFront(object);
  else if (keyword == "BACK")
    page->SendToBack(object);
  else if (keyword == "FORWARD")
    page->MoveForward(object);
  else if (keyword == "BACKWARD")
    page->MoveBackward(object);
  run.AddObjectArea(*object);
  VideoTakesObjectRect(*object);
}

const CCommandGroup kObjectEditCommands({
    {84, MoveObject},
    {242, ReorderObject},
});

}  // namespace
