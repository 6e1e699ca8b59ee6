/*
 * Reads the log back line by line: JsonValue picks each field out of the raw line, and a missing
 * key throws rather than giving a default. CMessageLogCapture owns the temporary file behind such
 * a log: it is created empty, can be emptied again by Clear, and is removed at the end.
 */
#include "support/message_log.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// The value of "key" in one flat JSON object of strings and numbers.
std::string JsonValue(const std::string& line, const std::string& key) {
  size_t at = line.find("\"" + key + "\"");
  if (at == std::string::npos) throw std::runtime_error("no " + key + " in " + line);
  at = line.find(':', at) + 1;
  while (line[at] == ' ') ++at;
  std::string out;
  // A value without a quote is a number, returned as its raw text up to the comma or brace; the
  // caller converts it.
  if (line[at] != '"') {
    while (at < line.size() && line[at] != ',' && line[at] != '}') out += line[at++];
    return out;
  }
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] != '\\') {
      out += line[at];
      continue;
    }
    char c = line[++at];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'u': {
        // The log escapes only control characters this way.
        unsigned cp = std::stoul(line.substr(at + 1, 4), nullptr, 16);
        // Below 0x80 a code point is a single UTF-8 byte, so the cast to char is exact.
        if (cp >= 0x80) throw std::runtime_error("unexpected escape in " + line);
        out += static_cast<char>(cp);
        // Moves from the u to the last hex digit; the loop's own step then passes it.
        at += 4;
        break;
      }
      // Escaped quotes, backslashes and slashes stand for themselves.
      default: out += c;
    }
  }
  return out;
}

std::string NewLogFile() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/qelmessages-XXXXXX";
  // mkstemp creates the file and writes its real name over the X's in pattern, which is why
  // pattern is the result.
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  return pattern;
}

}  // namespace

std::vector<TestMessage> ReadMessageLog(const std::string& path) {
  std::vector<TestMessage> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    TestMessage m;
    m.caption = JsonValue(line, "caption");
    m.text = JsonValue(line, "text");
    m.type = static_cast<unsigned>(std::stoul(JsonValue(line, "type")));
    m.answer = std::stoi(JsonValue(line, "answer"));
    out.push_back(m);
  }
  return out;
}

// m_path is declared before m_env, so the file name is ready when the variable is pointed at it.
CMessageLogCapture::CMessageLogCapture() : m_path(NewLogFile()) {}

CMessageLogCapture::~CMessageLogCapture() { std::remove(m_path.c_str()); }

std::vector<std::string> ReadMessageTexts(const std::string& path) {
  std::vector<std::string> texts;
  for (const TestMessage& m : ReadMessageLog(path)) texts.push_back(m.text);
  return texts;
}

std::vector<std::string> CMessageLogCapture::Texts() const { return ReadMessageTexts(m_path); }

// Opening with trunc empties the file, and the temporary stream closes at once; the path stays
// valid.
void CMessageLogCapture::Clear() const { std::ofstream(m_path, std::ios::trunc); }
