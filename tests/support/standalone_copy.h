// Stand-alone copies of the built player: the executable, the container and the tail that the
// authoring tool appends (an 11-byte field, the instance GUID, "STANDALONE", the length L).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TestTail {
  bool oneInstance = false;          // "ONEINSTANCE", else 11 other bytes
  std::string guid;                  // 38 characters; empty: a new random GUID
  std::optional<uint32_t> declaredL; // replaces L (bad input)
  bool marker = true;                // false: no "STANDALONE" marker (bad input)
};

// A GUID in the registry's text form, different on every call.
std::string NewTestGuid();

// The container followed by its tail.
std::vector<uint8_t> AppendTail(const std::vector<uint8_t>& container, const TestTail& tail);

// A folder of its own for one test's files, removed by the destructor.
class CTestFolder {
 public:
  CTestFolder();
  ~CTestFolder();
  CTestFolder(const CTestFolder&) = delete;
  CTestFolder& operator=(const CTestFolder&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // Writes the bytes to a file of that name in the folder; its path.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::string m_path;
};

void WriteTestFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadTestFile(const std::string& path);

// Copies the player executable (QEL_PLAYER_EXE unless given) to path, appends the container and
// its tail and makes the copy executable. Returns the path.
std::string MakeStandaloneCopy(const std::string& path, const std::vector<uint8_t>& container,
                               const TestTail& tail = {}, const std::string& player = QEL_PLAYER_EXE);
