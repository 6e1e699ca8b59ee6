// A request to end that comes while a start-up message box is open ends the player once the box is
// closed, instead of being forgotten when the main window opens.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/document_writer.h"
#include "support/player_on_x_test.h"
#include "support/test_process.h"

namespace {

constexpr int kWindowTimeoutMs = 20000;

using StartupTermination = CPlayerOnXTest;

// Files that the player writes may not grow beyond `bytes` while the scope lasts (inherited by the
// processes started meanwhile); a write past it fails with EFBIG instead of raising SIGXFSZ.
class CFileSizeLimit {
 public:
  explicit CFileSizeLimit(rlim_t bytes) {
    m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    m_set = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~CFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    ::signal(SIGXFSZ, m_oldHandler);
  }
  bool Set() const { return m_set; }

 private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
  bool m_set = false;
};

}  // namespace

TEST_F(StartupTermination, ARequestWhileAStartUpBoxIsOpenEndsThePlayerOnceItCloses) {
  // An embedded file larger than the player may write: the start-up shows "The temporary space is
  // full" and goes on to open the window after the box.
  TestDocument doc = TestDocument::Simple("Boxed", 120, 80, RGB(5, 6, 7));
  doc.pageManager.embedded = {{10, std::vector<uint8_t>(256 * 1024, 'x'), "big.bin"}};
  std::string exe = MakeStandaloneCopy(m_folder.File("show"), WriteDocument(doc, TestContainerForm::kPackedZlib));
  std::vector<std::string> env = Environment();
  for (std::string& e : env)
    if (e.rfind("QELPLAYER_MESSAGE_LOG=", 0) == 0) e = "QELPLAYER_MESSAGE_LOG=";  // real boxes
  std::unique_ptr<CTestProcess> player;
  {
    CFileSizeLimit limit(64 * 1024);
    ASSERT_TRUE(limit.Set());
    player = std::make_unique<CTestProcess>(exe, std::vector<std::string>{}, env);
  }
  unsigned long box = s_server->FindWindow(player->Pid(), kWindowTimeoutMs);
  ASSERT_NE(box, 0u) << player->Output();
  EXPECT_EQ(s_server->WindowName(box), "show");
  player->Signal(SIGTERM);
  usleep(500000);
  EXPECT_TRUE(player->Running());  // the box stays until it is answered
  ASSERT_TRUE(s_server->RequestClose(box));
  ASSERT_TRUE(player->WaitForExit(10000)) << "the main window opened after the box";
  EXPECT_EQ(player->ExitCode(), 0) << player->Output();
}
