// What the evaluator's built-ins ask of the main window: the path macros, the window, the screen
// and the system, the objects by name, the song list and the script being executed.
#pragma once
#include <string>

#include "script/script_host.h"

class CPlayerDlg;

class CMainWindowScriptHost : public CScriptHost {
 public:
  explicit CMainWindowScriptHost(CPlayerDlg& dlg) : m_dlg(dlg) {}

  void ShowMessage(const std::string& text) override;
  std::string ExpandPath(const std::string& text) override;

  POINT GetCursorClientPos() override;
  bool IsMouseButtonDown(int button) override;
  RECT GetWindowRect() override;
  SIZE GetClientSize() override;
  SIZE GetScreenSize() override;
  SIZE GetWorkAreaSize() override;
  bool IsMinimized() override;
  int GetScreenColors() override;
  bool IsWindowsNT() override;
  void GetWindowsVersion(int& major, int& minor, int& build) override;
  void GetMemoryStatus(uint64_t& totalBytes, uint64_t& availableBytes) override;
  int GetProcessorMHz() override;
  std::string GetProcessorName() override;

  RECT GetObjectRect(const std::string& name) override;
  SIZE GetObjectSize(const std::string& name) override;
  int IsObjectVisible(const std::string& name) override;
  POINT GetImageScroll(const std::string& name) override;
  SIZE GetImageSize(const std::string& name) override;
  int GetScrollBarSize(const std::string& name) override;
  int GetImageOpacity(const std::string& name) override;
  int GetVideoParam(const std::string& name, const std::string& param) override;

  int GetSongListCount() override;
  std::string GetSongListItem(int index) override;
  std::string GetCurrentScriptName() override;

 private:
  CPlayerDlg& m_dlg;
};
