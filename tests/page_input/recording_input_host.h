// A main window that records what a page asks of it, and input fields and text scrollers that
// record what they are told.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "document/object_parts.h"
#include "document/page.h"
#include "document/page_input_host.h"
#include "platform/window.h"
#include "support/null_object_parts.h"

// Takes the place of the main window, input fields and text scrollers that a page talks to, and
// writes the requests as short texts for tests to compare. Fields write into the host's own log,
// so the order between page requests and field calls is kept. Some calls also act: ShowObject sets
// the hidden flag, RunScript calls back into the test, and LaunchFile and VideoCommand give
// answers the test has chosen. Take hands over the log and leaves it empty.
class CRecordingEditFieldHost : public CEditFieldHost {
 public:
  CWnd& Window() override { return m_window; }
  void SetHotKey(BOOL, int, UINT, UINT) override {}
  void OnInputFieldChanged(CPageObject&) override {}

 private:
  CWnd m_window;
};

class CRecordingInputHost : public CPageInputHost {
 public:
  // Repaints go to a list of their own; in the log they would stand among the events that tests
  // compare as a whole.
  void InvalidateRect(const RECT& rect, BOOL erase) override { invalidated.push_back(rect); }
  void SetTimer(uintptr_t id, UINT ms) override { Log("timer " + std::to_string(id) + " " + std::to_string(ms)); }
  void TakeFocus() override { Log("focus"); }
  // The flag is really changed, so that later decisions of the page, such as a toggle, see the
  // object as shown or hidden.
  void ShowObject(CPage&, CPageObject& object, BOOL hide, CPageManager*) override {
    object.m_bHidden = hide;
    Log((hide ? "hide " : "show ") + object.m_strName);
  }
  // Nothing fades: the object keeps its opacity and stays shown. to_string gives six decimals, so
  // 0.5 becomes "0.500000" and is cut to "0.50".
  void StartFade(CPage&, CPageObject& object, double opacity) override {
    Log("fade " + object.m_strName + " " + std::to_string(opacity).substr(0, 4));
  }
  // Command 9 writes videoRate through number and command 7 logs the number passed in, cut to four
  // characters. Either may come with a null number, which is then left alone. The value is logged
  // only for command 16, as in "video T 16 1".
  BOOL VideoCommand(CPageObject& object, int command, int value, double* number) override {
    std::string entry = "video " + object.m_strName + " " + std::to_string(command);
    if (command == 16) entry += " " + std::to_string(value);
    if (command == 9 && number) *number = videoRate;
    if (command == 7 && number) entry += " " + std::to_string(*number).substr(0, 4);
    Log(entry);
    return TRUE;
  }
  void MoveObjectWindow(CPageObject& object) override { Log("window " + object.m_strName); }
  // The script itself is not run. Its name is logged before the callback, since the callback may
  // remove the object that owns the script; events it causes then follow the "run" entry.
  BOOL RunScript(CScript& script) override {
    Log("run " + script.m_strName);
    if (onScript) onScript();
    return TRUE;
  }
  int LaunchFile(const std::string& file, const std::string& parameters, int mode) override {
    Log("launch " + file + "|" + parameters + "|" + std::to_string(mode));
    return launchResult;
  }
  void SetNumberVariable(const std::string& name, double value) override {
    // The cast is to long long because an exit code shown as unsigned, such as 4294967295, does
    // not fit in a 32-bit int.
    Log("var " + name + " " + std::to_string(static_cast<long long>(value)));
  }
  // Finds nothing until the test has set page.
  CPageObject* FindObjectByName(const std::string& name) override { return page ? page->FindObject(name, false) : nullptr; }
  CEditFieldHost& EditFieldHost() override { return m_editHost; }
  void SetInputObject(CPageObject* object) override { Log("input " + (object ? object->m_strName : "none")); }
  void ForgetObject(CPageObject& object) override { Log("forget " + object.m_strName); }

  void Log(const std::string& entry) { events.push_back(entry); }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  std::vector<std::string> events;
  std::vector<RECT> invalidated;
  CPage* page = nullptr;  // where FindObjectByName looks
  int launchResult = 0;
  double videoRate = 1.0;
  std::function<void()> onScript;

 private:
  CRecordingEditFieldHost m_editHost;
};

// Records into the host's log as "<object> <call>".
class CRecordingEditField : public NullEditField {
 public:
  // The field keeps a reference to the host, so the host must outlive it.
  CRecordingEditField(CRecordingInputHost& log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void OnLButtonDown(CEditFieldHost&, int x, int y, BOOL) override {
    focused = true;
    Log("press " + std::to_string(x) + "," + std::to_string(y));
  }
  void OnMouseMove(CEditFieldHost&, int, int, UINT) override { Log("move"); }
  BOOL OnChar(CEditFieldHost&, UINT ch) override {
    Log("char " + std::to_string(ch));
    return TRUE;
  }
  BOOL OnKeyDown(BYTE* edit, CEditFieldHost&, UINT vk) override {
    *edit = 1;
    Log("key " + std::to_string(vk));
    return TRUE;
  }
  void SelectAll(CEditFieldHost&) override {
    focused = true;
    Log("select all");
  }
  void KillFocus(CEditFieldHost&) override {
    focused = false;
    Log("kill focus");
  }
  // The answer follows OnLButtonDown, SelectAll and KillFocus; a test may also set focused
  // directly.
  BOOL IsFocused() const override { return focused; }
  void EndTracking() override { Log("end tracking"); }

  bool focused = false;

 private:
  void Log(const std::string& what) { m_log.Log(m_name + " " + what); }
  CRecordingInputHost& m_log;
  std::string m_name;
};

// Lines of 10 pixels; the thumb as the test places it.
class CFakeTextScroller : public NullTextScroller {
 public:
  void PageUp() override { m_nFirstLine -= 5; }
  void PageDown() override { m_nFirstLine += 5; }
  int LineAt(int y) override { return y / 10; }
};
