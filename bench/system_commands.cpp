// LoadText "FILE:" of a 1,000,000-byte text into a string variable, through the player's
// interpreter, against reading the file alone into a string of its own (target: at most 2 times).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "script/script_host.h"
#include "support/document_writer.h"
#include "support/standalone_copy.h"

namespace {

constexpr size_t kTextBytes = 1000000;

// Makes the toolkit application once per process, on the first call. The 0 given to setenv keeps a
// platform that the environment already names.
void NeedToolkit() {
  static std::unique_ptr<CToolkitApplication> toolkit = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static, like argv, so that the pointers handed to the application stay valid after the
    // lambda returns.
    static char name[] = "qelplayer-bench";
    static char* argv[] = {name, nullptr};
    return std::make_unique<CToolkitApplication>(1, argv);
  }();
}

struct Fixture {
  CTestFolder folder;
  std::string file = folder.File("text.txt");
  Fixture() {
    std::vector<uint8_t> text(kTextBytes);
    // Lines of 63 letters and a newline: byte 62 is 'k' (62 % 26 = 10), byte 63 the newline, and
    // byte 64 goes on with 'm'. The size is 15,625 whole lines, so the text ends with a newline.
    for (size_t i = 0; i < text.size(); ++i) text[i] = i % 64 == 63 ? '\n' : static_cast<uint8_t>('a' + i % 26);
    WriteTestFile(file, text);
  }
};

const Fixture& Data() {
  static Fixture f;
  return f;
}

// Drops whatever messages compiling the script produces.
class CQuietSink : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

void BM_ReadTheFileAlone(benchmark::State& state) {
  const Fixture& f = Data();
  for (auto _ : state) {
    // A fresh string per pass: its allocation and zero-filling are part of the measured baseline.
    std::string bytes(kTextBytes, '\0');
    const int fd = ::open(f.file.c_str(), O_RDONLY | O_CLOEXEC);
    size_t done = 0;
    // read may return fewer bytes than asked for, so it is repeated from where it stopped; the end
    // of the file (0) or an error (-1) ends the loop.
    for (ssize_t n; done < bytes.size() && (n = ::read(fd, bytes.data() + done, bytes.size() - done)) > 0;)
      done += static_cast<size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_ReadTheFileAlone)->Unit(benchmark::kMillisecond);

void BM_LoadTextFromAFile(benchmark::State& state) {
  // Comes before the dialog and its window are made, so the application already exists by then.
  NeedToolkit();
  const Fixture& f = Data();
  CPlayerDlg dlg;
  CPlayerModules modules(dlg);
  std::vector<uint8_t> doc = WritePlainDocument(TestDocument::Simple("Bench", 100, 80, RGB(1, 2, 3)));
  CArchive ar(doc.data(), doc.size(), "");
  dlg.Serialize(ar);
  dlg.SetModules(&modules);
  dlg.m_evaluator.SetOwner(modules.ScriptHost());
  dlg.Create(nullptr, RECT{0, 0, 100, 80});
  CQuietSink sink;
  CScript script;
  // Compiled once, outside the loop: the timing covers running the command, not parsing it.
  script.Compile("LoadText(\"t$\",\"FILE:" + f.file + "\")", FALSE, sink);
  for (auto _ : state) {
    // The target holds no text before: its former text would be looked up as an object's name,
    // which every command line does with its first argument.
    state.PauseTiming();
    dlg.m_evaluator.SetStringVariable("t$", "");
    state.ResumeTiming();
    benchmark::DoNotOptimize(dlg.RunScript(script));
  }
  std::string text;
  // Checked once after the loop, so it tests the value that the last pass left in the variable.
  dlg.m_evaluator.GetStringVariable("t$", text);
  if (text.size() != kTextBytes) state.SkipWithError("the text was not loaded whole");
  dlg.DestroyWindow();
  // modules is declared after dlg and so destroyed before it; detaching it here keeps the dialog
  // from holding a pointer to a dead object.
  dlg.SetModules(nullptr);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextBytes));
}
BENCHMARK(BM_LoadTextFromAFile)->Unit(benchmark::kMillisecond);

}  // namespace
