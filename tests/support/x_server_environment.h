// For a test program whose own code makes real windows: an X server of its own with the toolkit on
// it (xcb) for the whole program, and this process's environment naming that server, so that what
// the program launches shows its windows there too. One source file of the program registers it:
//   testing::Environment* const g_environment =
//       testing::AddGlobalTestEnvironment(new CXServerEnvironment("test_name"));
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CXvfbServer;
class CXvfbToolkit;

class CXServerEnvironment : public testing::Environment {
 public:
  explicit CXServerEnvironment(std::string programName, int width = 1024, int height = 768);
  ~CXServerEnvironment() override;
  void SetUp() override;
  void TearDown() override;

 private:
  std::string m_programName;
  int m_width;
  int m_height;
  std::unique_ptr<CXvfbToolkit> m_toolkit;
};

// The server of the registered environment, while the tests run.
const CXvfbServer& TestServer();

// Sets each "NAME=value" in this process's environment.
void SetProcessEnvironment(const std::vector<std::string>& entries);
