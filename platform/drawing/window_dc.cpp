/*
 * Binds device contexts to a window's paint buffer through one shared helper, which leaves them
 * unattached when the window does not exist; the client context shows the buffer when it is
 * destroyed.
 */
#include "platform/drawing/window_dc.h"

#include "platform/drawing/dc_impl.h"
#include "platform/drawing/screen_device.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

void AttachWindow(DcImpl& d, CWnd* wnd) {
  if (!wnd || !wnd->IsWindow()) return;
  d.kind = DcKind::Window;
  d.windowImage = &WindowPaintBuffer(*wnd);
  d.rasterCaps = GetScreenRasterCaps();
}

}  // namespace

CPaintDC::CPaintDC(CWnd* wnd) {
  AttachWindow(*m_impl, wnd);
  if (!IsValid()) return;
  QRegion painted = WindowPaintRegion(*wnd);
  // An empty region leaves the system clip unset.
  if (!painted.isEmpty()) m_impl->systemClip = painted;
}

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) { AttachWindow(*m_impl, wnd); }

CClientDC::~CClientDC() {
  if (IsValid() && m_pWnd->IsWindow()) ShowPaintBuffer(*m_pWnd, WindowPaintBuffer(*m_pWnd).rect());
}
