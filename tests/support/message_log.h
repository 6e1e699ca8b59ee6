// The messages that the player showed, read from the file that QELPLAYER_MESSAGE_LOG names.
#pragma once
#include <string>
#include <vector>

#include "support/scoped_env.h"

struct TestMessage {
  std::string caption;
  std::string text;  // UTF-8, as logged
  unsigned type = 0;
  int answer = 0;
};

// Reads a log file: one JSON object per line.
std::vector<TestMessage> ReadMessageLog(const std::string& path);
// Only the texts of its messages.
std::vector<std::string> ReadMessageTexts(const std::string& path);

// Points QELPLAYER_MESSAGE_LOG of this process at a fresh file for its lifetime.
class CMessageLogCapture {
 public:
  CMessageLogCapture();
  ~CMessageLogCapture();
  CMessageLogCapture(const CMessageLogCapture&) = delete;
  CMessageLogCapture& operator=(const CMessageLogCapture&) = delete;

  const std::string& Path() const { return m_path; }
  std::vector<TestMessage> Messages() const { return ReadMessageLog(m_path); }
  std::vector<std::string> Texts() const;
  void Clear() const;

 private:
  std::string m_path;
  ScopedEnv m_env{"QELPLAYER_MESSAGE_LOG", m_path.c_str()};
};
