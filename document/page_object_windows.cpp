// The child windows of hosted programs, browsers, Flash movies and list views: made on the first
// show of their object, shown and hidden with it, moved with it, released when the page is left.
#include "document/page_display_host.h"
#include "document/page_object.h"
#include "platform/window.h"

namespace {

// Adds the object's drawing offset, so that a new window opens where the object is painted.
RECT MovedRect(const CPageObject& o) {
  return RECT{o.m_rect.left + o.m_nDrawDx, o.m_rect.top + o.m_nDrawDy, o.m_rect.right + o.m_nDrawDx,
              o.m_rect.bottom + o.m_nDrawDy};
}

// A window that exists follows its object's hidden flag.
template <class Part>
bool FollowHidden(const std::unique_ptr<Part>& window, const CPageObject& o) {
  // False tells the caller that there is no window yet and it may have to make one; true means
  // that nothing is left to do.
  if (!window) return false;
  window->ShowWindow(o.m_bHidden ? SW_HIDE : SW_SHOW);
  return true;
}

// The video command that gives a video window the object's rectangle.
constexpr int kVideoTakeObjectRect = 17;

}  // namespace

// Moves the first window found in this order, and returns FALSE if the object has none.
BOOL CPageObject::MoveChildWindow(CPageDisplayHost* main) {
  CChildWindowPart* window = nullptr;
  if (m_pVideo) {
    // The video part takes over the rectangle itself before its window is moved. m_pVideo exists
    // here, so the command cannot create a window and main may be null.
    VideoCommand(kVideoTakeObjectRect, main);
    window = m_pVideo.get();
  } else if (m_pAppHost) {
    window = m_pAppHost.get();
  } else if (m_pBrowser) {
    window = m_pBrowser.get();
  } else if (m_pFlash) {
    window = m_pFlash.get();
  } else if (m_pListView) {
    window = m_pListView.get();
  }
  return window ? window->MoveWindow(m_rect) : FALSE;
}

// Needs an existing m_pAppHost. m_nExtra5 chooses between CloseApp and Terminate, and the host
// part is released after either.
void CPageObject::EndHostedProgram() {
  if (m_nExtra5)
    m_pAppHost->CloseApp();
  else
    m_pAppHost->Terminate();
  m_pAppHost.reset();
}

// Unlike the other windows here, hiding does not always release this one, so a program left
// running is merely shown again on the next visit.
void CPageObject::ShowAppWindow(CPageDisplayHost* main, BOOL show) {
  if (!show) {
    if (!m_pAppHost) return;
    m_pAppHost->ShowWindow(SW_HIDE);
    // Any other setting keeps the program running while its page is away.
    if (m_nExtra4 == 1) EndHostedProgram();
    return;
  }
  if (FollowHidden(m_pAppHost, *this)) return;
  // A hidden object gets no window; the program starts on the first show that finds it visible
  // with content to run.
  if (m_bHidden || m_strContent.empty() || !main || !ObjectWindows().hostedProgram) return;
  m_pAppHost = ObjectWindows().hostedProgram(*this, *main);
}

// Hiding releases the browser, so the next show builds a new one and navigates to the object's
// content again rather than to the page last viewed.
void CPageObject::ShowBrowser(CPageDisplayHost* main, BOOL show) {
  if (!show) {
    if (m_pBrowser) m_pBrowser->ShowWindow(SW_HIDE);
    m_pBrowser.reset();
    return;
  }
  if (FollowHidden(m_pBrowser, *this)) return;
  if (m_bHidden || !main || !ObjectWindows().browser) return;
  BrowserSettings settings;
  settings.rect = MovedRect(*this);
  settings.colour1 = m_clrColor2;
  settings.colour2 = m_clrColor3;
  settings.flags[0] = m_nOption1 != 0;
  settings.flags[1] = m_nOption2 != 0;
  settings.flags[2] = m_nOption3 != 0;
  settings.flags[3] = m_nParam1 != 0;
  m_pBrowser = ObjectWindows().browser(settings, *main);
  // The factory may return nothing; the object then stays without a window and the next show tries
  // again.
  if (!m_pBrowser) return;
  if (!m_strContent.empty()) m_pBrowser->Navigate(main->ExpandPath(m_strContent));
  m_pBrowser->ShowWindow(SW_SHOW);
}

void CPageObject::ShowFlash(CPageDisplayHost* main, BOOL show) {
  if (!show) {
    if (m_pFlash) {
      m_pFlash->ShowWindow(SW_HIDE);
      // Playback is stopped before the part is released.
      m_pFlash->SetPlaying(FALSE);
    }
    m_pFlash.reset();
    return;
  }
  if (FollowHidden(m_pFlash, *this)) return;
  if (m_bHidden || !main || !ObjectWindows().flash) return;
  const std::string movie = main->ExpandPath(m_strContent);
  m_pFlash = ObjectWindows().flash(MovedRect(*this), movie, *main);
  if (!m_pFlash) return;
  // The movie is loaded before the settings, among them the frame to go to, are applied, and
  // playing is set last.
  m_pFlash->ShowWindow(SW_SHOW);
  m_pFlash->LoadMovie(0, movie);
  FlashSettings settings;
  // -1 stands for no background colour of its own.
  settings.background = m_nParam1 ? static_cast<int>(m_clrColor1) : -1;
  settings.goToFrame = m_nParam4;
  settings.frame = m_nParam2;
  settings.hideMenu = m_nParam5;
  settings.loop = m_nOption2;
  settings.menu = m_nOption3;
  settings.quality = m_nExtra3;
  m_pFlash->ApplySettings(settings);
  m_pFlash->SetPlaying(m_nOption1 != 0);
}

// The list view is released on hiding and built afresh from the object's fields, so changed
// settings take effect at the next show.
void CPageObject::ShowListView(CPageDisplayHost* main, BOOL show) {
  if (!show) {
    if (m_pListView) m_pListView->ShowWindow(SW_HIDE);
    m_pListView.reset();
    return;
  }
  if (FollowHidden(m_pListView, *this)) return;
  if (m_bHidden || !main || !ObjectWindows().listView) return;
  ListViewSettings settings;
  settings.rect = MovedRect(*this);
  settings.border = m_nExtra1 != 0;
  // This flag and singleSelection are inverted: a zero field switches them on.
  settings.noScrollBar = m_nExtra2 == 0;
  settings.singleSelection = m_nOption4 == 0;
  settings.clientEdge = m_nOption1 != 0;
  settings.modalFrame = m_nOption2 != 0;
  settings.staticEdge = m_nOption3 != 0;
  settings.back = m_clrColor1;
  settings.text = m_clrColor2;
  // The fields tested with > 0 treat negative values as off, whereas those tested with != 0 would
  // take them as on.
  settings.hideTimes = m_nExtra3 > 0;
  settings.hideNumbers = m_nExtra4 > 0;
  settings.dropFiles = m_nExtra5 > 0;
  settings.idTags = m_nExtra6 > 0;
  settings.mpegAccurate = m_nParam4 > 0;
  settings.useObjectFont = m_nParam1 != 0;
  m_pListView = ObjectWindows().listView(settings, *this, *main);
  if (m_pListView) m_pListView->ShowWindow(SW_SHOW);
}
