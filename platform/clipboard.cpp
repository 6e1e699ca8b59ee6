/*
 * Wraps the toolkit's clipboard in an open, use, close protocol. The m_open flag makes emptying,
 * writing and reading fail outside an open session, while HasText ignores it. Text is converted
 * between Windows-1252 and UTF-16 on the way and cut at its first zero byte in both directions.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/text_codec.h"

namespace {

QClipboard* Board() {
  // The cast gives null without an application object or with one that has no GUI.
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app ? QGuiApplication::clipboard() : nullptr;
}

// Without a zero byte find returns npos, and substr then keeps the whole text.
std::string UpToZero(const std::string& s) { return s.substr(0, s.find('\0')); }

class SystemClipboardImpl : public CClipboard {
 public:
  BOOL Open(CWnd*) override {
    if (m_open || !Board()) return FALSE;
    m_open = true;
    return TRUE;
  }
  BOOL Close() override { return std::exchange(m_open, false) ? TRUE : FALSE; }
  BOOL Empty() override {
    if (!m_open) return FALSE;
    Board()->clear();
    return TRUE;
  }
  BOOL SetText(const std::string& text) override {
    if (!m_open) return FALSE;
    std::u16string u = AnsiToUtf16(UpToZero(text));
    Board()->setText(QString(reinterpret_cast<const QChar*>(u.data()), qsizetype(u.size())));
    return TRUE;
  }
  BOOL GetText(std::string* text) const override {
    if (!m_open || !HasText()) return FALSE;
    QString s = Board()->text();
    *text = UpToZero(Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()))));
    return TRUE;
  }
  BOOL HasText() const override {
    QClipboard* board = Board();
    const QMimeData* data = board ? board->mimeData() : nullptr;
    return data && data->hasText() ? TRUE : FALSE;
  }

 private:
  bool m_open = false;
};

}  // namespace

CClipboard& SystemClipboard() {
  static SystemClipboardImpl clipboard;
  return clipboard;
}
