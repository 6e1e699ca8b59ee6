/*
 * Queues window messages and timer ticks and delivers them to WindowProc from inside Qt's event
 * loop. Posting a message or a timer falling due leads to Wake, which sends one event to the
 * Dispatcher; its handler delivers a single item and wakes again while more wait. Code that pumps
 * by itself calls DispatchOne directly. The shared state is one Loop object: its mutex covers what
 * other threads may touch, while timers, clock and quit flag belong to the user-interface thread.
 * Windows must be registered before they can receive anything and forgotten before they die.
 */
#include "platform/message_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/message_queue.h"
#include "platform/window.h"

namespace {

// The serial is the one the window held when the message was queued; it tells that window from a
// later one created at the same address.
struct Posted {
  CWnd* wnd;
  uint64_t serial;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Here due counts milliseconds on the clock of Now(), and pending means one undelivered tick. The
// value in pendingOrder has meaning only while pending is set.
struct Timer {
  CWnd* wnd;
  uintptr_t id;
  UINT period;
  uint64_t due;
  bool pending;
  uint64_t pendingOrder;
};

// Wakes the toolkit's loop for queued messages and due timers.
class Dispatcher : public QObject {
 public:
  static QEvent::Type WakeType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  Dispatcher();
  void ArmTimer(uint64_t inMs);
  void StopTimer() { m_timer.stop(); }

 protected:
  void customEvent(QEvent* e) override;

 private:
  QTimer m_timer;
};

struct Loop {
  std::mutex mutex;  // guards `posted`, `windows` and `wakePosted`, which other threads touch
  std::deque<Posted> posted;
  std::map<const CWnd*, uint64_t> windows;
  uint64_t nextSerial = 1;
  std::atomic<Dispatcher*> dispatcher{nullptr};
  bool wakePosted = false;

  std::vector<Timer> timers;  // user-interface thread only
  uint64_t nextPendingOrder = 1;
  bool manualClock = false;
  uint64_t manualNow = 0;

  bool quit = false;
  int quitCode = 0;
  bool heldBack = false;  // posted messages and timer ticks wait
};

Loop& TheLoop() {
  static Loop* loop = new Loop;  // lives to the very end: windows of static objects use it at exit
  return *loop;
}

uint64_t Now() {
  Loop& l = TheLoop();
  if (l.manualClock) return l.manualNow;
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// At most one wake event is outstanding, however many messages are posted. Without a dispatcher
// the flag stays clear and the items stay queued, so AttachMessageLoop can send the wake later.
// The mutex is released before Qt is called.
void Wake() {
  Loop& l = TheLoop();
  Dispatcher* d = l.dispatcher.load();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    if (!d || l.wakePosted) return;
    l.wakePosted = true;
  }
  QCoreApplication::postEvent(d, new QEvent(Dispatcher::WakeType()));
}

void ArmForNextDue() {
  Loop& l = TheLoop();
  Dispatcher* d = l.dispatcher.load();
  if (!d) return;
  if (l.manualClock || l.timers.empty()) {
    d->StopTimer();
    return;
  }
  uint64_t next = UINT64_MAX;
  for (const Timer& t : l.timers) next = std::min(next, t.due);
  uint64_t now = Now();
  // An overdue timer gets a delay of 0; the unsigned subtraction would otherwise wrap to a huge
  // wait.
  d->ArmTimer(next > now ? next - now : 0);
}

// Marks the timers that are due as pending; a pending timer stays one pending tick.
void CollectDueTimers() {
  Loop& l = TheLoop();
  uint64_t now = Now();
  bool any = false;
  // In order of due time, so that ticks that fell due together keep their order.
  for (;;) {
    Timer* first = nullptr;
    for (Timer& t : l.timers)
      if (t.due <= now && (!first || t.due < first->due)) first = &t;
    if (!first) break;
    if (!first->pending) {
      first->pending = true;
      first->pendingOrder = l.nextPendingOrder++;
      any = true;
    }
    first->due += first->period;
    // Keeps the rhythm after a small delay but skips missed periods after a long one. With period
    // 10 and due 100, a check at 103 gives 110; a check at 135 first gives 110, which is past, so
    // the next due time becomes 145. It also ends the loop, as each timer leaves it due after now.
    if (first->due <= now) first->due = now + first->period;
  }
  if (any) Wake();
  ArmForNextDue();
}

// Reads the timers without the lock, so it may run on the user-interface thread only.
bool HasWaiting() {
  Loop& l = TheLoop();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    if (!l.posted.empty()) return true;
  }
  return std::any_of(l.timers.begin(), l.timers.end(), [](const Timer& t) { return t.pending; });
}

// Delivers one posted message or, when none waits, the timer tick that became pending first.
bool DispatchOne() {
  Loop& l = TheLoop();
  std::unique_lock<std::mutex> lock(l.mutex);
  while (!l.posted.empty()) {
    Posted p = l.posted.front();
    l.posted.pop_front();
    auto it = l.windows.find(p.wnd);
    if (it == l.windows.end() || it->second != p.serial) continue;  // its window is gone
    // The handler may post messages or destroy windows, and both take this same mutex, so it must
    // not be held during the call.
    lock.unlock();
    p.wnd->WindowProc(p.message, p.wParam, p.lParam);
    return true;
  }
  lock.unlock();
  Timer* first = nullptr;
  for (Timer& t : l.timers)
    if (t.pending && (!first || t.pendingOrder < first->pendingOrder)) first = &t;
  if (!first) return false;
  // Cleared before the call, so that a handler that pumps messages can get the timer's next tick.
  // The window and id are copied out because the handler may set or kill timers, which can move or
  // erase the element behind the pointer.
  first->pending = false;
  CWnd* wnd = first->wnd;
  uintptr_t id = first->id;
  wnd->WindowProc(WM_TIMER, id, 0);
  return true;
}

Dispatcher::Dispatcher() {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, [] { CollectDueTimers(); });
}

void Dispatcher::ArmTimer(uint64_t inMs) {
  m_timer.start(static_cast<int>(std::min<uint64_t>(inMs, INT32_MAX)));
}

void Dispatcher::customEvent(QEvent* e) {
  if (e->type() != WakeType()) return;
  {
    Loop& l = TheLoop();
    std::lock_guard<std::mutex> lock(l.mutex);
    // Cleared before dispatching: a handler that runs a nested loop needs new wake events to reach
    // it.
    l.wakePosted = false;
    if (l.heldBack) return;  // woken again when they are let go
  }
  // One message per wake, so that the toolkit's input and paint events interleave with them.
  DispatchOne();
  if (HasWaiting()) Wake();
}

}  // namespace

void RegisterLiveWindow(CWnd* wnd) {
  Loop& l = TheLoop();
  std::lock_guard<std::mutex> lock(l.mutex);
  l.windows[wnd] = l.nextSerial++;
}

// Must run on the user-interface thread, since the timers are changed outside the lock. The Qt
// timer is left armed; if it fires for an erased entry, CollectDueTimers finds nothing due and
// arms it for the next one.
void ForgetWindow(CWnd* wnd) {
  Loop& l = TheLoop();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    l.windows.erase(wnd);
    std::erase_if(l.posted, [wnd](const Posted& p) { return p.wnd == wnd; });
  }
  std::erase_if(l.timers, [wnd](const Timer& t) { return t.wnd == wnd; });
}

bool IsLiveWindow(const CWnd* wnd) {
  Loop& l = TheLoop();
  std::lock_guard<std::mutex> lock(l.mutex);
  return l.windows.count(wnd) != 0;
}

// The map is ordered by address, so sorting by serial restores registration order. The result is a
// snapshot: a window in it may be gone by the time a caller reaches it.
std::vector<CWnd*> LiveWindows() {
  Loop& l = TheLoop();
  std::lock_guard<std::mutex> lock(l.mutex);
  std::vector<std::pair<uint64_t, CWnd*>> bySerial;
  for (auto& [wnd, serial] : l.windows) bySerial.emplace_back(serial, const_cast<CWnd*>(wnd));
  std::sort(bySerial.begin(), bySerial.end());
  std::vector<CWnd*> out;
  for (auto& entry : bySerial) out.push_back(entry.second);
  return out;
}

bool QueueSetTimer(CWnd* wnd, uintptr_t id, UINT elapse) {
  if (!IsLiveWindow(wnd)) return false;
  Loop& l = TheLoop();
  // An elapse of 0 becomes 10 ms, so the period is never zero and CollectDueTimers can always move
  // a due time forward.
  UINT period = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  uint64_t due = Now() + period;
  auto it = std::find_if(l.timers.begin(), l.timers.end(),
                         [&](const Timer& t) { return t.wnd == wnd && t.id == id; });
  // Setting an existing timer starts it over; a tick it had pending is dropped.
  if (it != l.timers.end())
    *it = Timer{wnd, id, period, due, false, 0};
  else
    l.timers.push_back(Timer{wnd, id, period, due, false, 0});
  ArmForNextDue();
  return true;
}

bool QueueKillTimer(CWnd* wnd, uintptr_t id) {
  Loop& l = TheLoop();
  size_t before = l.timers.size();
  std::erase_if(l.timers, [&](const Timer& t) { return t.wnd == wnd && t.id == id; });
  ArmForNextDue();
  return l.timers.size() != before;
}

// The Dispatcher belongs to the thread that creates it, so this call decides where messages and
// ticks are delivered. Timers set and messages posted earlier are picked up by the last two steps.
void AttachMessageLoop() {
  Loop& l = TheLoop();
  if (l.dispatcher.load()) return;
  l.dispatcher = new Dispatcher;
  ArmForNextDue();
  if (HasWaiting()) Wake();
}

void DetachMessageLoop() {
  Loop& l = TheLoop();
  Dispatcher* d = l.dispatcher.exchange(nullptr);
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    // Deleting the Dispatcher discards its queued wake event. Were the flag left set, Wake would
    // send nothing after a later attach.
    l.wakePosted = false;
  }
  delete d;
}

bool PostMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Loop& l = TheLoop();
  {
    std::lock_guard<std::mutex> lock(l.mutex);
    auto it = l.windows.find(wnd);
    if (it == l.windows.end()) return false;
    l.posted.push_back(Posted{wnd, it->second, message, wParam, lParam});
  }
  Wake();
  return true;
}

LRESULT SendMessage(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!wnd || !IsLiveWindow(wnd)) return 0;
  return wnd->WindowProc(message, wParam, lParam);
}

void SendMessageToTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  for (CWnd* wnd : LiveWindows())
    // A handler may destroy other windows; each is checked again before it is sent to.
    if (IsLiveWindow(wnd) && !wnd->GetParent()) wnd->WindowProc(message, wParam, lParam);
}

void WakeMessageLoop() {
  Dispatcher* d = TheLoop().dispatcher.load();
  if (d) QCoreApplication::postEvent(d, new QEvent(QEvent::None));
}

// The condition is tested before the quit flag, so a loop whose condition already holds returns
// true even with a quit posted. A condition changed without any event goes unnoticed while
// processEvents blocks; WakeMessageLoop supplies that event.
bool RunMessageLoopUntil(const std::function<bool()>& done) {
  Loop& l = TheLoop();
  // Not the toolkit's exec(): once its quit is set, every later exec() of the process returns at
  // once, while a quit message here lasts only until the application takes it.
  while (!done()) {
    if (l.quit || !QCoreApplication::instance()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void PostQuitMessage(int exitCode) {
  Loop& l = TheLoop();
  l.quit = true;
  l.quitCode = exitCode;
  WakeMessageLoop();
}

bool IsQuitPosted() { return TheLoop().quit; }

bool TakeQuitMessage(int& exitCode) {
  Loop& l = TheLoop();
  if (!l.quit) return false;
  exitCode = l.quitCode;
  l.quit = false;
  return true;
}

bool PumpWaitingMessages() {
  Loop& l = TheLoop();
  if (l.quit) return false;
  // Ticks are collected afterwards by hand, because Qt's timer may not have fired yet or there may
  // be no application object at all.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  CollectDueTimers();
  // A handler may post a quit or hold messages back, so both flags are read again before each
  // delivery.
  while (!l.quit && !l.heldBack && DispatchOne()) {
  }
  return !l.quit;
}

void WaitForMessages(DWORD ms) {
  Loop& l = TheLoop();
  if (l.quit || HasWaiting()) return;
  if (l.manualClock) {
    uint64_t next = l.manualNow + ms;
    // Stops at the first due time inside the span: at 100 with a wait of 50 and a timer due at
    // 120, the clock advances by 20, not 50.
    for (const Timer& t : l.timers) next = std::min(next, t.due);
    AdvanceManualClock(static_cast<DWORD>(next > l.manualNow ? next - l.manualNow : 0));
    return;
  }
  if (!QCoreApplication::instance()) return;
  // Needs no connected slot: its timeout is itself an event, which is enough to end the blocking
  // call below.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  wake.start(static_cast<int>(std::min<DWORD>(ms, INT32_MAX)));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

DWORD GetTickCount() { return static_cast<DWORD>(Now()); }

namespace {

// Returning true from the filter stops an event from reaching its target. Shortcut events are
// named separately because they do not derive from QInputEvent.
class InputDropper : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    return dynamic_cast<QInputEvent*>(e) != nullptr || e->type() == QEvent::Shortcut ||
           e->type() == QEvent::ShortcutOverride;
  }
};

}  // namespace

void PumpPaintMessagesOnly() {
  Loop& l = TheLoop();
  if (!QCoreApplication::instance()) return;
  InputDropper dropper;
  QCoreApplication::instance()->installEventFilter(&dropper);
  const bool wasHeld = l.heldBack;
  // Makes a wake event handled below return without delivering. That uses the event up, so
  // HoldBackMessages at the end sends a new one if messages still wait and the caller was not
  // holding them back already.
  l.heldBack = true;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::ExcludeSocketNotifiers);
  QCoreApplication::instance()->removeEventFilter(&dropper);
  // Collecting first moves the due times past now; clearing the flags then drops those ticks, so
  // they do not arrive in a burst afterwards.
  CollectDueTimers();
  for (Timer& t : l.timers) t.pending = false;
  HoldBackMessages(wasHeld);
}

void HoldBackMessages(bool hold) {
  Loop& l = TheLoop();
  l.heldBack = hold;
  if (!hold && HasWaiting()) Wake();
}

UINT RegisterWindowMessage(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, UINT>* names = new std::map<std::string, UINT>;
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::lock_guard<std::mutex> lock(mutex);
  // The size is read before the insertion, so the first name gets 0xC000 and the next new one
  // 0xC001. For a known name emplace changes nothing and returns the old number. Numbers depend on
  // the order of registration, so they hold within this process only.
  auto [it, added] = names->emplace(key, static_cast<UINT>(0xC000 + names->size()));
  return it->second;
}

void UseManualClock(bool manual) {
  Loop& l = TheLoop();
  if (l.manualClock == manual) return;
  l.manualClock = manual;
  uint64_t now = Now();
  // The two clocks have unrelated values, so old due times would mean nothing on the new one;
  // every timer starts a full period again.
  for (Timer& t : l.timers) t.due = now + t.period;
  ArmForNextDue();
}

// With timers of 30 and 50 set at 0, advancing by 60 stops at 30, 50 and 60. The first timer's
// second due time finds its tick still pending, so two ticks wait at the end, the 30 one first.
void AdvanceManualClock(DWORD ms) {
  Loop& l = TheLoop();
  if (!l.manualClock) return;
  uint64_t target = l.manualNow + ms;
  // Step from due time to due time, so that a timer due twice in the span is still one tick.
  for (;;) {
    uint64_t next = UINT64_MAX;
    for (const Timer& t : l.timers) next = std::min(next, t.due);
    if (next > target) break;
    l.manualNow = std::max(l.manualNow, next);
    CollectDueTimers();
  }
  l.manualNow = target;
}
