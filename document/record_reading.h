// What the document's record readers share: refusing a document that cannot be read whole, the
// size limit of stored pictures and the sized data block.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class CArchive;

// The largest picture or packed block that a document may hold, in bytes.
constexpr uint64_t kMaxStoredPictureBytes = 75000000;

// Thrown when a record cannot be read whole; its message has been shown already.
class CDocumentRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shows the message and stops the read of the document.
[[noreturn]] void RefuseDocument(const std::string& message);

// A block stored as u32 U, then (U non-zero) u32 Z and U raw bytes (Z = 0) or Z bytes of zlib data
// that must inflate to exactly U bytes, else the document is refused with inflateMessage.
// Returns false, with out empty, when U is 0.
bool ReadSizedBlock(CArchive& ar, std::vector<uint8_t>& out, const char* inflateMessage);
