/*
 * Answers a message-box request in one of three ways, tried in order: an entry in a log file, a
 * line on stderr when the process has no QApplication, or a modal Qt dialog. Both public calls go
 * through Show, which makes that choice. The first two ways return the style's default answer at
 * once, while the dialog preselects that same button and waits. Button order, labels and default
 * answer come from one table, ButtonsOf, so the three ways agree.
 */
#include "platform/message_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/posix_io.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

struct Button {
  int id;
  const char* label;
};

// The order is part of the result: the default-button number in the style counts along this list,
// and ShowBox adds its widgets in the same order. An unlisted style value gets a lone OK, so the
// list is never empty and element 0 exists.
std::vector<Button> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE:
      return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default: return {{IDOK, "OK"}};
  }
}

// Bytes of 0x80 and above pass through unchanged, which keeps UTF-8 sequences whole. The loop
// variable is unsigned because a negative char would pass the c < 0x20 test and be escaped.
void AppendJsonString(std::string& out, const std::string& utf8) {
  out += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// One line, written with one call so that lines of several processes never interleave.
void AppendToLog(const char* path, const std::string& text, const std::string& caption, UINT type,
                 int answer) {
  std::string line = "{\"caption\":";
  AppendJsonString(line, AnsiToUtf8(caption));
  line += ",\"text\":";
  AppendJsonString(line, AnsiToUtf8(text));
  line += ",\"type\":" + std::to_string(type) + ",\"answer\":" + std::to_string(answer) + "}\n";
  // O_APPEND puts the write at the current end of the file, whatever other processes have added
  // meanwhile. Mode 0600 applies only when this call creates the file.
  int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::fprintf(stderr, "qelplayer: cannot open the message log %s: %s\n", path, std::strerror(errno));
    return;
  }
  if (!WriteFully(fd, line.data(), line.size()))
    std::fprintf(stderr, "qelplayer: cannot write the message log %s: %s\n", path, std::strerror(errno));
  ::close(fd);
}

QMessageBox::Icon IconOf(UINT type) {
  // The icon is one number in its field, not a set of flags: 0x30 is the exclamation icon, not
  // 0x10 and 0x20 together, so the whole field is compared.
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int ShowBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type,
            int timeoutMs, bool* timedOut) {
  QWidget* parent = owner && owner->IsWindow() ? WindowWidget(*owner) : QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(QString::fromStdU16String(AnsiToUtf16(caption)));
  box.setTextFormat(Qt::PlainText);  // a script's "<b>" is text, not markup
  box.setText(QString::fromStdU16String(AnsiToUtf16(text)));
  box.setIcon(IconOf(type));
  if (type & (MB_TOPMOST | MB_SYSTEMMODAL)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

  // Only a Cancel button, or the one button of MB_OK, answers Escape and the close box; the other
  // boxes cannot be dismissed without a choice.
  std::vector<Button> buttons = ButtonsOf(type);
  std::vector<QPushButton*> widgets;
  int defaultId = MessageBoxDefaultAnswer(type);
  for (const Button& b : buttons) {
    QMessageBox::ButtonRole role = b.id == IDCANCEL || buttons.size() == 1 ? QMessageBox::RejectRole
                                                                            : QMessageBox::ActionRole;
    QPushButton* w = box.addButton(QString::fromLatin1(b.label), role);
    widgets.push_back(w);
    if (b.id == defaultId) box.setDefaultButton(w);
  }

  bool expired = false;
  if (timeoutMs > 0) {
    // With the box as the timer's context object, destroying the box cancels the callback, which
    // would otherwise use references to dead locals.
    QTimer::singleShot(timeoutMs, &box, [&box, &expired] {
      expired = true;
      box.done(0);
    });
  }
  RunModalDialog(box);
  if (timedOut) *timedOut = expired;
  // Tested before the buttons, since a box closed by done(0) has no clicked button to find. The
  // answer is IDOK even for a style without an OK button, so timedOut is what tells the cases
  // apart.
  if (expired) return IDOK;
  for (size_t i = 0; i < widgets.size(); ++i)
    if (box.clickedButton() == widgets[i]) return buttons[i].id;
  return 0;  // a quit message ended the box
}

int Show(CWnd* owner, const std::string& text, const std::string& caption, UINT type, int timeoutMs,
         bool* timedOut) {
  if (timedOut) *timedOut = false;
  int answer = MessageBoxDefaultAnswer(type);
  const char* log = std::getenv("QELPLAYER_MESSAGE_LOG");
  // Comes before the QApplication test, so a set log path wins with or without a user interface.
  if (log && *log) {
    AppendToLog(log, text, caption, type, answer);
    return answer;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // No user interface in this process: say it where the user can still see it.
    std::fprintf(stderr, "%s: %s\n", AnsiToUtf8(caption).c_str(), AnsiToUtf8(text).c_str());
    return answer;
  }
  return ShowBox(owner, text, caption, type, timeoutMs, timedOut);
}

}  // namespace

int MessageBoxDefaultAnswer(UINT type) {
  std::vector<Button> buttons = ButtonsOf(type);
  // The field counts from 0: MB_YESNO with MB_DEFBUTTON2 is 0x104, giving index 1 and IDNO.
  // MB_OKCANCEL with MB_DEFBUTTON3 gives index 2, past its two buttons, and falls back to IDOK.
  size_t index = (type & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0].id;
}

int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) {
  return Show(owner, text, caption, type, 0, nullptr);
}

int MessageBoxWithTimeout(CWnd* owner, const std::string& text, const std::string& caption,
                          UINT type, int timeoutMs, bool* timedOut) {
  return Show(owner, text, caption, type, timeoutMs, timedOut);
}
