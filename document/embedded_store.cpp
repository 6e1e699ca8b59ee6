#include "document/embedded_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "document/record_reading.h"
#include "document/zlib_block.h"
#include "platform/app_message.h"
#include "platform/archive.h"
#include "platform/ascii_case.h"
#include "platform/posix_io.h"
#include "platform/private_folders.h"
#include "platform/text_codec.h"

namespace {

constexpr int kFirstFileType = 10;
constexpr char kUncompressionFailed[] = "Uncompression failed (Embedded Sound)";

// Where an item's data lies in the archive: size U, packed size Z (0: U raw bytes), and the
// position of the bytes.
struct StoredData {
  uint32_t size = 0;
  uint32_t packed = 0;
  size_t at = 0;
};

// Reads the sizes of an item's data and steps over the bytes.
StoredData SkipItemData(CArchive& ar) {
  StoredData d;
  d.size = ar.ReadU32();
  if (ar.m_nDocVersion >= 11 && d.size != 0) d.packed = ar.ReadU32();
  d.at = ar.Position();
  ar.Skip(d.packed != 0 ? d.packed : d.size);
  return d;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
  });
}

void CEmbeddedSound::FreeData() {
  m_pData.clear();
  m_pData.shrink_to_fit();
  m_nSize = 0;
}

void CEmbeddedSound::Serialize(CArchive& ar) {
  m_nType = ar.ReadInt();
  if (ar.m_nDocVersion < 11) {
    uint32_t size = ar.ReadU32();
    ar.Require(size);
    if (size > ar.m_nHeldBytesLeft) RefuseDocument(kUncompressionFailed);
    m_pData = ar.ReadBytes(size);
    ar.m_nHeldBytesLeft -= m_pData.size();
  } else {
    // Sounds stay in memory: they share what the document may hold.
    ReadSizedBlock(ar, m_pData, kUncompressionFailed, UINT64_MAX);
  }
  m_nSize = static_cast<DWORD>(m_pData.size());
  m_strName = ar.ReadString();
}

CEmbeddedSoundList::CEmbeddedSoundList(std::string folder) : m_strFolder(std::move(folder)) {
  std::string error;
  // Opened once: whatever happens to the path later, the files go where it named now.
  if (!m_strFolder.empty()) m_folder = OpenPrivateFolder(AnsiToUtf8(m_strFolder), error);
}

CEmbeddedSoundList::~CEmbeddedSoundList() {
  RemoveWrittenFiles();
  if (m_folder >= 0) ::close(m_folder);
}

std::string CEmbeddedSoundList::FilePath(const CEmbeddedSound& item) const {
  return m_strFolder + "/" + item.m_strName;
}

void CEmbeddedSoundList::Serialize(CArchive& ar) {
  m_pItems.clear();
  uint32_t count = ar.ReadU32();
  for (uint32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<CEmbeddedSound>();
    const size_t start = ar.Position();
    item->m_nType = ar.ReadInt();
    if (item->m_nType >= kFirstFileType) {
      ReadFileItem(ar, *item);
    } else {
      ar.Seek(start);
      item->Serialize(ar);
    }
    m_pItems.push_back(std::move(item));
  }
}

void CEmbeddedSoundList::ReadFileItem(CArchive& ar, CEmbeddedSound& item) {
  // The data comes before the name: it is stepped over, the name read, and then the data is
  // written (inflated piece by piece) straight into its file.
  const StoredData data = SkipItemData(ar);
  item.m_strName = ar.ReadString();
  const size_t end = ar.Position();
  // A name from the document must not reach outside the folder or replace the folder itself.
  if (m_folder >= 0 && IsPlainFileName(item.m_strName)) {
    m_writtenNames.push_back(item.m_strName);
    if (data.size > 0) {
      ar.Seek(data.at);
      WriteFile(ar, item, data.size, data.packed);
      ar.Seek(end);
    }
  }
  item.FreeData();
}

void CEmbeddedSoundList::WriteFile(CArchive& ar, const CEmbeddedSound& item, uint32_t size, uint32_t packed) {
  // A file that cannot be created is left out without a word.
  int fd = CreateFileInFolder(m_folder, item.m_strName);
  if (fd < 0) return;
  int writeError = 0;
  auto write = [&](const uint8_t* bytes, size_t n) {
    if (WriteFully(fd, bytes, n)) return true;
    writeError = errno ? errno : EIO;
    return false;
  };
  bool whole;
  if (packed == 0) {
    // Raw bytes go from the archive in pieces too.
    std::vector<uint8_t> piece(std::min<size_t>(size, 1 << 18));
    for (uint32_t left = size; left > 0 && writeError == 0;) {
      const size_t n = std::min<size_t>(left, piece.size());
      ar.Read(piece.data(), n);
      write(piece.data(), n);
      left -= static_cast<uint32_t>(n);
    }
    whole = writeError == 0;
  } else {
    whole = InflateFromArchiveTo(ar, packed, size, write);
  }
  if (::close(fd) != 0 && writeError == 0 && whole) writeError = errno;
  if (writeError != 0 || !whole) DeleteFileInFolder(m_folder, item.m_strName);
  if (writeError != 0) {
    AfxMessageBox("The temporary space is full.\nCannot write file:\n" + FilePath(item));
    return;
  }
  if (!whole) RefuseDocument(kUncompressionFailed);
}

void CEmbeddedSoundList::RemoveWrittenFiles() {
  if (m_folder >= 0)
    for (const std::string& name : m_writtenNames) DeleteFileInFolder(m_folder, name);
  m_writtenNames.clear();
}

// The class library lower-cases both names in the C locale: ASCII letters only.
CEmbeddedSound* CEmbeddedSoundList::FindByName(const std::string& name) const {
  for (const auto& item : m_pItems)
    if (EqualsIgnoringAsciiCase(item->m_strName, name)) return item.get();
  return nullptr;
}
