// The arguments of the command line, split by the Windows rules: at most 16, each at most 1024
// characters.
#pragma once
#include <string>
#include <vector>

class CCmdLineArgs {
 public:
  static constexpr int kMaxArgs = 16;
  static constexpr size_t kMaxLength = 1024;

  // Blanks and tabs outside double quotes separate arguments; a double quote toggles quoting and
  // two double quotes give one.
  void Parse(const std::string& text);
  void Add(const std::string& arg);  // ignored once 16 are held
  void Clear() { m_args.clear(); }
  int GetCount() const { return static_cast<int>(m_args.size()); }
  // Null when the index is negative or not below the count.
  const char* GetAt(int index) const;

 private:
  std::vector<std::string> m_args;
};

// The same rules without the limits: every argument, however many and however long.
std::vector<std::string> SplitArguments(const std::string& text);

// What the option argument "ECPA|SA:..." asks for: a start page, and whether another instance of a
// single-instance project may run.
struct CStartOption {
  bool m_bNewWindow = false;
  std::string m_strStartPage;
};
// True when arg is such an option; its reading goes to option.
bool ReadStartOption(const std::string& arg, CStartOption& option);
