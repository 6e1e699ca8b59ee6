/*
 * Keeps one X server and its toolkit alive for a whole test program and shares the server through
 * g_server, which is set in SetUp and cleared before the server goes.
 */
#include "support/x_server_environment.h"

#include <stdlib.h>

#include "support/x_display.h"
#include "support/xvfb_toolkit.h"

namespace {

const CXvfbServer* g_server = nullptr;

}  // namespace

CXServerEnvironment::CXServerEnvironment(std::string programName, int width, int height)
    : m_programName(std::move(programName)), m_width(width), m_height(height) {}

CXServerEnvironment::~CXServerEnvironment() = default;

void CXServerEnvironment::SetUp() {
  m_toolkit = std::make_unique<CXvfbToolkit>(m_programName.c_str(), m_width, m_height);
  g_server = &m_toolkit->Server();
  SetProcessEnvironment(g_server->Environment());
}

void CXServerEnvironment::TearDown() {
  g_server = nullptr;
  m_toolkit.reset();
}

// Call only between SetUp and TearDown; outside them the pointer is null.
const CXvfbServer& TestServer() { return *g_server; }

void SetProcessEnvironment(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    // Splitting at the first '=' keeps later ones in the value, as LSAN_OPTIONS needs.
    const size_t eq = entry.find('=');
    ::setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
  }
}
