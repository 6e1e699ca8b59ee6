/*
 * Keeps the arguments within the count limit and reads the start option, whose layout is fixed by
 * character positions. Parse replaces the whole list, while Add appends to it.
 */
#include "player/cmd_line_args.h"

#include "platform/command_line.h"
#include "script/script_text.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kOptionPrefix[] = "ECPA|SA:";
constexpr size_t kPrefixLength = sizeof kOptionPrefix - 1;

}  // namespace

void CCmdLineArgs::Add(const std::string& arg) {
  if (GetCount() < kMaxArgs) m_args.push_back(arg);
}

// The pointer goes into the held string, so it lasts only until the list changes.
const char* CCmdLineArgs::GetAt(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return m_args[static_cast<size_t>(index)].c_str();
}

void CCmdLineArgs::Parse(const std::string& text) {
  m_args = SplitWindowsCommandLine(text, kMaxArgs, kMaxLength);
}

std::vector<std::string> SplitArguments(const std::string& text) { return SplitWindowsCommandLine(text); }

bool ReadStartOption(const std::string& arg, CStartOption& option) {
  // The prefix is 8 characters long, so the option word takes positions 8 to 17 and a page after
  // NEW_WINDOW starts at 19: "ECPA|SA:NEW_WINDOW,Intro" gives a new window and "Intro".
  if (arg.compare(0, kPrefixLength, kOptionPrefix) != 0) return false;
  const std::string word = AsciiUpper(arg.substr(kPrefixLength, 10));
  option = CStartOption();
  std::string page;
  if (word == "NEW_WINDOW" && (arg.size() == 18 || arg[18] == ',')) {
    option.m_bNewWindow = true;
    if (arg.size() > 19) page = arg.substr(19);
  } else if (arg.size() > 9) {
    // Position 8 is the separator and is skipped: "ECPA|SA:,Intro" gives "Intro".
    page = arg.substr(9);
  }
  size_t first = page.find_first_not_of(' ');
  option.m_strStartPage = first == std::string::npos ? "" : page.substr(first);
  return true;
}
