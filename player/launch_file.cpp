/*
 * Expands the path macros and then, by mode, runs a program, hands a target to the desktop's
 * opener or starts another player. Each way ends in SpawnProgram, and a failed start shows a
 * message box and returns 0. A started process is either waited for, which gives its exit code, or
 * left to ReapWhenEnded. The option list in front of a program's arguments is read before the
 * launch and decides on raising and waiting.
 */
#include "player/launch_file.h"

#include <chrono>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/decimal.h"
#include "platform/file_system.h"
#include "platform/launched_window.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/process.h"
#include "platform/text_codec.h"
#include "platform/app_message.h"
#include "player/cmd_line_args.h"
#include "player/player_app.h"
#include "player/player_dlg.h"
#include "script/script_text.h"

// Set before the launch can fail, so it also holds the request of a program that did not start.
WORD g_nRaiseMode = 0;

namespace {

// Used when a raise option names no time of its own.
constexpr int kDefaultRaiseWaitMs = 5000;
constexpr int kNoApplication = 31;

// Without a main window the text stays as it is.
std::string Expand(const std::string& text) { return g_pMainDlg ? g_pMainDlg->ExpandPath(text) : text; }

// "http://...", "mailto:...": addresses that the desktop's opener takes as they are.
bool IsAddress(const std::string& text) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon < 2) return false;  // "C:" is a drive, not a scheme
  for (size_t i = 0; i < colon; ++i) {
    char c = text[i];
    // The first character must be a letter; digits, plus, minus and dot count only after it.
    bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!schemeChar) return false;
  }
  return true;
}

// Without a slash the result is empty. "docs/a.txt" gives "docs", and "/a.txt" keeps its slash and
// gives "/".
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "" : path.substr(0, slash == 0 ? 1 : slash);
}

bool IsBatchFile(const std::string& file) {
  return file.size() >= 4 && AsciiLower(file.substr(file.size() - 4)) == ".bat";
}

// A code without a text shows nothing.
void ShowShellResult(int code, const std::string& file) {
  std::string text = ShellExecuteErrorText(code, file);
  if (!text.empty()) AfxMessageBox(text, MB_ICONSTOP);
}

// The player's texts are ANSI, while the started program gets its arguments in UTF-8.
std::vector<std::string> ToNative(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  for (const std::string& a : args) out.push_back(AnsiToUtf8(a));
  return out;
}

// The shell's result code for a program that could not be started.
int ShellCodeOfErrno(int error) {
  // Error numbers without a case of their own are reported as a file that was not found.
  switch (error) {
    case EACCES:
    case EPERM: return 5;
    case ENOMEM: return 8;
    case ENOEXEC: return 11;
    default: return 2;
  }
}

// Hands one document, folder or address to the desktop's opener without waiting for it.
int OpenWithDesktop(const std::string& target, const std::string& shownName) {
  // Looked up before the start, so a missing opener is reported as no application rather than as a
  // missing file.
  std::string opener = FindProgramOnPath("xdg-open");
  if (opener.empty()) {
    ShowShellResult(kNoApplication, shownName);
    return 0;
  }
  int error = 0;
  pid_t pid = SpawnProgram(opener, {target}, "", &error);
  if (pid < 0) {
    ShowShellResult(ShellCodeOfErrno(error), shownName);
    return 0;
  }
  // Nobody waits for this process, so it has to be collected once it ends or it would stay behind
  // as a zombie.
  ReapWhenEnded(pid);
  return 0;
}

int OpenDocument(const std::string& file) {
  // An address has to branch off here, because the file test below would report it as missing.
  if (IsAddress(file)) return OpenWithDesktop(AnsiToUtf8(file), file);
  std::string native = ResolvePath(file);
  if (!FileExists(file)) {
    std::string folder = FolderOf(file);
    // Code 3 is for a named folder that does not exist. "docs/a.txt" gives 3 without a "docs"
    // folder and 2 with one; a bare "a.txt" gives 2.
    ShowShellResult(folder.empty() || DirectoryExists(folder) ? 2 : 3, file);
    return 0;
  }
  return OpenWithDesktop(native, file);
}

// The new process runs this same executable, and its arguments go over as a list, so blanks inside
// them do not split them.
int StartNewInstance(const std::string& file, const std::string& options) {
  std::vector<std::string> args = NewInstanceArguments(file, options);
  const std::string exe = GetModuleFileName();
  int error = 0;
  pid_t pid = SpawnProgram(ResolvePath(exe), args, "", &error);
  if (pid < 0) {
    ShowShellResult(ShellCodeOfErrno(error), exe);
    return 0;
  }
  ReapWhenEnded(pid);
  return 0;
}

// Blocks the caller until the program ends, looking every 100 ms. Paint messages are pumped in
// between so that the window can still redraw itself.
int WaitForEnd(pid_t pid) {
  int exitCode = 0;
  while (!ProcessEnded(pid, &exitCode)) {
    PumpPaintMessagesOnly();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return exitCode;
}

int RunProgram(const std::string& file, const std::string& parameters) {
  LaunchOptions options = ReadLaunchOptions(parameters);
  g_nRaiseMode = static_cast<WORD>(options.raiseMode);
  // There is no command interpreter for batch files here.
  if (IsBatchFile(file)) {
    ShowShellResult(kNoApplication, file);
    return 0;
  }
  std::string program;
  // Split by the Windows quoting rules first and converted afterwards, without the limit of 16
  // arguments.
  std::vector<std::string> args = ToNative(SplitArguments(options.arguments));
  std::string workingDir;
  if (IsAddress(file)) {
    program = "xdg-open";
    // The address becomes the sole argument; the arguments from the parameters are dropped.
    args = {AnsiToUtf8(file)};
  } else {
    const bool bare = file.find_first_of("/\\") == std::string::npos;
    // A bare name is searched on the PATH first and taken as a file path only when that finds
    // nothing. A name with a slash skips the search.
    std::string native = bare ? FindProgramOnPath(AnsiToUtf8(file)) : "";
    if (native.empty()) native = ResolvePath(file);
    // A program given with a path starts in its own folder; for a bare name the folder stays
    // empty.
    if (!bare) workingDir = FolderOf(native);
    // What cannot run itself (a document, a folder) is opened as ShellExecuteEx opens it.
    if (FileExists(file) && !IsExecutableFile(native)) {
      // As for an address, the file replaces the arguments from the parameters.
      program = "xdg-open";
      args = {native};
    } else {
      program = native;
    }
  }
  // Covers both the address and the document case above, since either one needs the opener.
  if (program == "xdg-open" && FindProgramOnPath(program).empty()) {
    ShowShellResult(kNoApplication, file);
    return 0;
  }
  int error = 0;
  pid_t pid = SpawnProgram(program, args, workingDir, &error);
  if (pid < 0) {
    MessageBox(g_pMainDlg, SystemErrorText(error), "Error", MB_ICONINFORMATION);
    return 0;
  }
  if (options.raiseMode > 0) {
    // "TOP(2000)" waits up to 2000 ms for the window, plain "TOP" up to 5000.
    int waitMs = options.idleWaitMs >= 0 ? options.idleWaitMs : kDefaultRaiseWaitMs;
    RaiseLaunchedWindow(pid, options.raiseMode == 2 ? LaunchedWindowRaise::kTopMost : LaunchedWindowRaise::kTop,
                        waitMs);
  }
  // Raising comes before this wait, which returns only when the program, and so its window, is
  // gone.
  if (options.wait) return WaitForEnd(pid);
  ReapWhenEnded(pid);
  return 0;
}

}  // namespace

// "TOP(2000),WAIT a.txt" gives raise mode 1, a time of 2000, wait, and the arguments "a.txt".
// Without a blank the whole text is the option list and the arguments are empty, unless the first
// item is no option.
LaunchOptions ReadLaunchOptions(const std::string& parameters) {
  LaunchOptions options;
  size_t blank = parameters.find(' ');
  std::string list = parameters.substr(0, blank);
  options.arguments = blank == std::string::npos ? "" : parameters.substr(blank + 1);
  size_t start = 0;
  // An empty item after a last comma still passes the start test and counts as unknown. Items
  // after the third are not read.
  for (int item = 0; item < 3 && start <= list.size(); ++item) {
    size_t comma = list.find(',', start);
    std::string text = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    bool known = true;
    if (text.starts_with("TOPMOST") || text.starts_with("TOP")) {
      // "TOPMOST" begins with "TOP" too, so the longer word has to decide.
      options.raiseMode = text.starts_with("TOPMOST") ? 2 : 1;
      size_t open = text.find('(', 1);
      if (open != std::string::npos) {
        size_t close = text.find(')', open);
        // In "TOPMOST(3000)" the brackets stand at 7 and 12, which leaves the four characters
        // "3000". Without a closing bracket the rest of the item is read.
        options.idleWaitMs = DoubleToInt(ReadDecimal(text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1)));
      }
    } else if (AsciiLower(text) == "wait") {
      options.wait = true;
    } else if (text == "HIDE") {
      options.showCommand = 0;
    } else if (text == "MAXIMIZE") {
      options.showCommand = 3;
    } else if (text == "MINIMIZE") {
      options.showCommand = 7;
    } else {
      known = false;
    }
    // An unknown first item means that there is no option list, so the text up to the blank
    // belongs to the arguments: "report.txt 2" stays whole. An unknown later item is skipped.
    if (item == 0 && !known) options.arguments = parameters;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Done after the loop, because WAIT and MINIMIZE may come in either order.
  if (options.wait && options.showCommand == 7) options.showCommand = 2;
  return options;
}

int LaunchFile(std::string file, std::string parameters, int mode) {
  // Kept before the expansion below overwrites it, for mode 5.
  const std::string asPassed = parameters;
  file = Expand(file);
  parameters = Expand(parameters);
  switch (mode) {
    case 1: return RunProgram(file, parameters);
    case 2:
    case 3:
    // These modes share one path and ignore the parameters, as the opener itself tells folders
    // from documents.
    case 4: return OpenDocument(file);
    case 5: return StartNewInstance(file, asPassed);
    default: return 0;
  }
}

std::vector<std::string> NewInstanceArguments(const std::string& file, const std::string& options) {
  std::vector<std::string> args;
  if (!file.empty()) args.push_back(ResolvePath(file));
  // The prefix must stay equal to kOptionPrefix in cmd_line_args.cpp, or ReadStartOption in the
  // new instance will not recognise the option.
  if (!options.empty()) args.push_back(AnsiToUtf8("ECPA|SA:" + options));
  return args;
}

// The launches here use the codes 2, 3, 5, 8, 11 and 31. The empty default is what keeps
// ShowShellResult silent for a code without a text.
std::string ShellExecuteErrorText(int code, const std::string& file) {
  switch (code) {
    case 0: return "The operating system is out of memory or resources.";
    case 2: return "The specified file was not found.\n" + file;
    case 3: return "The specified path was not found.\n" + file;
    case 5: return "The operating system denied access to the specified file.\n" + file;
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred.\n" + file;
    case 27: return "The filename association is incomplete or invalid.";
    case 28: return "The DDE transaction could not be completed because the request timed out.";
    case 29:
    case 1156: return "The DDE transaction failed.";
    case 30:
      return "The DDE transaction could not be completed because other DDE transactions were being "
             "processed.";
    case 31: return "There is no application associated with the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    case 1155: return "There is no application associated with the given file name extension.";
    case 1157: return "One of the library files necessary to run the application can't be found.";
    case 1223:
      return "The function prompted the user for additional information, but the user canceled the "
             "request.";
    default: return "";
  }
}
