/*
 * Converts between a LOGFONT and a text of five fields divided by "|". Reading splits the text and
 * overwrites only what a filled field names, so the caller's font supplies the rest. Writing emits
 * the same field order, and both directions scale sizes by the screen's vertical resolution.
 */
#include "script/interpreter/font_description.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/decimal.h"
#include "platform/drawing/dc.h"
#include "platform/mul_div.h"
#include "script/script_text.h"

namespace {

int ScreenPixelsPerInch() {
  CScreenDC screen;
  return screen.IsValid() ? screen.GetDeviceCaps(LOGPIXELSY) : 96;
}

// Empty fields are kept, also after a final bar: "Arial|" gives "Arial" and "".
std::vector<std::string> FieldsOf(const std::string& text) {
  std::vector<std::string> fields;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t bar = text.find('|', from);
    if (bar == std::string::npos) {
      fields.push_back(text.substr(from));
      break;
    }
    fields.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return fields;
}

// An unknown word changes nothing, and "UNDERLINE" leaves an existing strikeout set.
void ApplyEffect(const std::string& effect, LOGFONT& font) {
  const std::string word = AsciiUpper(effect);
  if (word == "NONE") font.lfUnderline = font.lfStrikeOut = 0;
  if (word == "UNDERLINE") font.lfUnderline = 1;
  if (word == "STRIKEOUT") font.lfStrikeOut = 1;
  if (word == "STRIKEUNDER") font.lfUnderline = font.lfStrikeOut = 1;
}

// "BOLD" on an italic font stays italic; only "REGULAR" clears both.
void ApplyStyle(const std::string& style, LOGFONT& font) {
  const std::string word = AsciiUpper(style);
  if (word == "REGULAR") {
    font.lfItalic = 0;
    font.lfWeight = 400;
  }
  if (word == "ITALIC") font.lfItalic = 1;
  if (word == "BOLD") font.lfWeight = 700;
  if (word == "BOLDITALIC") {
    font.lfItalic = 1;
    font.lfWeight = 700;
  }
}

}  // namespace

void ApplyFontDescription(const std::string& text, LOGFONT& font) {
  std::vector<std::string> fields = FieldsOf(text);
  // Missing fields become empty and so change nothing; extra ones are dropped.
  fields.resize(5);
  const std::string& face = fields[0];
  if (!fields[4].empty()) ApplyEffect(fields[4], font);
  if (!fields[3].empty()) font.lfCharSet = static_cast<BYTE>(ReadInt(fields[3]));
  if (!fields[1].empty()) ApplyStyle(fields[1], font);
  // Negative heights mean character height, not cell height: 12 points at 96 pixels per inch give
  // -16.
  if (!fields[2].empty()) font.lfHeight = -MulDiv(DoubleToInt(ReadDecimal(fields[2])), ScreenPixelsPerInch(), 72);
  if (!face.empty()) {
    const size_t length = std::min(face.size(), sizeof font.lfFaceName - 1);
    std::memcpy(font.lfFaceName, face.data(), length);
    font.lfFaceName[length] = '\0';
  }
}

std::string FontDescription(const LOGFONT& font) {
  std::string text = std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)) + "|";
  // Only a weight of exactly 700 is written as bold; 600 or 900 is not.
  if (font.lfWeight == 700)
    text += font.lfItalic ? "BOLDITALIC|" : "BOLD|";
  else
    text += font.lfItalic ? "ITALIC|" : "REGULAR|";
  // A height of -16 at 96 pixels per inch gives 12.
  text += std::to_string(-MulDiv(font.lfHeight, 72, ScreenPixelsPerInch())) + "|";
  text += std::to_string(font.lfCharSet) + "|";
  if (font.lfUnderline && font.lfStrikeOut)
    text += "STRIKEUNDER|";
  else if (font.lfUnderline)
    text += "UNDERLINE|";
  else if (font.lfStrikeOut)
    text += "STRIKEOUT|";
  else
    text += "NONE|";
  return text;
}
