// What the document's record readers share: refusing a document that cannot be read whole, the
// size limits of stored pictures, blocks and whole documents, the budgets of what a document may
// keep, and the sized data block.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class CArchive;

// The largest picture or packed block that a document may hold, in bytes.
constexpr uint64_t kMaxStoredPictureBytes = 75000000;
// The largest inflated document, far above what the authoring tool can make; a chain of packed
// documents inside each other takes no more together.
constexpr uint64_t kMaxDocumentBytes = uint64_t{1} << 30;
// What the pixels of a document's pictures may take together: what the 32-bit player could ever hold.
constexpr uint64_t kMaxPictureBudgetBytes = uint64_t{3} << 29;
// What the rest of a document's data that stays in memory (sounds, masks) may take together.
constexpr uint64_t kMaxHeldBudgetBytes = kMaxDocumentBytes;

// Thrown when a record cannot be read whole; its message has been shown already.
class CDocumentRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Shows the message and stops the read of the document.
[[noreturn]] void RefuseDocument(const std::string& message);

// Gives the archive the budgets of one document.
void StartDocumentBudgets(CArchive& ar);
// Takes the pixels of a picture (bytes) from the document's budget; past it the document is
// refused as corrupted.
void ChargePictureBytes(CArchive& ar, uint64_t bytes);

// A block stored as u32 U, then (U non-zero) u32 Z and U raw bytes (Z = 0) or Z bytes of zlib data
// that must inflate to exactly U bytes, else the document is refused with inflateMessage; so it is
// when U is above limit or above what the document may still hold in memory, before anything is
// inflated. Returns false, with out empty, when U is 0.
bool ReadSizedBlock(CArchive& ar, std::vector<uint8_t>& out, const char* inflateMessage,
                    uint64_t limit = kMaxStoredPictureBytes);
