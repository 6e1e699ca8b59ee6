// The system variables ("CBK_" names) and the command-line variables: each updater sets its
// variables in the main window's variable store and shows each value in the object of the same
// name, when there is one.
#pragma once
#include <ctime>
#include <string>

#include "platform/win_types.h"

class CPage;
class CPageObject;
class CPlayerDlg;

class CSystemVariables {
 public:
  explicit CSystemVariables(CPlayerDlg& dlg) : m_dlg(dlg) {}

  // The date and time variables of the objects that exist, from the local time or a given one.
  void UpdateDateTime();
  void UpdateDateTime(const std::tm& now);
  // The video's name and length, or its position; blank shows 25 blanks in place of the texts.
  void UpdateVideoInfo(CPageObject& video, BOOL blank);
  void UpdateVideoTime(CPageObject& video, BOOL blank);
  void UpdateSongList();
  void ReportError(int code);
  // "CBK_PageName", "CBK_Error" and "CBK_AppFileName" after a page has been activated.
  void PublishPageVariables(const CPage& page);
  // "CmdLineParam$[0]" and one variable for each argument, then the "CBK_CMDLINE" object's click
  // script.
  void ApplyCommandLine();

  // The object of that name shows the text, its rectangle fitted to it; false without the object.
  bool ShowValue(const std::string& name, const std::string& text);

 private:
  void SetString(const std::string& name, const std::string& text);
  void SetNumber(const std::string& name, double value, const std::string& shown);

  CPlayerDlg& m_dlg;
};

// "%02d:%02d" below an hour, else "%d:%02d:%02d".
std::string FormatVideoTime(int seconds);
