// The window's shape: the toolkit's widget mask, which on X11 is the SHAPE extension's bounding
// and input shape, so the outside is neither drawn nor clicked.
#include <QWidget>

#include "platform/drawing/drawing_qt.h"
#include "platform/drawing/region.h"
#include "platform/window.h"
#include "platform/window_qt.h"

BOOL CWnd::SetWindowRgn(const CRgn* region, BOOL redraw) {
  QWidget* w = WindowWidget(*this);
  if (!w) return FALSE;
  if (!region) {
    w->clearMask();
  } else {
    // The toolkit takes an empty mask for no mask at all.
    if (region->IsEmpty()) return FALSE;
    w->setMask(region->Data().region);
  }
  if (redraw) w->update();
  return TRUE;
}

int CWnd::GetWindowRgn(CRgn* region) const {
  QWidget* w = WindowWidget(const_cast<CWnd&>(*this));
  if (!w || !region || w->mask().isEmpty()) return RGN_ERROR;
  region->Data().region = w->mask();
  region->Data().created = true;
  return region->Kind();
}
