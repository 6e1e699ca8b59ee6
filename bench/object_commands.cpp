// MoveObject("R","i,i") in a For loop of 100,000 passes, run by the player's own interpreter on a
// page of the test writer's document, against the same loop with the body x=i; the move is to
// stay within 3 times that.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "offscreen_toolkit.h"
#include "platform/archive.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "script/script_host.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"

namespace {

constexpr int kPasses = 100000;

class CSilentSink : public CScriptMessageSink {
 public:
  void ShowMessage(const std::string&) override {}
};

// The player's window with its modules on a page holding the Rectangle "R".
class CBenchPlayer {
 public:
  CBenchPlayer() {
    NeedToolkit();
    TestDocument doc = TestDocument::Simple("Bench", 300, 200, RGB(255, 255, 255));
    TestObject r;
    r.type = 2;
    r.name = "R";
    doc.pageManager.pages[0].objectCount = 1;
    doc.pageManager.pages[0].objectRecords = WriteObjectRecords({r}, doc.version);
    const std::vector<uint8_t> bytes = WritePlainDocument(doc);
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    m_dlg.SetModules(&m_modules);
    m_dlg.m_evaluator.SetOwner(m_modules.ScriptHost());
    m_dlg.Create(nullptr, RECT{0, 0, 300, 200});
  }
  ~CBenchPlayer() {
    m_dlg.DestroyWindow();
    m_dlg.SetModules(nullptr);
  }
  // False when the loop did not run to its end.
  bool RunLoop(const std::string& body) {
    CScript script;
    script.Compile("For i=1 To " + std::to_string(kPasses) + "\n" + body + "\nNext i", FALSE, m_sink);
    return m_dlg.RunScript(script) != FALSE;
  }
  CPageObject* R() { return m_dlg.m_pages.GetCurrentPage()->FindObject("R", false); }

 private:
  CPlayerDlg m_dlg;
  CPlayerModules m_modules{m_dlg};
  CSilentSink m_sink;
};

void BM_MoveObjectLoop(benchmark::State& state) {
  CBenchPlayer player;
  for (auto _ : state)
    if (!player.RunLoop("MoveObject(\"R\",\"i,i\")")) state.SkipWithError("the loop did not run");
  if (player.R()->m_rect.left != kPasses) state.SkipWithError("the rectangle did not move");
  state.SetItemsProcessed(state.iterations() * kPasses);
}
BENCHMARK(BM_MoveObjectLoop)->Unit(benchmark::kMillisecond);

// The baseline: the same loop whose body only assigns.
void BM_AssignmentLoop(benchmark::State& state) {
  CBenchPlayer player;
  for (auto _ : state)
    if (!player.RunLoop("x=i")) state.SkipWithError("the loop did not run");
  state.SetItemsProcessed(state.iterations() * kPasses);
}
BENCHMARK(BM_AssignmentLoop)->Unit(benchmark::kMillisecond);

}  // namespace
