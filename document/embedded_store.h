// The sounds and files that a document carries. Files (types 10 and above) are written into the
// embedded-files folder while the document is read and deleted again when the store goes away;
// sounds (types 1 to 9) stay in memory. The folder is opened once, when the store is made; every
// file is written and deleted through that descriptor.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

class CArchive;

class CEmbeddedSound {
 public:
  void Serialize(CArchive& ar);
  void FreeData();

  std::vector<uint8_t> m_pData;  // none for written files
  DWORD m_nSize = 0;
  std::string m_strName;
  int m_nType = 0;
};

class CEmbeddedSoundList {
 public:
  // folder: where files are written ("<Embedded>").
  explicit CEmbeddedSoundList(std::string folder);
  ~CEmbeddedSoundList();
  CEmbeddedSoundList(const CEmbeddedSoundList&) = delete;
  CEmbeddedSoundList& operator=(const CEmbeddedSoundList&) = delete;

  void Serialize(CArchive& ar);
  // The first item whose name equals name ignoring letter case, or null.
  CEmbeddedSound* FindByName(const std::string& name) const;

  std::vector<std::unique_ptr<CEmbeddedSound>> m_pItems;

 private:
  std::string FilePath(const CEmbeddedSound& item) const;
  void ReadFileItem(CArchive& ar, CEmbeddedSound& item);
  // The item's data, at the archive's position, into its file.
  void WriteFile(CArchive& ar, const CEmbeddedSound& item, uint32_t size, uint32_t packed);
  void RemoveWrittenFiles();

  std::string m_strFolder;
  int m_folder = -1;
  // Files of earlier documents stay until the store goes away, as their names may still be in use.
  std::vector<std::string> m_writtenNames;
};

// A name that may become a file of the player's own folders: one plain component, not empty, no
// "/", "\", ":", NUL or control characters, not "." or "..".
bool IsPlainFileName(const std::string& name);
