/*
 * Assembles runnable player copies with a document attached, and handles the files tests need for
 * that. MakeStandaloneCopy reads the player, has AppendTail build the container and tail, and
 * writes both as one file. File errors are thrown as exceptions, except during a folder's cleanup.
 */
#include "support/standalone_copy.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "support/archive_writer.h"

// The 32 hex digits come from two 64-bit draws, 16 from each. With four dashes and two braces that
// makes 38 characters, and the terminating zero fills the buffer.
std::string NewTestGuid() {
  static std::mt19937_64 rng{std::random_device{}()};
  uint64_t a = rng(), b = rng();
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                static_cast<unsigned>(b >> 48),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

std::vector<uint8_t> AppendTail(const std::vector<uint8_t>& container, const TestTail& tail) {
  CArchiveWriter w;
  w.Bytes(container);
  // Both texts are 11 characters long, so the fields after them keep their places.
  w.Bytes(tail.oneInstance ? "ONEINSTANCE" : "MULTIPLEOK.", 11);
  std::string guid = tail.guid.empty() ? NewTestGuid() : tail.guid;
  // Cuts or pads a caller's GUID to the fixed width.
  guid.resize(38, ' ');
  w.Bytes(guid.data(), 38);
  w.Bytes(tail.marker ? "STANDALONE" : "standalone", 10);
  // L covers the container, the 11-byte field and the 38-byte GUID, but not the marker or L
  // itself: a container of 1000 bytes gives 1049.
  w.U32(tail.declaredL.value_or(static_cast<uint32_t>(container.size() + 49)));
  return w.m_bytes;
}

CTestFolder::CTestFolder() {
  std::string base = std::filesystem::temp_directory_path().string() + "/qeltest-XXXXXX";
  // mkdtemp replaces the X characters in place, so base holds the real name afterwards.
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
  m_path = base;
}

CTestFolder::~CTestFolder() {
  // A test may have taken the folder's permissions away; it goes all the same.
  std::error_code ec;
  // The error_code forms keep a failed cleanup from throwing out of the destructor.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(m_path, ec);
}

std::string CTestFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string path = File(name);
  WriteTestFile(path, bytes);
  return path;
}

void WriteTestFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open shows up here too, since writing to a failed stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> ReadTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MakeStandaloneCopy(const std::string& path, const std::vector<uint8_t>& container,
                               const TestTail& tail, const std::string& player) {
  std::vector<uint8_t> bytes = ReadTestFile(player);
  std::vector<uint8_t> appended = AppendTail(container, tail);
  bytes.insert(bytes.end(), appended.begin(), appended.end());
  WriteTestFile(path, bytes);
  // A newly created file has no execute permission, so the copy could not be started without this.
  if (chmod(path.c_str(), 0700) != 0) throw std::runtime_error("chmod failed for " + path);
  return path;
}
