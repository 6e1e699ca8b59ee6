// The class library's application object and start-up on the toolkit. main() calls AfxWinMain,
// which makes the toolkit's application, fills the command line, calls InitInstance and, when
// that returns TRUE, runs the message loop until a quit message; ExitInstance gives the exit code.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/profile_store.h"
#include "platform/win_types.h"

class CWnd;

int AfxWinMain(int argc, char** argv);

class CWinApp {
 public:
  CWinApp();  // runs in static initialisation: touches no toolkit
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  // The message loop until a quit message; then ExitInstance.
  virtual int Run();
  // The exit code: that of the quit message.
  virtual int ExitInstance() { return m_nExitCode; }

  // Profile values: the INI file of the company folder and the profile name (Windows-1252).
  void SetRegistryKey(const std::string& company) { m_strRegistryKey = company; }
  std::string m_pszProfileName;
  int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
  std::string GetProfileString(const std::string& section, const std::string& entry,
                               const std::string& defaultValue = "") const;
  BOOL WriteProfileInt(const std::string& section, const std::string& entry, int value);
  BOOL WriteProfileString(const std::string& section, const std::string& entry,
                          const std::string& value);

  // The arguments after the program name, in Windows-1252, and the process command line rebuilt
  // from them the Windows way.
  std::vector<std::string> m_arguments;
  std::string m_lpCmdLine;
  CWnd* m_pMainWnd = nullptr;
  std::string m_strAppName;  // the executable's name without folder: the caption of the application's boxes

 protected:
  int m_nExitCode = 0;
  friend int AfxWinMain(int argc, char** argv);

 private:
  CProfileStore Profile() const;
  std::string m_strRegistryKey;
};

CWinApp* AfxGetApp();
// The application's main window, null without an application or before it has one.
CWnd* AfxGetMainWnd();

// The running executable's full path (Windows-1252).
std::string GetModuleFileName();

// The toolkit's application of this process, for AfxWinMain and for unit tests that need windows.
class CToolkitApplication {
 public:
  CToolkitApplication(int argc, char** argv);
  ~CToolkitApplication();
  CToolkitApplication(const CToolkitApplication&) = delete;
  CToolkitApplication& operator=(const CToolkitApplication&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
