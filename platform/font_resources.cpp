#include "platform/font_resources.h"

#include <QFontDatabase>
#include <QString>
#include <map>
#include <vector>

#include "platform/drawing/drawing_qt.h"
#include "platform/file_system.h"

namespace {

// The toolkit's ids of the additions of each file, latest last.
std::map<std::string, std::vector<int>>& Additions() {
  static std::map<std::string, std::vector<int>> additions;
  return additions;
}

}  // namespace

int AddFontResource(const std::string& path) {
  // The toolkit names an added file's families only once its database has been filled.
  QFontDatabase::families();
  const std::string native = ResolvePath(path);
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(native));
  if (id < 0) return 0;
  const int faces = static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
  if (faces == 0) {
    QFontDatabase::removeApplicationFont(id);
    return 0;
  }
  Additions()[native].push_back(id);
  ForgetRealisedFonts();
  return faces;
}

BOOL RemoveFontResource(const std::string& path) {
  auto it = Additions().find(ResolvePath(path));
  if (it == Additions().end() || it->second.empty()) return FALSE;
  QFontDatabase::removeApplicationFont(it->second.back());
  it->second.pop_back();
  if (it->second.empty()) Additions().erase(it);
  ForgetRealisedFonts();
  return TRUE;
}
