// Files for the image tests: a private temporary folder, and which descriptors are open.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CTempFolder {
 public:
  CTempFolder();
  ~CTempFolder();
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  // Writes the bytes to a file of that name in the folder and returns its path.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::string PathOf(const std::string& name) const { return m_path + "/" + name; }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// Number of this process's open descriptors that refer to the file at the path.
int OpenDescriptorsFor(const std::string& path);
