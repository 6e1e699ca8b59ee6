/*
 * Turns a page's hosted-program object into a launched host window behind the CHostedProgramPart
 * interface. InstallHostedProgramFactory puts MakeAppHost into ObjectWindows(). When it is called,
 * it translates the object's general-purpose fields into HostedProgramSettings, launches the
 * program under the page's window and returns a part that forwards its calls to the host.
 */
#include "objects/app_host_part.h"

#include <memory>
#include <utility>

#include "document/object_windows.h"
#include "document/page_display_host.h"
#include "document/page_object.h"

namespace {

class CAppHostPart : public CHostedProgramPart {
 public:
  BOOL IsWindow() const override { return m_host.IsWindow(); }
  BOOL ShowWindow(int command) override { return m_host.ShowWindow(command); }
  int SetClipRegion(CRgn region, int x, int y, BOOL redraw) override {
    return m_host.SetClipRegion(std::move(region), x, y, redraw);
  }
  BOOL MoveWindow(const RECT& rect) override { return m_host.Place(rect); }
  void CloseApp() override { m_host.CloseApp(); }
  void Terminate() override { m_host.Terminate(); }

  CAppHostWnd m_host;
};

// A launch that adopted no window keeps its host: shown with its object, it offers "Open", and a
// click on it tries again.
std::unique_ptr<CHostedProgramPart> MakeAppHost(CPageObject& object, CPageDisplayHost& owner) {
  CWnd* parent = owner.Window();
  if (!parent) return nullptr;
  auto part = std::make_unique<CAppHostPart>();
  // Launch's result is not used: FALSE can still leave a usable host window. The IsWindow test
  // below decides whether there is a part to return.
  part->m_host.Launch(HostedProgramSettingsOf(object, owner), parent);
  if (!part->m_host.IsWindow()) return nullptr;
  return part;
}

}  // namespace

HostedProgramSettings HostedProgramSettingsOf(const CPageObject& o, CPageDisplayHost& owner) {
  HostedProgramSettings s;
  s.program = owner.ExpandPath(o.m_strContent);
  s.parameter = owner.ExpandPath(o.m_strActionTarget);
  s.rect = RECT{o.m_rect.left + o.m_nDrawDx, o.m_rect.top + o.m_nDrawDy, o.m_rect.right + o.m_nDrawDx,
                o.m_rect.bottom + o.m_nDrawDy};
  // Waited in addition to the first wait for a window; a browser launch uses its own fixed time
  // instead.
  s.waitMs = o.m_nParam4;
  s.menuBar = o.m_nOption1 != 0;
  s.cutCorner = o.m_nOption2 != 0;
  s.systemFrame = o.m_nOption3 != 0;
  s.cropTop = o.m_nParam1;
  s.cropBottom = o.m_nParam2;
  // In this kind of object the hover and press targets hold the window title filters, so neither
  // is expanded as a path.
  s.include = o.m_strHoverTarget;
  s.startHidden = o.m_bHidden != 0;
  s.exclude = o.m_strPressTarget;
  s.inset = o.m_nExtra3 != 0;
  return s;
}

void InstallHostedProgramFactory() { ObjectWindows().hostedProgram = MakeAppHost; }
