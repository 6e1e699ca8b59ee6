// Message boxes: the MB_ styles and ID results of the Windows service, shown with the toolkit.
// When the environment variable QELPLAYER_MESSAGE_LOG names a file, no box is shown: each one is
// appended to that file as a line of JSON and answered with its default button.
#pragma once
#include <string>

#include "platform/win_types.h"

class CWnd;

// Buttons (low four bits).
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
constexpr UINT MB_TYPEMASK = 0xF;
// Icons.
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x000;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_DEFBUTTON4 = 0x300;
constexpr UINT MB_DEFMASK = 0xF00;
// Modality and placement.
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr UINT MB_RIGHT = 0x80000;

// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// The ID of the button that a box of this style offers first as its answer: the MB_DEFBUTTONn-th
// button, or the first one when the style has fewer buttons.
int MessageBoxDefaultAnswer(UINT type);

// Shows a modal box (text and caption in Windows-1252) and returns the ID of the button chosen
// (0 when a quit message ended it). The owner may be null. While the box is open, timers, posted
// messages and paint go on. Escape and the close box answer Cancel, or OK in a box of MB_OK; the
// other boxes need a button.
int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type);

// As MessageBox, but a box still open after timeoutMs (> 0) is closed with IDOK and *timedOut set.
int MessageBoxWithTimeout(CWnd* owner, const std::string& text, const std::string& caption,
                          UINT type, int timeoutMs, bool* timedOut);
