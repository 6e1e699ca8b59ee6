#include "support/xvfb_toolkit.h"

#include <stdlib.h>

#include <string>

#include "platform/application.h"
#include "support/x_display.h"

CXvfbToolkit::CXvfbToolkit(const char* programName, int width, int height)
    : m_server(std::make_unique<CXvfbServer>(width, height)), m_display(m_server->Display()) {
  StartToolkit(programName);
}

CXvfbToolkit::CXvfbToolkit(const char* programName, const std::string& display) : m_display(display) {
  StartToolkit(programName);
}

CXvfbToolkit::~CXvfbToolkit() {
  EndToolkit();
  m_server.reset();
}

void CXvfbToolkit::StartToolkit(const char* programName) {
  ::setenv("DISPLAY", m_display.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  std::string name = programName;
  char* argv[] = {name.data(), nullptr};
  m_toolkit = std::make_unique<CToolkitApplication>(1, argv);
}

void CXvfbToolkit::EndToolkit() { m_toolkit.reset(); }

// The session bus library that the toolkit's xcb platform loads keeps a buffer until exit; a
// program that runs that platform itself needs this also when ctest starts it without the
// suppression file.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
