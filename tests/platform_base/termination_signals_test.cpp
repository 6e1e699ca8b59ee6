/*
 * Checks that termination signals become calls made by the message loop, not by the signal
 * handler. The first test raises three signals in turn and pumps until each is reported; the
 * second forks a child that never pumps, so a repeated signal has to end it. The handler is
 * process-wide and is removed at the end of both tests.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/message_loop.h"
#include "platform/termination_signals.h"

TEST(TerminationSignals, EachArrivesOnTheUserInterfaceThreadThroughTheLoop) {
  std::vector<int> requests;
  ASSERT_TRUE(InstallTerminationRequestHandler([&](int s) { requests.push_back(s); }));
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    size_t before = requests.size();
    ASSERT_EQ(::raise(s), 0);
    EXPECT_EQ(requests.size(), before);  // never inside the signal handler
    for (int i = 0; i < 200 && (requests.empty() || requests.back() != s); ++i)
      PumpWaitingMessages();
  }
  RemoveTerminationRequestHandler();
  EXPECT_EQ(requests, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}

TEST(TerminationSignals, ASecondSignalWhileTheFirstWaitsEndsTheProcess) {
  // Installed before the fork, so that the child inherits it.
  ASSERT_TRUE(InstallTerminationRequestHandler([](int) {}));
  pid_t child = ::fork();
  if (child == 0) {
    // The user-interface thread never looks: the first request waits, the second ends it.
    ::raise(SIGTERM);
    ::raise(SIGTERM);
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  RemoveTerminationRequestHandler();
  // An exit status of 0 would mean the child outlived both signals.
  EXPECT_TRUE(WIFSIGNALED(status));
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
  }
}
