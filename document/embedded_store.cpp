#include "document/embedded_store.h"

#include <algorithm>

#include "document/record_reading.h"
#include "platform/archive.h"
#include "platform/file_system.h"
#include "player/app_message.h"

namespace {

constexpr int kFirstFileType = 10;

// The class library lower-cases both names in the C locale: ASCII letters only.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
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
    m_pData = ar.ReadBytes(size);
  } else {
    ReadSizedBlock(ar, m_pData, "Uncompression failed (Embedded Sound)");
  }
  m_nSize = static_cast<DWORD>(m_pData.size());
  m_strName = ar.ReadString();
}

CEmbeddedSoundList::CEmbeddedSoundList(std::string folder) : m_strFolder(std::move(folder)) {}

CEmbeddedSoundList::~CEmbeddedSoundList() { RemoveWrittenFiles(); }

std::string CEmbeddedSoundList::FilePath(const CEmbeddedSound& item) const {
  return m_strFolder + "/" + item.m_strName;
}

void CEmbeddedSoundList::Serialize(CArchive& ar) {
  m_pItems.clear();
  uint32_t count = ar.ReadU32();
  for (uint32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<CEmbeddedSound>();
    item->Serialize(ar);
    if (item->m_nType >= kFirstFileType) WriteFile(*item);
    m_pItems.push_back(std::move(item));
  }
}

void CEmbeddedSoundList::WriteFile(CEmbeddedSound& item) {
  // A name from the document must not reach outside the folder or replace the folder itself.
  if (!m_strFolder.empty() && IsPlainFileName(item.m_strName)) {
    m_writtenNames.push_back(item.m_strName);
    if (item.m_nSize > 0 &&
        !WriteFileBytes(FilePath(item), item.m_pData.data(), item.m_pData.size()))
      AfxMessageBox("The temporary space is full.\nCannot write file:\n" + FilePath(item));
  }
  item.FreeData();
}

void CEmbeddedSoundList::RemoveWrittenFiles() {
  for (const std::string& name : m_writtenNames) DeleteFile(m_strFolder + "/" + name);
  m_writtenNames.clear();
}

CEmbeddedSound* CEmbeddedSoundList::FindByName(const std::string& name) const {
  for (const auto& item : m_pItems)
    if (EqualIgnoringAsciiCase(item->m_strName, name)) return item.get();
  return nullptr;
}
