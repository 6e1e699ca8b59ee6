/*
 * Keeps integers and strings by section and entry in a text file. Each read loads and parses the
 * whole file, so nothing is cached and changes by other processes are seen at once. Each write
 * takes a lock file, loads the file again, changes one item and renames a complete new file over
 * the old one. Readers take no lock: because of the rename they open either the old file or the
 * new one, never a half-written one.
 */
#include "platform/profile_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "platform/posix_io.h"
#include "platform/text_codec.h"

// Carries one typed value between the public getters and setters and Find or Write; isInt says
// whether number or text counts.
struct CProfileStore::Value {
  bool isInt = false;
  int number = 0;
  std::string text;
};

namespace {

// 16 MiB. A larger file fails to load, so reads give their defaults and writes are refused instead
// of replacing it.
constexpr size_t kMaxFileBytes = 16u << 20;

struct Item {
  std::string name;
  bool isInt;
  int number;
  std::string text;
};

// Sections and items are kept in file order, and duplicates stay in; the first match is the one
// used.
struct Section {
  std::string name;
  std::vector<Item> items;
};

bool SameName(const std::string& a, const std::string& b) {
  // Compared as UTF-16 so that case is also ignored for letters outside ASCII.
  return QString::fromStdU16String(AnsiToUtf16(a))
             .compare(QString::fromStdU16String(AnsiToUtf16(b)), Qt::CaseInsensitive) == 0;
}

// Names and texts are stored as printable ASCII: every other byte, and the characters that the
// file's syntax uses, as "%XX".
std::string Escape(const std::string& s, bool isName) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    // A text may hold "=" or "[" as it is, since only the first "=" of a line splits it. The name
    // "a=b" becomes "a%3Db", while the text "a=b" stays. A line break becomes "%0A" in both, which
    // keeps each item on one line.
    bool plain = c >= 0x20 && c < 0x7F && c != '%' &&
                 !(isName && (c == '=' || c == '[' || c == ']' || c == ';' || c == '#'));
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // c is unsigned, so the shift gives 0 to 15 for bytes above 0x7F as well: 0xE9 becomes
      // "%E9".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    int hi, lo;
    // A "%" without two hex digits after it is copied as it stands, so "100%" in a file edited by
    // hand survives.
    if (s[i] == '%' && i + 2 < s.size() && (hi = HexDigit(s[i + 1])) >= 0 &&
        (lo = HexDigit(s[i + 2])) >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Lines that are not understood are skipped, not reported. Comments and skipped lines are not kept
// in the result, so the next write leaves them out of the file.
std::vector<Section> Parse(const std::string& content) {
  std::vector<Section> sections;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = content.find('\n', pos);
    if (end == std::string::npos) end = content.size();
    std::string_view line(content.data() + pos, end - pos);
    pos = end + 1;
    // Accepts files with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      if (line.back() == ']') sections.push_back({Unescape(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    size_t eq = line.find('=');
    // An item before the first section header has no section to go to and is dropped.
    if (eq == std::string_view::npos || sections.empty()) continue;
    std::string name = Unescape(line.substr(0, eq));
    std::string_view value = line.substr(eq + 1);
    Item item{name, false, 0, ""};
    if (value.substr(0, 6) == "dword:") {
      value.remove_prefix(6);
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), item.number);
      // The number must fill the rest of the line and fit an int: "dword:-5" is taken, "dword:12x"
      // is skipped.
      if (ec != std::errc() || p != value.data() + value.size()) continue;
      item.isInt = true;
    } else if (value.substr(0, 3) == "sz:") {
      item.text = Unescape(value.substr(3));
    } else {
      continue;
    }
    sections.back().items.push_back(std::move(item));
  }
  return sections;
}

// The counterpart of Parse: an integer 5 named "Volume" is written as "Volume=dword:5", a text as
// "Volume=sz:" and the escaped text. The prefix keeps the type, so the text "5" does not come back
// as a number.
std::string Serialise(const std::vector<Section>& sections) {
  std::string out;
  for (const Section& s : sections) {
    if (!out.empty()) out += '\n';
    out += "[" + Escape(s.name, true) + "]\n";
    for (const Item& i : s.items) {
      out += Escape(i.name, true);
      out += i.isInt ? "=dword:" + std::to_string(i.number) : "=sz:" + Escape(i.text, false);
      out += '\n';
    }
  }
  return out;
}

// False when the file exists but cannot be read; what is not a regular file (a FIFO, a device)
// reads as empty and is never replaced (writable false).
bool LoadFile(const std::string& file, std::vector<Section>& sections, bool* writable = nullptr) {
  sections.clear();
  if (writable) *writable = true;
  int fd = OpenRegularFileForReading(file.c_str());
  if (fd < 0 && errno == EINVAL) {
    if (writable) *writable = false;
    return true;
  }
  // A file that does not exist yet counts as an empty store; other errors are failures.
  if (fd < 0) return errno == ENOENT;
  std::string content;
  bool ok = ReadToEnd(fd, content, kMaxFileBytes);
  ::close(fd);
  if (ok) sections = Parse(content);
  return ok;
}

// Creates the missing folders of the file's path; new ones are private.
bool MakeParentFolders(const std::string& file) {
  // Starts after a leading slash and stops at the last one, so for "/home/u/x.ini" it tries
  // "/home" and "/home/u" but not the file name. Folders that exist already are passed over.
  for (size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1)) {
    std::string dir = file.substr(0, slash);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME falls back to the user's entry in the password database, then to the
  // root.
  if (home && *home) return home;
  if (passwd* pw = ::getpwuid(::geteuid())) return pw->pw_dir;
  return "/";
}

}  // namespace

CProfileStore::CProfileStore(std::string nativeFile) : m_file(std::move(nativeFile)) {}

std::string CProfileStore::DefaultFile(const std::string& company, const std::string& profile) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // As the XDG base-directory rules say, a relative value is ignored.
  std::string base = config && config[0] == '/' ? config : HomeFolder() + "/.config";
  return base + "/" + AnsiToUtf8(company) + "/" + AnsiToUtf8(profile) + ".ini";
}

bool CProfileStore::Find(const std::string& section, const std::string& entry, Value& out) const {
  std::vector<Section> sections;
  if (!LoadFile(m_file, sections)) return false;
  for (const Section& s : sections) {
    // The search goes on into later sections of the same name when the first one lacks the entry.
    if (!SameName(s.name, section)) continue;
    for (const Item& i : s.items) {
      if (SameName(i.name, entry)) {
        out.isInt = i.isInt;
        out.number = i.number;
        out.text = i.text;
        return true;
      }
    }
  }
  return false;
}

int CProfileStore::GetInt(const std::string& section, const std::string& entry,
                          int defaultValue) const {
  Value v;
  // An entry stored with the other type counts as missing and gives the default; GetString does
  // the same.
  return Find(section, entry, v) && v.isInt ? v.number : defaultValue;
}

std::string CProfileStore::GetString(const std::string& section, const std::string& entry,
                                     const std::string& defaultValue) const {
  Value v;
  return Find(section, entry, v) && !v.isInt ? v.text : defaultValue;
}

bool CProfileStore::WriteInt(const std::string& section, const std::string& entry, int value) {
  Value v;
  v.isInt = true;
  v.number = value;
  return Write(section, entry, v);
}

bool CProfileStore::WriteString(const std::string& section, const std::string& entry,
                                const std::string& value) {
  Value v;
  v.text = value;
  return Write(section, entry, v);
}

bool CProfileStore::Write(const std::string& section, const std::string& entry,
                          const Value& value) {
  if (!MakeParentFolders(m_file)) return false;
  // The lock file serialises read-modify-write between processes; the file itself is replaced.
  int lock = ::open((m_file + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock < 0) return false;
  // Waits until no other writer holds the lock. Closing the descriptor at the end releases it, and
  // the lock file stays for the next writer.
  while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
  }

  // Loaded only once the lock is held, so that another process's change made in the meantime is
  // not lost.
  std::vector<Section> sections;
  bool writable = true;
  bool ok = LoadFile(m_file, sections, &writable) && writable;
  if (ok) {
    // The first section of that name is taken, as in Find, so the new value is the one read back
    // even if a later duplicate holds the entry.
    Section* target = nullptr;
    for (Section& s : sections)
      if (SameName(s.name, section)) target = target ? target : &s;
    if (!target) {
      sections.push_back({section, {}});
      // The pointer is taken after push_back, which may move the elements.
      target = &sections.back();
    }
    Item* item = nullptr;
    for (Item& i : target->items)
      if (SameName(i.name, entry)) item = item ? item : &i;
    if (!item) {
      target->items.push_back({entry, false, 0, ""});
      item = &target->items.back();
    }
    item->isInt = value.isInt;
    item->number = value.number;
    item->text = value.isInt ? std::string() : value.text;

    // Made in the same folder, since rename cannot cross file systems. mkstemp writes the chosen
    // name over the X characters, which is why it gets the string's own buffer.
    std::string temp = m_file + ".XXXXXX";
    int fd = ::mkstemp(temp.data());  // mode 0600
    ok = fd >= 0;
    if (ok) {
      std::string content = Serialise(sections);
      // The data is flushed to disk before the rename, so that the new name does not come to stand
      // for contents not yet written.
      ok = WriteFully(fd, content.data(), content.size()) && ::fsync(fd) == 0;
      // close stands first in the condition so that it runs even when writing failed.
      ok = ::close(fd) == 0 && ok;
      ok = ok && ::rename(temp.c_str(), m_file.c_str()) == 0;
      // A failed attempt leaves the old file untouched and removes its temporary one.
      if (!ok) ::unlink(temp.c_str());
    }
  }
  ::close(lock);
  return ok;
}
