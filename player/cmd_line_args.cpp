#include "player/cmd_line_args.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kOptionPrefix[] = "ECPA|SA:";
constexpr size_t kPrefixLength = sizeof kOptionPrefix - 1;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at most maxArgs arguments (the rest are read but dropped); an argument that reaches
// maxLength characters is the last one.
void Split(const std::string& text, size_t maxArgs, size_t maxLength, std::vector<std::string>& out) {
  // The text ends at its first NUL, as the C string it stands for.
  const char* p = text.c_str();
  auto add = [&](const std::string& arg) {
    if (out.size() < maxArgs) out.push_back(arg);
  };
  while (IsBlank(*p)) ++p;
  std::string arg;
  bool quoted = false;
  for (; *p; ++p) {
    if (!quoted && IsBlank(*p)) {
      add(arg);
      arg.clear();
      while (IsBlank(p[1])) ++p;
      continue;
    }
    if (*p == '"') {
      if (p[1] == '"') {
        arg += '"';
        ++p;
      } else {
        quoted = !quoted;
      }
    } else {
      arg += *p;
    }
    if (arg.size() == maxLength) {
      add(arg);
      return;
    }
  }
  if (!arg.empty()) add(arg);
}

}  // namespace

void CCmdLineArgs::Add(const std::string& arg) {
  if (GetCount() < kMaxArgs) m_args.push_back(arg);
}

const char* CCmdLineArgs::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_args[static_cast<size_t>(index)].c_str();
}

void CCmdLineArgs::Parse(const std::string& text) {
  Clear();
  Split(text, kMaxArgs, kMaxLength, m_args);
}

std::vector<std::string> SplitArguments(const std::string& text) {
  std::vector<std::string> args;
  Split(text, SIZE_MAX, SIZE_MAX, args);
  return args;
}

bool ReadStartOption(const std::string& arg, CStartOption& option) {
  if (arg.compare(0, kPrefixLength, kOptionPrefix) != 0) return false;
  std::string word = arg.substr(kPrefixLength, 10);
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  option = CStartOption();
  std::string page;
  if (word == "NEW_WINDOW" && (arg.size() == 18 || arg[18] == ',')) {
    option.m_bNewWindow = true;
    if (arg.size() > 19) page = arg.substr(19);
  } else if (arg.size() > 9) {
    page = arg.substr(9);
  }
  size_t first = page.find_first_not_of(' ');
  option.m_strStartPage = first == std::string::npos ? "" : page.substr(first);
  return true;
}
