#include "player/system_folders.h"

#include <fstream>
#include <sstream>

namespace {

// The mount table writes blanks, tabs, line feeds and backslashes of names as three octal digits.
std::string DecodeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    bool octal = field[i] == '\\' && i + 3 < field.size();
    for (size_t k = 1; octal && k <= 3; ++k) octal = field[i + k] >= '0' && field[i + k] <= '7';
    if (octal) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsOpticalMedium(const std::string& device, const std::string& type) {
  return type == "iso9660" || type == "udf" || device.starts_with("/dev/sr") ||
         device.starts_with("/dev/cdrom");
}

}  // namespace

std::string FindOpticalMountPoint(const std::string& mountTable) {
  std::istringstream lines(mountTable);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (fields >> device >> mountPoint >> type && IsOpticalMedium(device, type))
      return DecodeMountField(mountPoint);
  }
  return "";
}

std::string FirstOpticalMountPoint() {
  // A fixed file of the kernel's, read as it streams (its size reads as 0).
  std::ifstream mounts("/proc/self/mounts");
  std::stringstream table;
  table << mounts.rdbuf();
  return FindOpticalMountPoint(table.str());
}
