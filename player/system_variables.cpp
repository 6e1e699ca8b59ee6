/*
 * Computes the values of the system variables, stores them in the main window's evaluator and
 * shows them on the page. Most updaters go through SetString or SetNumber, which write the store
 * first and then call ShowValue. A missing object stops only the display there, while
 * UpdateDateTime skips such a variable altogether. The names come from tables whose order has to
 * match the indexes used here.
 */
#include "player/system_variables.h"

#include <cstdio>

#include "platform/decimal.h"
#include "platform/local_time.h"
#include "player/player_dlg.h"
#include "player/system_variable_names.h"

namespace {

constexpr size_t kBlankWidth = 25;

std::string Decimal(long long value) { return std::to_string(value); }

// Numbers a 32-bit "%lu" shows: the low 32 bits, unsigned.
std::string Unsigned32(uint64_t value) { return std::to_string(static_cast<uint32_t>(value)); }

}  // namespace

// 75 gives "01:15", 3599 gives "59:59" and 3725 gives "1:02:05".
std::string FormatVideoTime(int seconds) {
  char text[32];
  if (seconds < 3600)
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

bool CSystemVariables::ShowValue(const std::string& name, const std::string& text) {
  CPageObject* object = m_dlg.FindObjectByName(name);
  if (!object) return false;
  object->m_strContent = text;
  // The rectangle is invalidated before the text is measured again, so the area of the old text is
  // repainted. If the bounds change, the new rectangle needs its own repaint.
  m_dlg.InvalidateRect(&object->m_rect, TRUE);
  if (object->RecalcTextBounds()) m_dlg.InvalidateRect(&object->m_rect, TRUE);
  return true;
}

void CSystemVariables::SetString(const std::string& name, const std::string& text) {
  m_dlg.m_evaluator.SetStringVariable(name, text);
  ShowValue(name, text);
}

// The number and its shown text are separate, so the display can be blank while scripts still read
// the real value.
void CSystemVariables::SetNumber(const std::string& name, double value, const std::string& shown) {
  m_dlg.m_evaluator.SetNumberVariable(name, value);
  ShowValue(name, shown);
}

void CSystemVariables::UpdateDateTime() { UpdateDateTime(LocalTimeNow()); }

void CSystemVariables::UpdateDateTime(const std::tm& now) {
  for (size_t i = 0; i < system_variable_names::kDateTime.size(); ++i) {
    const std::string name = system_variable_names::kDateTime[i];
    // A variable is kept only while an object shows it.
    if (!m_dlg.FindObjectByName(name)) continue;
    // A format that stays null marks a numeric variable, which is stored as a number; the others
    // are stored as text.
    const char* format = nullptr;
    int number = 0;
    switch (i) {
      case 0: format = "%I:%M:%S %p"; break;
      case 1: format = "%H:%M:%S"; break;
      case 2: number = now.tm_hour; break;
      case 3: number = now.tm_min; break;
      case 4: number = now.tm_sec; break;
      // tm_year counts from 1900, so 124 gives 2024.
      case 5: number = now.tm_year + 1900; break;
      case 6: format = "%B"; break;
      // tm_mon and tm_wday start at 0, so January and Sunday both become 1.
      case 7: number = now.tm_mon + 1; break;
      case 8: format = "%A"; break;
      case 9: number = now.tm_wday + 1; break;
      case 10: number = now.tm_mday; break;
      case 11: format = "%d/%m/%y"; break;
      default: format = "%B %d, %Y"; break;
    }
    if (!format) {
      SetNumber(name, number, Decimal(number));
      continue;
    }
    const std::string text = FormatLocalTime(format, now);
    // An empty result clears the display but leaves the stored value as it was.
    if (!text.empty()) m_dlg.m_evaluator.SetStringVariable(name, text);
    ShowValue(name, text);
  }
}

void CSystemVariables::UpdateVideoInfo(CPageObject& video, BOOL blank) {
  VideoTimeInfo info;
  // Without a video the variables keep their last values. A failed query, by contrast, overwrites
  // them with those of a default VideoTimeInfo.
  if (!video.m_pVideo) return;
  if (!video.GetVideoTime(info, TRUE)) info = VideoTimeInfo();
  const auto& names = system_variable_names::kVideoInfo;
  const std::string blanks(kBlankWidth, ' ');
  // Blanking affects the two kinds of variable differently: string variables store the blanks
  // themselves, number variables keep the real number and only show blanks.
  auto shown = [&](const std::string& text) { return blank ? blanks : text; };
  SetString(names[0], shown(info.name));
  SetString(names[1], shown(FormatVideoTime(info.lengthSeconds)));
  SetNumber(names[2], info.lengthSeconds, shown(Unsigned32(static_cast<uint32_t>(info.lengthSeconds))));
  SetNumber(names[3], static_cast<double>(info.lengthFrames), shown(Unsigned32(info.lengthFrames)));
}

void CSystemVariables::UpdateVideoTime(CPageObject& video, BOOL blank) {
  VideoTimeInfo info;
  if (!video.m_pVideo) return;
  if (!video.GetVideoTime(info, FALSE)) info = VideoTimeInfo();
  const auto& names = system_variable_names::kVideoTime;
  const std::string blanks(kBlankWidth, ' ');
  auto shown = [&](const std::string& text) { return blank ? blanks : text; };
  // The position text is blanked in the store as well; the seconds and the frame below stay
  // readable as numbers.
  SetString(names[0], shown(FormatVideoTime(info.positionSeconds)));
  SetNumber(names[1], info.positionSeconds, shown(Unsigned32(static_cast<uint32_t>(info.positionSeconds))));
  SetNumber(names[2], static_cast<double>(info.frame), shown(Unsigned32(info.frame)));
}

void CSystemVariables::UpdateSongList() {
  const auto& names = system_variable_names::kSongList;
  const int count = static_cast<int>(m_dlg.m_songList.size());
  SetNumber(names[0], m_dlg.m_nSongListIndex, Decimal(m_dlg.m_nSongListIndex));
  SetNumber(names[1], count, Decimal(count));
  SetString(names[2], "");
  SetNumber(names[3], 0, "0");
}

// The code is stored even when the page has no "CBK_Error" object, so PublishPageVariables can
// show it on a later page.
void CSystemVariables::ReportError(int code) { SetNumber("CBK_Error", code, Decimal(code)); }

void CSystemVariables::PublishPageVariables(const CPage& page) {
  m_dlg.m_evaluator.SetStringVariable("CBK_PageName", page.m_strName);
  ShowValue("CBK_PageName", page.m_strName);
  if (m_dlg.FindObjectByName("CBK_Error")) {
    // Starts at 0 so that a defined number is shown even if the lookup sets nothing.
    double error = 0;
    m_dlg.m_evaluator.GetNumberVariable("CBK_Error", error);
    ShowValue("CBK_Error", Decimal(DoubleToInt(error)));
  }
  ShowValue("CBK_AppFileName", m_dlg.m_strAppFileName);
}

void CSystemVariables::ApplyCommandLine() {
  const int count = m_dlg.m_args.GetCount();
  // With the two arguments "a" and "b", element 0 is "2", element 1 is "a" and element 2 is "b".
  // The count is stored as text, like the arguments.
  m_dlg.m_evaluator.SetStringVariable("CmdLineParam$[0]", Decimal(count));
  for (int i = 1; i <= count; ++i)
    m_dlg.m_evaluator.SetStringVariable("CmdLineParam$[" + Decimal(i) + "]", m_dlg.m_args.GetAt(i - 1));
  // The script runs last, so it can read all the variables set above.
  if (CPageObject* object = m_dlg.FindObjectByName("CBK_CMDLINE")) {
    object->m_scriptClick.m_strName = object->m_strName;
    m_dlg.RunScript(object->m_scriptClick);
  }
}
