// An object's picture and the pop-up viewer: ViewImage, ReplaceImage and ImageOpacity.
#include <new>
#include <string>
#include <utility>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "imaging/img_lib.h"
#include "platform/ascii_case.h"
#include "platform/message_box.h"
#include "platform/rect_ops.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

// The path resolved with its macros expanded.
std::string ExpandedPath(CScriptRun& run, const std::string& text) {
  // Resolving comes first, so macros inside the resolved text are expanded too.
  return run.Window().ExpandPath(run.Window().ResolveArgument(text));
}

void ViewImage(CScriptRun& run) {
  const CScriptLine& line = run.Line();
  if (line.m_strArg1.empty()) return;
  // The word is compared as written, in capitals; any other text means not centred.
  run.Window().ViewImage(run.Window().ExpandPath(run.m_strArg1), line.m_strArg2 == "CENTER");
}

// A hot spot (with its designed polygon, a polygon hot spot) without pictures, on the same frame.
void RemovePicture(CScriptRun& run, CPageObject& object) {
  object.m_nType = object.m_pointsOrig.empty() ? OBJ_HOTSPOT : OBJ_POLYGON_HOTSPOT;
  object.FreeImages();
  // With a page prefix in the name no redraw is requested, as the object may be on a page that is
  // not showing.
  if (run.m_strArg1.find("::", 1) == std::string::npos) run.Window().ScriptWnd().InvalidateRect(&object.m_rect, TRUE);
}

void ReplaceImage(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object) return;
  // This tests the argument as written, so a variable that resolves to nothing does not remove the
  // picture but goes on to the loader.
  if (run.Line().m_strArg2.empty()) {
    RemovePicture(run, *object);
    return;
  }
  const std::string path = ExpandedPath(run, run.Line().m_strArg2);
  UINT width = 0, height = 0;
  // Only the ending of the path decides the format; whatever does not end in .BMP is read as JPEG.
  const bool bmp = EndsWithIgnoringAsciiCase(path, ".BMP");
  const CRgbBuffer picture =
      bmp ? ImgLoadBmpFile(path.c_str(), &width, &height) : ImgLoadJpegFile(path.c_str(), &width, &height);
  // The object has not been touched yet, so a failed load leaves its old picture in place.
  if (picture.IsEmpty()) {
    run.Window().ScriptMessageBox("Cannot load image:\n" + path, MB_OK);
    return;
  }
  CPicture pixels;
  try {
    // The copy is made apart from the object, so running out of memory ends the script with the
    // old picture and its size still matching.
    pixels.assign(picture.Bytes(), picture.Bytes() + picture.Size());
  } catch (const std::bad_alloc&) {
    run.End();
    return;
  }
  // Taken before the fitting, which may change the frame; the union below then covers both the old
  // and the new area.
  const RECT before = object->m_rect;
  object->m_pImage = std::move(pixels);
  object->m_cxImage = static_cast<int>(picture.Width());
  object->m_cyImage = static_cast<int>(picture.Height());
  // The reverse of RemovePicture: a hot spot that gains a picture becomes a bitmap, while other
  // types stay as they are.
  if (object->m_nType == OBJ_HOTSPOT || object->m_nType == OBJ_POLYGON_HOTSPOT) object->m_nType = OBJ_BITMAP;
  FitPictureToFrame(*object);
  const RECT after = object->GetFullRect();
  RECT changed;
  UnionRect(&changed, &before, &after);
  run.Window().ScriptWnd().InvalidateRect(&changed, TRUE);
}

// No clamping here: drawing holds the opacity to 0 ... 1.
void ImageOpacity(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object || object->m_nType != OBJ_BITMAP) return;
  // The script gives a percentage, so 50 is stored as 0.5.
  object->m_dOpacity = run.Number(run.ResolvedArg2()) * 0.01;
  object->m_nOption4 = 1;
  run.AddRepaint(object->GetFullRect());
  run.GrowRepaint();
  // Read back only after the object's area has been added and grown, so the redraw includes both.
  RECT r = run.Repaint();
  run.Window().ScriptWnd().InvalidateRect(&r, TRUE);
}

const CCommandGroup kImageCommands({
    {70, ViewImage},
    {73, ReplaceImage},
    {243, ImageOpacity},
});

}  // namespace
