/*
 * Holds the one application object and carries the process from its arguments to its exit code.
 * The CWinApp constructor registers the object in g_app, which AfxWinMain then looks up, so the
 * object must exist before AfxWinMain runs. The profile methods build a store from the registry
 * key and profile name on each call, so a change to either takes effect at the next access.
 */
#include "platform/application.h"

#include <unistd.h>

#include <QApplication>
#include <climits>

#include "platform/command_line.h"
#include "platform/message_loop.h"
#include "platform/message_queue.h"
#include "platform/text_codec.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // A later application object may have replaced this one; its registration then stays.
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

int CWinApp::Run() {
  RunMessageLoopUntil([] { return false; });
  TakeQuitMessage(m_nExitCode);
  return ExitInstance();
}

CProfileStore CWinApp::Profile() const {
  return CProfileStore(CProfileStore::DefaultFile(m_strRegistryKey, m_pszProfileName));
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                           int defaultValue) const {
  return Profile().GetInt(section, entry, defaultValue);
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const {
  return Profile().GetString(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  return Profile().WriteInt(section, entry, value);
}

BOOL CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
  return Profile().WriteString(section, entry, value);
}

std::string GetModuleFileName() {
  char buf[PATH_MAX];
  // readlink writes no terminating zero, so the text is built from the returned length n.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  return Utf8ToAnsi(std::string_view(buf, static_cast<size_t>(n)));
}

// QApplication keeps a reference to argc and uses argv for its whole life, so both are stored
// beside it.
struct CToolkitApplication::Impl {
  int argc;
  std::vector<std::string> strings;
  std::vector<char*> argv;
  std::unique_ptr<QApplication> app;
};

CToolkitApplication::CToolkitApplication(int argc, char** argv) : m_impl(std::make_unique<Impl>()) {
  for (int i = 0; i < argc; ++i) m_impl->strings.emplace_back(argv[i]);
  // Pointers are taken only after all strings are in place: a growing vector moves its strings,
  // which would leave earlier pointers dangling.
  for (std::string& s : m_impl->strings) m_impl->argv.push_back(s.data());
  m_impl->argv.push_back(nullptr);
  m_impl->argc = argc;
  m_impl->app = std::make_unique<QApplication>(m_impl->argc, m_impl->argv.data());
  AttachMessageLoop();
}

CToolkitApplication::~CToolkitApplication() {
  // The message loop is detached while the toolkit's application still exists.
  DetachMessageLoop();
  m_impl->app.reset();
}

int AfxWinMain(int argc, char** argv) {
  // Only the program's name reaches the toolkit: every argument is the player's, also one that
  // the toolkit would take for an option of its own ("-platform", "-display").
  CToolkitApplication toolkit(argc > 0 ? 1 : 0, argv);
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  app->m_arguments.clear();
  for (int i = 1; i < argc; ++i) app->m_arguments.push_back(Utf8ToAnsi(argv[i]));
  app->m_lpCmdLine = BuildWindowsCommandLine(app->m_arguments);
  if (!app->InitInstance()) {
    // A quit message posted during InitInstance still supplies the exit code, although the loop
    // never ran.
    TakeQuitMessage(app->m_nExitCode);
    return app->ExitInstance();
  }
  return app->Run();
}
