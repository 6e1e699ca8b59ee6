/*
 * Checks how instances of one project find each other: a lock tells a later start that it is not
 * alone, and a socket beside it carries its arguments to the running one. CInstanceMutex must hold
 * the lock before AcceptHandOvers, and the received hand-over reaches the window as a registered
 * message with two atoms, file name and command line. The sender is either this test program
 * started again as a child or a socket driven by hand. The receiver works only while messages are
 * pumped, so the tests keep the loop running as they wait.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/global_atoms.h"
#include "platform/single_instance.h"
#include "recording_window.h"
#include "scratch.h"

namespace {

constexpr char kGuid[] = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

// This test program started again as a later instance: it hands over and ends.
const bool g_childHandedOver = [] {
  // Runs during static initialisation, before main, so a child with this variable ends here and
  // runs no tests. In the normal test run the variable is missing and the result is false.
  const char* guid = ::getenv("QEL_TEST_HANDOVER_GUID");
  if (!guid) return false;
  std::vector<std::string> args;
  // Reads at most eight arguments, numbered from 0 as StartLaterInstance writes them.
  for (int i = 0; i < 8; ++i)
    if (const char* a = ::getenv(("QEL_TEST_HANDOVER_ARG" + std::to_string(i)).c_str())) args.push_back(a);
  ::_exit(SendHandOver(guid, "show.exe", args, 10000) ? 0 : 3);
}();

// Passes the arguments through the environment, because the child acts before any command line is
// parsed. The folder becomes its working directory, against which it resolves a relative document.
pid_t StartLaterInstance(const std::string& folder, const std::string& runtime,
                         const std::vector<std::string>& args) {
  std::vector<std::string> env = {"QEL_TEST_HANDOVER_GUID=" + std::string(kGuid),
                                  "XDG_RUNTIME_DIR=" + runtime};
  for (size_t i = 0; i < args.size(); ++i)
    env.push_back("QEL_TEST_HANDOVER_ARG" + std::to_string(i) + "=" + args[i]);
  return SpawnThisProgram({"later-instance"}, env, folder);
}

// The receiving window: writes down what each hand-over carried.
struct HandOver {
  std::string fileName;
  std::string commandLine;
  ATOM fileAtom;
  ATOM lineAtom;
  // Taken from the window's log; 2 means the message came while another handler was pumping.
  int depth;
};

class InstanceTest : public ::testing::Test {
 protected:
  // Declared before env, which takes its path, and so also removed after the variable is restored.
  ScratchFolder runtime;
  ScopedEnv env{"XDG_RUNTIME_DIR", runtime.Path().c_str()};
  UINT activate = RegisterWindowMessage("QELPlayerMsgActivate");
};

}  // namespace

TEST(InstanceKey, GuidsBecomeSafeDistinctNames) {
  EXPECT_FALSE(g_childHandedOver);
  // Letters, digits and hyphens stay, other bytes become an underscore and their hex code: { is
  // 7B. Dots and slashes are escaped as well, so a key can't lead out of its folder.
  EXPECT_EQ(InstanceKey(kGuid), "_7B6F9619FF-8B86-D011-B42D-00C04FC964FF_7D");
  EXPECT_EQ(InstanceKey("../../etc/x"), "_2E_2E_2F_2E_2E_2Fetc_2Fx");
  EXPECT_EQ(InstanceKey(""), "_");
  EXPECT_NE(InstanceKey("{a}"), InstanceKey("(a)"));
  EXPECT_NE(InstanceKey("abc"), InstanceKey("ABC"));
  // Escaped, 60 braces would take 180 characters. Such a long key is replaced by h and 16 more
  // characters, which still differ for 60 and 61 braces.
  std::string longKey = InstanceKey(std::string(60, '{'));
  EXPECT_EQ(longKey.size(), 17u);
  EXPECT_EQ(longKey[0], 'h');
  EXPECT_NE(longKey, InstanceKey(std::string(61, '{')));
}

TEST_F(InstanceTest, TheLockExistsWhileAnyInstanceHoldsIt) {
  auto first = std::make_unique<CInstanceMutex>();
  EXPECT_EQ(first->Create(kGuid), ERROR_SUCCESS);
  CInstanceMutex second;
  EXPECT_EQ(second.Create(kGuid), ERROR_ALREADY_EXISTS);
  // The later instance holds the lock too, although it was not the first. That is why the third
  // one below still finds it after the first has gone.
  EXPECT_TRUE(second.IsHeld());
  CInstanceMutex otherProject;
  EXPECT_EQ(otherProject.Create("{another}"), ERROR_SUCCESS);

  first.reset();  // the second instance still runs
  {
    CInstanceMutex third;
    EXPECT_EQ(third.Create(kGuid), ERROR_ALREADY_EXISTS);
  }
  std::string folder = runtime / "qelplayer-instances";
  struct stat st;
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((folder + "/" + InstanceKey(kGuid) + ".lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(InstanceTest, AllInstancesGoneTheNextIsAloneAgain) {
  { CInstanceMutex a, b;
    ASSERT_EQ(a.Create(kGuid), ERROR_SUCCESS);
    ASSERT_EQ(b.Create(kGuid), ERROR_ALREADY_EXISTS); }
  CInstanceMutex c;
  EXPECT_EQ(c.Create(kGuid), ERROR_SUCCESS);
}

TEST_F(InstanceTest, ALaterStartHandsOverInsideAWaitingLoopWithAnAbsoluteDocument) {
  CInstanceMutex running;
  ASSERT_EQ(running.Create(kGuid), ERROR_SUCCESS);
  ASSERT_TRUE(running.AcceptHandOvers(activate));

  RecordingWindow wnd;
  std::vector<HandOver> got;
  wnd.onMessage[activate] = [&](WPARAM w, LPARAM l) {
    // RecordingWindow logs a message before it runs the handler, so the last entry is this very
    // message.
    got.push_back({GlobalGetAtomName(static_cast<ATOM>(w)), GlobalGetAtomName(static_cast<ATOM>(l)),
                   static_cast<ATOM>(w), static_cast<ATOM>(l), wnd.log.back().depth});
  };
  // A script that waits: the hand-over must arrive inside its loop.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Pumps inside the timer handler until the hand-over arrives. The timer is killed first, so it
  // can't tick again and enter this handler a second time.
  wnd.onMessage[WM_TIMER] = [&](WPARAM, LPARAM) {
    wnd.KillTimer(1);
    while (got.empty() && std::chrono::steady_clock::now() < deadline) PumpWaitingMessages();
  };
  ScratchFolder cwd;
  pid_t child = StartLaterInstance(cwd.Path(), runtime.Path(),
                                   {"doc one.zld", "ECPA|SA:Page 2", "say \"hi\""});
  ASSERT_GT(child, 0);
  wnd.SetTimer(1, 10);
  // The deadline of 20 seconds is longer than the 10 the child tries for, so a failed hand-over
  // ends the wait and shows in the exit status.
  RunMessageLoopUntil([&] { return !got.empty() || std::chrono::steady_clock::now() > deadline; });
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].fileName, "show.exe");
  // The document became absolute against the child's working directory, the second argument kept
  // its text, and the quotes inside the third were doubled.
  EXPECT_EQ(got[0].commandLine,
            "\"" + cwd.Path() + "/doc one.zld\" \"ECPA|SA:Page 2\" \"say \"\"hi\"\"\"");
  EXPECT_EQ(got[0].depth, 2);
  EXPECT_EQ(GlobalGetAtomName(got[0].fileAtom), "");  // deleted after the message
  EXPECT_EQ(GlobalGetAtomName(got[0].lineAtom), got[0].commandLine);  // the receiver's now
  // GlobalDeleteAtom returns 0 on success, so the atom still existed and was the receiver's to
  // delete.
  EXPECT_EQ(GlobalDeleteAtom(got[0].lineAtom), 0);
}

TEST_F(InstanceTest, WithNobodyListeningTheSenderGivesUpAfterItsTimeOut) {
  CInstanceMutex holder;  // holds the lock but accepts nothing, as one still loading
  ASSERT_EQ(holder.Create(kGuid), ERROR_SUCCESS);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SendHandOver(kGuid, "show.exe", {"doc.zld"}, 150));
  // It keeps trying for its time-out rather than giving up at once (the toolkit's deadline is
  // counted in whole milliseconds, so allow for rounding).
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(InstanceTest, MessagesThatAreNotHandOversAreDroppedAndPiecesAreJoined) {
  CInstanceMutex running;
  ASSERT_EQ(running.Create(kGuid), ERROR_SUCCESS);
  ASSERT_TRUE(running.AcceptHandOvers(activate));
  RecordingWindow wnd;
  int received = 0;
  wnd.onMessage[activate] = [&](WPARAM, LPARAM l) {
    ++received;
    GlobalDeleteAtom(static_cast<ATOM>(l));
  };
  // The socket's name holds the key and the process id of the receiver, here this test itself.
  std::string socketPath = runtime / ("qelplayer-instances/" + InstanceKey(kGuid) + "." +
                                      std::to_string(::getpid()) + ".sock");

  // Sends the pieces with the loop running between them; returns what came back.
  auto exchange = [&](const std::vector<std::string>& pieces) {
    // Client and receiver share one thread. Every wait therefore has to pump messages, and a
    // blocking recv would stop the very code that should answer.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, socketPath.c_str());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    for (const std::string& p : pieces) {
      EXPECT_EQ(::send(fd, p.data(), p.size(), MSG_NOSIGNAL), static_cast<ssize_t>(p.size()));
      for (int i = 0; i < 5; ++i) PumpWaitingMessages();
    }
    ::shutdown(fd, SHUT_WR);
    std::string reply;
    char buf[16];
    // Polls for about two seconds at most. A result of 0 means the receiver closed the connection;
    // a negative one here mostly means nothing has come yet.
    for (int i = 0; i < 2000; ++i) {
      PumpWaitingMessages();
      ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) reply.append(buf, static_cast<size_t>(n));
      if (n == 0) break;
      ::usleep(1000);
    }
    ::close(fd);
    return reply;
  };
  std::string name = "show.exe", line = "a b";
  // The form is QELH, then a four-byte length, lowest byte first, before each text: 8 for show.exe
  // and 3 for a b. The explicit size of 4 keeps the zero bytes in the strings.
  std::string good = "QELH" + std::string("\x08\0\0\0", 4) + name + std::string("\x03\0\0\0", 4) + line;
  // The cuts fall inside the QELH mark and two letters into the name, so the receiver has to
  // collect bytes across reads.
  EXPECT_EQ(exchange({good.substr(0, 3), good.substr(3, 7), good.substr(10)}), "OK");
  EXPECT_EQ(received, 1);
  EXPECT_EQ(exchange({"GET / HTTP/1.0\r\n\r\n"}), "");
  EXPECT_EQ(exchange({"QELH" + std::string("\xFF\xFF\xFF\x7F", 4)}), "");  // a length past the cap
  EXPECT_EQ(exchange({good + "trailing"}), "");
  // Still the one from the good message; the three refused ones got no reply and sent nothing to
  // the window.
  EXPECT_EQ(received, 1);
}

// However deep the runtime folder, the hand-over's socket fits its address.
TEST(InstanceRendezvous, ADeepRuntimeFolderStillHandsOver) {
  ScratchFolder base;
  std::string deep = base.Path();
  // Adds four parts of 41 characters, 164 in all, which is more than the 108 bytes a Linux socket
  // address has for its path.
  for (int i = 0; i < 4; ++i) deep += "/" + std::string(40, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  ASSERT_GT(deep.size(), 108u);
  ScopedEnv env{"XDG_RUNTIME_DIR", deep.c_str()};
  const UINT activate = RegisterWindowMessage("QELPlayerMsgActivate");
  CInstanceMutex running;
  ASSERT_EQ(running.Create(kGuid), ERROR_SUCCESS);
  ASSERT_TRUE(running.AcceptHandOvers(activate));
  RecordingWindow wnd;
  std::vector<std::string> got;
  wnd.onMessage[activate] = [&](WPARAM, LPARAM l) {
    got.push_back(GlobalGetAtomName(static_cast<ATOM>(l)));
    GlobalDeleteAtom(static_cast<ATOM>(l));
  };
  ScratchFolder cwd;
  pid_t child = StartLaterInstance(cwd.Path(), deep, {"/doc.zld"});
  ASSERT_GT(child, 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  RunMessageLoopUntil([&] { return !got.empty() || std::chrono::steady_clock::now() > deadline; });
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // A document that is already absolute stays as it is, and without a space it gets no quotes.
  EXPECT_EQ(got, std::vector<std::string>{"/doc.zld"});
}
