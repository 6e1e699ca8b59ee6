// The clipboard's plain text (CF_TEXT): Windows-1252 inside the player, Unicode in the toolkit's
// clipboard. As in Win32 a window opens it, empties and fills it or reads it, and closes it again;
// only one opener at a time.
#pragma once
#include <string>

#include "platform/win_types.h"

class CWnd;

class CClipboard {
 public:
  virtual ~CClipboard() = default;
  // FALSE when it is already open or there is no clipboard.
  virtual BOOL Open(CWnd* owner) = 0;
  virtual BOOL Close() = 0;
  // The next three need the clipboard open.
  virtual BOOL Empty() = 0;
  virtual BOOL SetText(const std::string& text) = 0;  // up to its first zero byte
  virtual BOOL GetText(std::string* text) const = 0;  // FALSE when it holds no text
  // IsClipboardFormatAvailable(CF_TEXT): open or not.
  virtual BOOL HasText() const = 0;
};

// The desktop's clipboard; needs the toolkit's application.
CClipboard& SystemClipboard();
