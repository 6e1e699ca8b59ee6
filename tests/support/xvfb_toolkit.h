// The toolkit's application of a test program on a test X server, through xcb: on a server of its
// own (Xvfb, started here) or on one that runs already. The toolkit goes before its server.
#pragma once
#include <memory>
#include <string>

class CToolkitApplication;
class CXvfbServer;

class CXvfbToolkit {
 public:
  // A server of this size, started for the toolkit.
  CXvfbToolkit(const char* programName, int width = 1024, int height = 768);
  // The server at display (":N").
  CXvfbToolkit(const char* programName, const std::string& display);
  ~CXvfbToolkit();
  CXvfbToolkit(const CXvfbToolkit&) = delete;
  CXvfbToolkit& operator=(const CXvfbToolkit&) = delete;

  const std::string& Display() const { return m_display; }
  // The server started for the toolkit (the first form only).
  const CXvfbServer& Server() const { return *m_server; }
  // Ends the toolkit now, as the player's does when main returns; the server stays.
  void EndToolkit();

 private:
  void StartToolkit(const char* programName);

  std::unique_ptr<CXvfbServer> m_server;
  std::string m_display;
  std::unique_ptr<CToolkitApplication> m_toolkit;
};
