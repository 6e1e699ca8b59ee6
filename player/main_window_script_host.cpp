/*
 * Answers the questions that script built-ins ask about the window, the system and the page's
 * objects. Each answer is read afresh from the dialog or the platform, so nothing here can go
 * stale. Questions about an object look it up by name through the dialog at every call. A name
 * that finds nothing is no error: the answer is then a neutral value, such as an empty rectangle,
 * 0 or -1. Questions about pictures also pass through HasPicture, which rules out objects without
 * a usable image.
 */
#include "player/main_window_script_host.h"

#include "document/page_object_types.h"
#include "objects/cpu_info.h"
#include "platform/decimal.h"
#include "platform/key_state.h"
#include "platform/scroll_bar_window.h"
#include "platform/system_info.h"
#include "platform/window.h"
#include "platform/app_message.h"
#include "player/main_window_modules.h"
#include "player/player_dlg.h"

namespace {

// A picture of positive size, which the picture built-ins need.
bool HasPicture(const CPageObject* object) {
  // The null test comes first, so callers can pass the result of a lookup straight in.
  return object && !object->m_pImage.empty() && object->m_cxImage > 0 && object->m_cyImage > 0;
}

}  // namespace

void CMainWindowScriptHost::ShowMessage(const std::string& text) { AfxMessageBox(text); }

std::string CMainWindowScriptHost::ExpandPath(const std::string& text) {
  // While no modules are set, the text comes back unchanged, with its macros still in it.
  return m_dlg.Modules() ? m_dlg.Modules()->ExpandPath(text) : text;
}

POINT CMainWindowScriptHost::GetCursorClientPos() {
  POINT p = GetCursorPos();
  // The cursor comes in screen coordinates. After the conversion it can be negative, when it is
  // left of or above the client area.
  m_dlg.ScreenToClient(&p);
  return p;
}

bool CMainWindowScriptHost::IsMouseButtonDown(int button) {
  static constexpr int kButtons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  // The range test protects the table index: 0 is left, 1 right, 2 middle, and any other number
  // gives false. Bit 0x8000 of the key state means held down; the low bit is a toggle and must not
  // count.
  return button >= 0 && button < 3 && (GetKeyState(kButtons[button]) & 0x8000) != 0;
}

RECT CMainWindowScriptHost::GetWindowRect() {
  RECT r;
  m_dlg.GetWindowRect(&r);
  return r;
}

SIZE CMainWindowScriptHost::GetClientSize() {
  RECT r;
  m_dlg.GetClientRect(&r);
  return {r.Width(), r.Height()};
}

// The leading :: picks the platform function; without it the method would call itself.
SIZE CMainWindowScriptHost::GetScreenSize() { return ::GetScreenSize(); }

SIZE CMainWindowScriptHost::GetWorkAreaSize() { return ::GetWorkAreaSize(); }

bool CMainWindowScriptHost::IsMinimized() { return m_dlg.IsProjectMinimized(); }

int CMainWindowScriptHost::GetScreenColors() { return GetScreenBitsPerPixel(); }

bool CMainWindowScriptHost::IsWindowsNT() { return kIsWindowsNtFamily; }

void CMainWindowScriptHost::GetWindowsVersion(int& major, int& minor, int& build) {
  major = kWindowsMajorVersion;
  minor = kWindowsMinorVersion;
  build = kWindowsBuildNumber;
}

void CMainWindowScriptHost::GetMemoryStatus(uint64_t& totalBytes, uint64_t& availableBytes) {
  ::GetMemoryStatus(totalBytes, availableBytes);
}

int CMainWindowScriptHost::GetProcessorMHz() { return m_dlg.GetCpuInfo().GetMHz(); }

std::string CMainWindowScriptHost::GetProcessorName() { return m_dlg.GetCpuInfo().GetName(); }

RECT CMainWindowScriptHost::GetObjectRect(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  // An unknown name gives all zeros, which a script cannot tell from an empty object at the
  // origin.
  return object ? object->m_rect : RECT{};
}

SIZE CMainWindowScriptHost::GetObjectSize(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  return object ? SIZE{object->m_rect.Width(), object->m_rect.Height()} : SIZE{};
}

int CMainWindowScriptHost::IsObjectVisible(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  // Three answers let a script tell a hidden object (0) from a missing one (-1); 1 means not
  // hidden.
  return object ? (object->m_bHidden ? 0 : 1) : -1;
}

POINT CMainWindowScriptHost::GetImageScroll(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  return HasPicture(object) ? POINT{object->m_nScrollX, object->m_nScrollY} : POINT{};
}

SIZE CMainWindowScriptHost::GetImageSize(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  if (!HasPicture(object)) return {};
  // The second pair of sizes counts only when m_nParam1 is 1 and both sizes are positive. A pair
  // of 0 x 50 falls through to m_cxImage and m_cyImage.
  if (object->m_nParam1 == 1 && object->m_cxImage2 > 0 && object->m_cyImage2 > 0)
    return {object->m_cxImage2, object->m_cyImage2};
  return {object->m_cxImage, object->m_cyImage};
}

// The thickness of the picture's bar: the horizontal one's, else the vertical one's.
int CMainWindowScriptHost::GetScrollBarSize(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  if (!HasPicture(object)) return 0;
  RECT outer, client;
  if (const CScrollBarWnd* bar = object->m_pHScrollBar.get()) {
    bar->GetRectInParent(&outer);
    bar->GetClientRect(&client);
    // An outer height of 200 and a client height of 183 give 17. The vertical bar is asked only
    // when there is no horizontal one.
    return outer.Height() - client.Height();
  }
  if (const CScrollBarWnd* bar = object->m_pVScrollBar.get()) {
    bar->GetRectInParent(&outer);
    bar->GetClientRect(&client);
    return outer.Width() - client.Width();
  }
  return 0;
}

int CMainWindowScriptHost::GetImageOpacity(const std::string& name) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  // An opacity of 0.5 gives 50. A missing object, another object type and a missing picture give 0
  // too, so 0 alone does not prove a transparent picture.
  return object && object->m_nType == OBJ_BITMAP && HasPicture(object) ? DoubleToInt(object->m_dOpacity * 100) : 0;
}

// param comes lower-cased and trimmed.
int CMainWindowScriptHost::GetVideoParam(const std::string& name, const std::string& param) {
  const CPageObject* object = m_dlg.FindObjectByName(name);
  if (!object || !object->m_pVideo) return 0;
  const CVideoPart& video = *object->m_pVideo;
  if (param == "fullscreen") return video.GetFullScreen() ? 1 : 0;
  if (param == "loop") return video.GetLoop() ? 1 : 0;
  if (param == "mute") return video.GetMute() ? 1 : 0;
  if (param == "time") return video.GetTimeFormat() == VideoTimeFormat::MediaTime ? 1 : 0;
  if (param == "frame") return video.GetTimeFormat() == VideoTimeFormat::Frame ? 1 : 0;
  // Parameters not listed above end here, so a script gets the same 0 as for a setting that is
  // off.
  return 0;
}

int CMainWindowScriptHost::GetSongListCount() { return static_cast<int>(m_dlg.m_songList.size()); }

std::string CMainWindowScriptHost::GetSongListItem(int index) {
  // The index counts from 0. Its sign is tested before the cast, because -1 as size_t would be a
  // huge number.
  return index >= 0 && static_cast<size_t>(index) < m_dlg.m_songList.size() ? m_dlg.m_songList[static_cast<size_t>(index)] : "";
}

std::string CMainWindowScriptHost::GetCurrentScriptName() {
  return m_dlg.m_pCurrentScript ? m_dlg.m_pCurrentScript->m_strName : "";
}
