/*
 * Carries a signal out of its handler into the Qt event loop through a non-blocking pipe. OnSignal
 * writes the signal's number, the notifier wakes the loop, and Deliver reads it and calls the
 * installed handler. g_requestWaiting is true from the signal until that read. The pipe is made
 * once and outlives removal, so a later installation uses it again.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <memory>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
std::atomic<bool> g_requestWaiting{false};

struct Receiver {
  std::unique_ptr<QSocketNotifier> notifier;
  std::function<void(int)> handler;
};
Receiver* g_receiver = nullptr;

// Only async-signal-safe calls here.
void OnSignal(int signalNumber) {
  if (g_requestWaiting.exchange(true)) {
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
    // The raised signal stays blocked while its own handler runs, so the default action takes
    // effect on return.
    return;
  }
  // The write may change errno, which the interrupted code may be about to read.
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(signalNumber);
  ssize_t ignored = ::write(g_pipe[1], &byte, 1);
  (void)ignored;
  errno = saved;
}

void Deliver() {
  unsigned char bytes[16];
  ssize_t n = ::read(g_pipe[0], bytes, sizeof bytes);
  if (n <= 0) return;
  // Cleared before the handler runs, so a signal that comes during a long handler counts as a new
  // request and does not end the process.
  g_requestWaiting = false;
  // The handler may run a loop of its own; it is looked up anew in case it was replaced.
  if (g_receiver && g_receiver->handler) {
    // A copy, because the handler may install another or remove the receiver, which would destroy
    // the function while it runs.
    std::function<void(int)> handler = g_receiver->handler;
    handler(bytes[n - 1]);
  }
}

}  // namespace

bool InstallTerminationRequestHandler(std::function<void(int)> handler) {
  if (!QCoreApplication::instance()) return false;
  if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  if (!g_receiver) {
    g_receiver = new Receiver;
    g_receiver->notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(g_receiver->notifier.get(), &QSocketNotifier::activated, [] { Deliver(); });
  }
  g_receiver->handler = std::move(handler);
  g_requestWaiting = false;
  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  // Hooked last, when the pipe and the receiver are ready.
  for (int s : kSignals) ::sigaction(s, &sa, nullptr);
  return true;
}

void RemoveTerminationRequestHandler() {
  // Default actions come back first, so no new byte can arrive behind the draining below.
  for (int s : kSignals) ::signal(s, SIG_DFL);
  delete g_receiver;
  g_receiver = nullptr;
  // Requests not yet delivered go with the handler.
  unsigned char bytes[16];
  while (g_pipe[0] >= 0 && ::read(g_pipe[0], bytes, sizeof bytes) > 0) {
  }
  g_requestWaiting = false;
}
