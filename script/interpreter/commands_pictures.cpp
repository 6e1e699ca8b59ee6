// The transforms of an object's picture: SetImageOrigin, ResizeImage, RotateImageRel,
// RotateImageTo, RestoreImage, ScrollImageView, ZoomImageView, UseImageBkgColor and
// SetImageBkgColor. Each acts only with its exact count of comma parts (RestoreImage counts none);
// turning needs a picture stretched to its frame, scrolling one that is not.
#include <string>
#include <vector>

#include "document/page_object.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"

namespace {

enum class Repaint { kNone, kAfter, kBeforeAndAfter };

struct PictureCall {
  CPageObject* object = nullptr;
  std::vector<std::string> parts;
};

// The object with the line's picture arguments; no object when it is missing or the count of
// parts is wrong (a count of -1 takes any).
PictureCall Take(CScriptRun& run, int count) {
  PictureCall call;
  if (!run.m_pObject) return call;
  call.parts = run.PictureArguments();
  if (count >= 0 && call.parts.size() != static_cast<size_t>(count)) return call;
  call.object = run.m_pObject;
  return call;
}

// The full area without the usual 1-pixel growth.
template <typename Action>
void Transform(CScriptRun& run, CPageObject& object, Repaint repaint, Action action) {
  if (repaint == Repaint::kBeforeAndAfter) run.AddRepaint(object.GetFullRect());
  action();
  if (repaint != Repaint::kNone) run.AddRepaint(object.GetFullRect());
}

void SetImageOrigin(CScriptRun& run) {
  const PictureCall c = Take(run, 2);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kNone,
            [&] { c.object->SetRotationCenter(run.Integer(c.parts[0]), run.Integer(c.parts[1])); });
}

void ResizeImage(CScriptRun& run) {
  const PictureCall c = Take(run, 2);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kBeforeAndAfter,
            [&] { c.object->SetImageSize(run.Integer(c.parts[0]), run.Integer(c.parts[1])); });
}

void RotateImageRel(CScriptRun& run) {
  const PictureCall c = Take(run, 1);
  if (!c.object || !c.object->m_bStretch) return;
  Transform(run, *c.object, Repaint::kBeforeAndAfter, [&] { c.object->RotateImageBy(run.Number(c.parts[0])); });
}

void RotateImageTo(CScriptRun& run) {
  const PictureCall c = Take(run, 1);
  if (!c.object || !c.object->m_bStretch) return;
  Transform(run, *c.object, Repaint::kBeforeAndAfter, [&] { c.object->RotateImageTo(run.Number(c.parts[0])); });
}

void RestoreImage(CScriptRun& run) {
  const PictureCall c = Take(run, -1);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kBeforeAndAfter, [&] { c.object->ResetImageSize(); });
}

void ScrollImageView(CScriptRun& run) {
  const PictureCall c = Take(run, 2);
  if (!c.object || c.object->m_bStretch) return;
  Transform(run, *c.object, Repaint::kAfter,
            [&] { c.object->ScrollImageTo(run.Integer(c.parts[0]), run.Integer(c.parts[1])); });
}

void ZoomImageView(CScriptRun& run) {
  const PictureCall c = Take(run, 1);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kBeforeAndAfter, [&] { c.object->ScaleImagePercent(run.Integer(c.parts[0])); });
}

void UseImageBkgColor(CScriptRun& run) {
  const PictureCall c = Take(run, 1);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kAfter, [&] { c.object->m_bFillFrame = run.Integer(c.parts[0]) != 0 ? 1 : 0; });
}

// Each part's low byte.
void SetImageBkgColor(CScriptRun& run) {
  const PictureCall c = Take(run, 3);
  if (!c.object) return;
  Transform(run, *c.object, Repaint::kAfter, [&] {
    c.object->m_clrFrame = RGB(run.Integer(c.parts[0]), run.Integer(c.parts[1]), run.Integer(c.parts[2]));
  });
}

const CCommandGroup kPictureCommands({
    {218, SetImageOrigin},
    {219, ResizeImage},
    {220, RotateImageRel},
    {221, RotateImageTo},
    {222, RestoreImage},
    {231, ScrollImageView},
    {232, ZoomImageView},
    {233, UseImageBkgColor},
    {234, SetImageBkgColor},
});

}  // namespace
