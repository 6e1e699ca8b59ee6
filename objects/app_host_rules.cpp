/*
 * Works out, from strings, window lists and sizes, what the host window acts on: the arguments to
 * start, the window to adopt and the rectangles to use. Nothing is kept between calls. A browser's
 * Exec value takes two passes in a fixed order, first the string escapes and then the quoting,
 * before its field codes are replaced by the URL.
 */
#include "objects/app_host_rules.h"

#include "platform/ascii_case.h"
#include "platform/command_line.h"
#include "platform/system_metrics.h"

namespace {

constexpr int kSystemFrameless = 0;  // an X window has no frame the host must allow for
constexpr int kPlainFrame = 2;

// Helper windows of a program that are no main window, whatever they are called.
bool CountsAsUntitled(const std::string& title) {
  return title == "DDE Server Window" || title == "OleMainThreadWndName" || title.starts_with("DShow");
}

// The string escapes of a desktop entry's value.
std::string Unescaped(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is copied as it stands.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char c = value[++i];
    if (c == 's' || c == 'n' || c == 't' || c == 'r' || c == '\\')
      out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : '\\';
    else
      out += std::string{'\\', c};  // the Exec rules' own escapes
  }
  return out;
}

// Exec's arguments: blanks separate them, double quotes hold blanks, and inside quotes a backslash
// takes the next character as it is.
std::vector<std::string> ExecArguments(const std::string& exec) {
  std::vector<std::string> args;
  std::string arg;
  // pending records that an argument has begun even if its text is still empty: "" in quotes gives
  // an empty argument, while a run of blanks gives none.
  bool quoted = false, pending = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < exec.size()) {
        arg += exec[++i];
      } else {
        arg += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (pending) args.push_back(arg);
      arg.clear();
      pending = false;
    } else if (c == '"') {
      quoted = pending = true;
    } else {
      arg += c;
      pending = true;
    }
  }
  // The last argument has no blank after it to close it; one with an unclosed quote ends here too.
  if (pending) args.push_back(arg);
  return args;
}

}  // namespace

bool IsBrowserMode(const std::string& program) {
  return program == "BROWSER" || program.starts_with("http:") || program.starts_with("ftp:");
}

std::vector<std::string> ProgramArguments(const std::string& program, const std::string& parameter, bool namesFile) {
  // A file name may hold blanks, so the name of an existing file must not be split at them.
  std::vector<std::string> args = namesFile ? std::vector<std::string>{program} : SplitWindowsCommandLine(program);
  // With no program the parameter is dropped; otherwise it would become the program.
  if (!args.empty() && !parameter.empty()) args.push_back(parameter);
  return args;
}

// For example, "app --open=%U --new" gives app, --open= and the URL: text before the code stays as
// its own argument, and whatever follows the code is dropped.
std::vector<std::string> BrowserArguments(const std::string& exec, const std::string& url) {
  std::vector<std::string> args;
  for (std::string arg : ExecArguments(Unescaped(exec))) {
    size_t code = std::string::npos;
    // Moves on two characters at a time, so that "%%u" is read as a literal percent sign and a u,
    // not as a field code.
    for (size_t at = arg.find('%'); at != std::string::npos && at + 1 < arg.size(); at = arg.find('%', at + 2)) {
      if (std::string("uUfF").find(arg[at + 1]) != std::string::npos) {
        code = at;
        break;
      }
    }
    if (code != std::string::npos) {
      if (code > 0) args.push_back(arg.substr(0, code));
      break;
    }
    if (arg.size() == 2 && arg[0] == '%' && arg[1] != '%') continue;  // the entry's other field codes
    // Searching on from after the kept percent sign halves each run: "%%%%" becomes "%%", not "%".
    for (size_t at = arg.find("%%"); at != std::string::npos; at = arg.find("%%", at + 1)) arg.erase(at, 1);
    args.push_back(arg);
  }
  // Without a program the URL must not be added, or it would be started as one.
  if (args.empty()) return args;
  args.push_back(url);
  return args;
}

ProgramWindowId ChooseHostedWindow(const std::vector<ProgramWindowInfo>& windows, pid_t pid,
                                   const std::string& include, const std::string& exclude) {
  for (const ProgramWindowInfo& w : windows) {
    if (w.pid != pid || w.title.empty() || CountsAsUntitled(w.title)) continue;
    if (!exclude.empty() && ContainsIgnoringAsciiCase(w.title, exclude)) continue;
    if (!include.empty()) {
      if (ContainsIgnoringAsciiCase(w.title, include)) return w.id;
      // With an include filter there is no fallback to an unowned window; no match gives 0.
      continue;
    }
    if (!w.hasOwner) return w.id;
  }
  return 0;
}

// A 400 x 300 host with crops of 10 above and 5 below and no menu bar gives {0, -10, 400, 305}:
// the window is 315 high and the host shows 300 of it.
RECT HostedWindowPlacement(int width, int height, int cropTop, int cropBottom, bool menuBar) {
  const int top = -kSystemFrameless - cropTop - (menuBar ? GetSystemMetrics(SM_CYMENU) : 0);
  const int left = -kSystemFrameless;
  return RECT{left, top, left + width + 2 * kSystemFrameless, height + kSystemFrameless + cropBottom};
}

// With scroll bars 16 wide and high, a 400 x 300 host without the system frame is cut from (382,
// 282). The rectangle runs on past the host's right and bottom edges, which does no harm when it
// is subtracted from a region.
RECT HostedCutCorner(int width, int height, bool systemFrame) {
  const int frame = systemFrame ? kSystemFrameless : kPlainFrame;
  const int left = width - GetSystemMetrics(SM_CXVSCROLL) - frame;
  const int top = height - GetSystemMetrics(SM_CYVSCROLL) - frame;
  return RECT{left, top, left + width, top + height};
}
