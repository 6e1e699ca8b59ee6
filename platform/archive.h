// The class library's archive in load mode: little-endian integers, doubles and length-prefixed
// strings read from bytes held in memory. A read past the end throws CArchiveException.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class CArchiveException : public std::runtime_error {
 public:
  enum Cause { endOfFile, badFormat };
  CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

class CArchive {
 public:
  // The archive shares the bytes; fileName is what messages name ("" for the appended document).
  explicit CArchive(std::shared_ptr<const std::vector<uint8_t>> data, std::string fileName = "");
  CArchive(const uint8_t* data, size_t size, std::string fileName = "");  // copies the bytes

  bool IsLoading() const { return true; }
  const std::string& GetFileName() const { return m_fileName; }

  uint8_t ReadByte();
  uint16_t ReadU16();
  uint32_t ReadU32();
  int32_t ReadInt() { return static_cast<int32_t>(ReadU32()); }
  double ReadDouble();
  // A string in the archive's form; UTF-16 strings come back in Windows-1252.
  std::string ReadString();
  // Exactly n bytes; throws before allocating when fewer remain.
  std::vector<uint8_t> ReadBytes(uint64_t n);
  void Read(void* out, size_t n);
  void Skip(uint64_t n);

  size_t Position() const { return m_pos; }
  // Moves to a position of the data, one already read included.
  void Seek(size_t position);
  size_t Remaining() const { return m_size - m_pos; }
  bool AtEnd() const { return m_pos == m_size; }

  // Throws unless n bytes remain; for counts and sizes checked before anything is allocated.
  void Require(uint64_t n) const;

  // The document version that the record readers compare with; set by the container reader.
  int m_nDocVersion = 0;
  // What the record readers may still keep of the document read through this archive: the pixels
  // of its pictures, and the other data held in memory. Each reader charges what it keeps; the
  // document reader sets the budgets, other readers of records are not limited.
  uint64_t m_nPictureBytesLeft = UINT64_MAX;
  uint64_t m_nHeldBytesLeft = UINT64_MAX;

 private:
  uint64_t ReadLength(uint8_t first);

  std::shared_ptr<const std::vector<uint8_t>> m_data;
  const uint8_t* m_bytes;
  size_t m_size;
  size_t m_pos = 0;
  std::string m_fileName;
};

