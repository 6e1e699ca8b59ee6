// The video commands of a Video object, carried out on its video window.
#include "document/page_display_host.h"
#include "document/page_object.h"
#include "document/page_timers.h"
#include "platform/decimal.h"
#include "platform/rect_ops.h"
#include "platform/window.h"

namespace {

// The values are the command numbers callers pass in, running from 0 to 17 in this order. The
// window code sends kTakeObjectRect as a plain 17, so a new command belongs at the end, with
// kLastVideoCommand moved along.
enum VideoCommandCode {
  kLoad = 0, kPlay, kPause, kStop, kClose, kSeek, kSeekRelative, kSetRate, kChangeRate, kGetRate,
  kSetSize, kGetSize, kFullScreen, kLoop, kMute, kTimeFormat, kStep, kTakeObjectRect
};
constexpr int kLastVideoCommand = kTakeObjectRect;
constexpr int kVideoStartScriptsEndAction = 4;

}  // namespace

BOOL CPageObject::GetVideoTime(VideoTimeInfo& info, BOOL information) {
  if (!m_pVideo) return FALSE;
  return information ? m_pVideo->GetInfo(info) : m_pVideo->GetPosition(info);
}

// Makes the video window on first use, which needs a host; once it exists, main may be null. FALSE
// means that there is no window or the number is out of range. TRUE says only that the command was
// accepted, even if its branch found nothing to do.
BOOL CPageObject::VideoCommand(int command, CPageDisplayHost* main, VideoArgument* arg) {
  // Settings 0 to 3 pass through; any other value becomes 4, the case in which a stop fires an
  // object event.
  const int endAction = m_nExtra3 >= 0 && m_nExtra3 <= 3 ? m_nExtra3 : kVideoStartScriptsEndAction;
  if (!m_pVideo) {
    if (!main || !ObjectWindows().video) return FALSE;
    VideoWindowSettings settings;
    settings.rect = m_rect;
    settings.mute = m_nExtra4 != 1;
    settings.loop = m_nExtra5 == 1;
    // The rate is stored in thousandths: 1500 plays at 1.5.
    settings.rate = m_nExtra6 * 0.001;
    settings.endAction = endAction;
    m_pVideo = ObjectWindows().video(*this, *main, settings);
  }
  if (!m_pVideo || !m_pVideo->IsWindow() || command < 0 || command > kLastVideoCommand) return FALSE;
  // Stands in for a missing argument, so the branches can read and write a freely; results written
  // to it are dropped.
  VideoArgument none;
  VideoArgument& a = arg ? *arg : none;
  CVideoPart& video = *m_pVideo;
  // Graph and state are read once, before the command runs, so the tests below see the situation
  // the command arrived in.
  const BOOL graph = video.HasGraph();
  const int state = video.GetState();
  const bool closing = graph && state == 6;
  switch (command) {
    case kLoad: {
      // The window shrinks to an empty rectangle at the frame's corner, and after opening the
      // frame is taken over from the window.
      video.SetRect(RECT{m_rect.left, m_rect.top, m_rect.left, m_rect.top});
      const bool playing = graph && state == 2;
      if (a.text.empty()) break;
      if (!video.Open(a.text, TRUE)) break;
      if (main) main->UpdateVideoInfoVariables(*this, FALSE);
      if (playing) {
        video.Play();
        video.Show(SW_SHOW);
      }
      const RECT old = m_rect;
      m_rect = video.GetRect();
      RECT changed;
      // The union covers both places, so the area the old frame leaves is repainted too.
      UnionRect(&changed, &old, &m_rect);
      if (main) main->InvalidateRect(changed, TRUE);
      break;
    }
    case kPlay: {
      if (graph && (state == 2 || state == 6)) break;
      // Opening is put off until the first play; the path is expanded only when there is a host.
      if (state == 4) {
        video.Open(main ? main->ExpandPath(m_strContent) : m_strContent, FALSE);
        if (main && !video.IsAudioOnly()) main->UpdateVideoInfoVariables(*this, FALSE);
      }
      if (graph && state == 3) video.Stop();
      if (main) {
        main->SetVideoObject(this);
        main->UpdateVideoTimeVariables(*this, FALSE);
      }
      video.Play();
      if (video.IsAudioOnly()) {
        if (main) main->TakeFocus();
      } else {
        video.SetFullScreen(m_nExtra2 == 1);
        video.Show(SW_SHOW);
        // Playing a picture video makes a hidden object visible, while sound alone leaves the flag
        // as it is.
        m_bHidden = 0;
      }
      break;
    }
    case kPause:
      if (!closing) video.Pause(nullptr);
      break;
    case kStop:
      if (graph && (state == 0 || state == 6)) break;
      video.Stop();
      if (endAction == kVideoStartScriptsEndAction && main) main->FireObjectEvent(7, *this);
      break;
    case kClose: {
      video.Close();
      video.Show(SW_HIDE);
      m_bHidden = 1;
      // The owner is fetched from the video window, so its variables and timer must be dealt with
      // before the window is released.
      if (CPageDisplayHost* owner = video.GetOwner()) {
        owner->UpdateWindow();
        owner->UpdateVideoInfoVariables(*this, TRUE);
        owner->UpdateVideoTimeVariables(*this, TRUE);
        owner->SetVideoObject(nullptr);
        owner->KillTimer(kVideoTimeTimer);
      }
      // The reference video dangles from here on and must not be used again. A later command with
      // a host makes a new window.
      m_pVideo.reset();
      break;
    }
    case kSeek:
    case kSeekRelative:
      if (!closing) video.Seek(a.value, command == kSeekRelative, FALSE);
      break;
    case kSetRate: video.SetRate(a.number); break;
    case kChangeRate: video.ChangeRate(a.number); break;
    case kGetRate: a.number = video.GetRate(); break;
    case kSetSize: {
      const size_t comma = a.text.find(',');
      // "320,240" gives width and height. With a host each part may be an expression, without one
      // it is read as a plain decimal. Sizes below 1 change nothing.
      const std::string parts[2] = {a.text.substr(0, comma),
                                    comma == std::string::npos ? std::string() : a.text.substr(comma + 1)};
      CPageDisplayHost* evaluator = main ? main : video.GetOwner();
      int size[2];
      for (int i = 0; i < 2; ++i)
        size[i] = DoubleToInt(evaluator ? evaluator->EvaluateNumber(parts[i]) : ReadDecimal(parts[i]));
      if (size[0] < 1 || size[1] < 1) break;
      if (main) main->InvalidateRect(m_rect, TRUE);
      m_rect.right = m_rect.left + size[0];
      m_rect.bottom = m_rect.top + size[1];
      // With nothing opened yet the still picture follows the new size.
      if (state == 4) SetImageRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
      // m_rect is read again because SetImageRect may have settled on another size than the one
      // requested.
      video.SetRect(m_rect);
      if (state != 4) video.SetSize(size[0], size[1]);
      break;
    }
    case kGetSize:
      // Without a usable video the frame's size stands in.
      if (state == 4 || closing) {
        a.width = m_rect.Width();
        a.height = m_rect.Height();
      } else {
        const SIZE size = video.GetVideoSize();
        a.width = size.cx;
        a.height = size.cy;
      }
      break;
    case kFullScreen: video.SetFullScreen(a.value); break;
    case kLoop: video.SetLoop(a.value); break;
    case kMute: video.SetMute(a.value); break;
    case kTimeFormat: video.SetTimeFormat(a.value); break;
    case kStep:
      // Any non-zero value steps forward by one, zero steps back.
      if (!closing) video.Seek(a.value ? 1 : -1, TRUE, TRUE);
      break;
    case kTakeObjectRect: video.SetRect(m_rect); break;
  }
  return TRUE;
}
