// Windows-1252 ("ANSI") text at the edges of the player.
// Inside the player every document and script string is a std::string of Windows-1252 bytes.
#pragma once
#include <string>
#include <string_view>

// Unicode code point of one Windows-1252 byte (the five unassigned bytes map to U+0081 ... as Windows does).
char32_t AnsiToCodePoint(unsigned char c);
// Windows-1252 byte of a code point, or '?' where the code page has none.
char CodePointToAnsi(char32_t cp);

std::u16string AnsiToUtf16(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view utf16);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

