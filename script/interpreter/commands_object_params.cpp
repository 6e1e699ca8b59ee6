// SetObjectParam: "KEY=value" sets one of the object's scripts, colours, border, font settings or
// flags. Keywords are the leading capitals of the text, letter case significant; the first branch
// whose keyword matches is the only one, also when the object's type takes nothing from it.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/decimal.h"
#include "platform/mul_div.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// Font sizes are points on the main window's 96 pixels per inch.
constexpr int kPixelsPerInch = 96;
constexpr size_t kMaxFaceName = 31;

// The parameter text taken apart: the position of its first "=" and the value after it.
struct Parameter {
  std::string text;
  size_t equals = std::string::npos;
  std::string value;  // after the "=", leading blanks removed, resolved
  bool Has(const char* keyword) const { return equals != std::string::npos && text.starts_with(keyword); }
  size_t ValuePosition() const { return equals == std::string::npos ? 0 : equals + 1; }
};

bool TakesClickScripts(int type) {
  return (type >= OBJ_TEXT && type <= OBJ_IMAGE_BUTTON) || type == OBJ_CIRCLE || type == OBJ_TEXT_BUTTON;
}

// Between the keyword and the "=": ":" and a number that is 0 compiles without reporting errors.
// The script is compiled apart and taken over only when the object is still there, since a message
// box of the compilation handles messages (and with them deletions).
bool SetScript(CScriptRun& run, CPageObject* object, const Parameter& p) {
  const int type = object->m_nType;
  const char* keyword = nullptr;
  for (const char* candidate : {"MOUSEUPSCRIPT", "MOUSEDOWNSCRIPT", "SCRIPT"}) {
    const bool taken = std::strcmp(candidate, "SCRIPT") == 0 ? type == OBJ_SCRIPT : TakesClickScripts(type);
    if (taken && p.Has(candidate)) {
      keyword = candidate;
      break;
    }
  }
  if (!keyword) return false;
  const std::string between = p.text.substr(std::strlen(keyword), p.equals - std::strlen(keyword));
  const BOOL report = between.empty() || between[0] != ':' || run.Integer(between.substr(1)) != 0;
  CScript compiled;
  run.Compile(compiled, p.value, report);
  if (run.Window().FindObjectByName(run.m_strArg1) != object) return true;
  CScript& target = std::strcmp(keyword, "MOUSEDOWNSCRIPT") == 0 ? object->m_scriptMouseDown : object->m_scriptClick;
  compiled.m_strName = target.m_strName;
  target = compiled;
  if (!p.value.empty() && type != OBJ_SCRIPT) object->m_bClickable = TRUE;
  return true;
}

// Which colour follows from where the "=" stands: right after "BGCOLOR" the background, right
// after "TEXTCOLOR" the text, anywhere else the border.
void SetColour(CScriptRun& run, CPageObject& object, const Parameter& p) {
  const std::vector<std::string> parts = run.ColourParameterParts(p.value);
  if (parts.empty()) return;
  const COLORREF colour = run.Colour(parts);
  const int type = object.m_nType;
  switch (p.ValuePosition()) {
    case 8:
      if (type == OBJ_INPUT)
        object.m_clrColor2 = colour;
      else if (type == OBJ_RECTANGLE || type == OBJ_LINE || type == OBJ_CIRCLE || type == OBJ_TEXT_BUTTON ||
               type == OBJ_POLYGON)
        object.m_clrColor1 = colour;
      break;
    case 10:
      if (type == OBJ_INPUT || type == OBJ_TEXT || type == OBJ_PARAGRAPH)
        object.m_clrColor1 = colour;
      else if (type == OBJ_TEXT_BUTTON)
        object.m_clrColor2 = colour;
      break;
    default:
      if (type == OBJ_INPUT)
        object.m_clrColor3 = colour;
      else if (type == OBJ_RECTANGLE || type == OBJ_CIRCLE || type == OBJ_POLYGON)
        object.m_clrColor2 = colour;
      break;
  }
}

std::string FirstPart(const std::string& text) {
  const std::vector<std::string> parts = SplitByComma(1, text);
  return parts.empty() ? std::string() : parts[0];
}

void SetBorderType(CPageObject& object, const Parameter& p) {
  const int type = object.m_nType;
  if (type != OBJ_INPUT && type != OBJ_RECTANGLE && type != OBJ_CIRCLE && type != OBJ_POLYGON) return;
  const std::string word = AsciiUpper(FirstPart(p.value));
  const char* const kinds[] = {"LINE", "WINDOWS", "SUNKEN", "NONE"};
  for (int kind = 0; kind < 4; ++kind)
    if (word == kinds[kind]) object.m_nParam1 = kind;
}

// The five font settings of name|style|size|script|effect; an empty one changes nothing.
struct FontSettings {
  std::string face, style, size, charSet, effect;
};

FontSettings FontSettingsOf(const std::string& keywordText, const std::string& value) {
  FontSettings s;
  if (keywordText.starts_with("FONTEFFECT")) {
    s.effect = value;
  } else if (keywordText.starts_with("FONTSCRIPT")) {
    s.charSet = value;
  } else if (keywordText.starts_with("FONTSTYLE")) {
    s.style = value;
  } else if (keywordText.starts_with("FONTSIZE")) {
    s.size = value;
  } else if (keywordText.starts_with("FONTNAME")) {
    s.face = value;
  } else if (keywordText.starts_with("FONTALL")) {
    std::string* fields[] = {&s.face, &s.style, &s.size, &s.charSet, &s.effect};
    size_t from = 0;
    for (std::string* field : fields) {
      const size_t bar = value.find('|', from);
      *field = value.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  }
  return s;
}

void ApplyEffect(LOGFONT& font, const std::string& effect) {
  const std::string word = AsciiUpper(effect);
  if (word == "NONE" || word == "UNDERLINE" || word == "STRIKEOUT" || word == "STRIKEUNDER") {
    font.lfUnderline = word == "UNDERLINE" || word == "STRIKEUNDER";
    font.lfStrikeOut = word == "STRIKEOUT" || word == "STRIKEUNDER";
  }
}

void ApplyStyle(LOGFONT& font, const std::string& style) {
  if (style == "REGULAR" || style == "ITALIC" || style == "BOLD" || style == "BOLDITALIC") {
    font.lfItalic = style == "ITALIC" || style == "BOLDITALIC";
    font.lfWeight = style == "BOLD" || style == "BOLDITALIC" ? 700 : 400;
  }
}

// Points: a numeric variable of that name, else the text as a number.
LONG FontHeight(const CExprEvaluator& evaluator, const std::string& size) {
  double points = 0;
  if (!evaluator.GetNumberVariable(size, points)) points = ReadDecimal(size);
  const int pixels = MulDiv(DoubleToInt(points), kPixelsPerInch, 72);
  return pixels == INT_MIN ? INT_MAX : -pixels;
}

// The size comes last, so that the text's new bounds are measured with the whole new font.
void SetFont(CScriptRun& run, CPageObject& object, const Parameter& p) {
  const int type = object.m_nType;
  if (type != OBJ_INPUT && type != OBJ_TEXT_BUTTON && type != OBJ_TEXT && type != OBJ_PARAGRAPH) return;
  std::string value = FirstPart(p.value);
  if (AsciiUpper(value) == "CBK_FONT") {
    value.clear();
    run.Window().m_evaluator.GetStringVariable("CBK_Font", value);
  }
  const FontSettings s = FontSettingsOf(p.text, value);
  LOGFONT& font = object.m_logFont;
  if (!s.effect.empty()) ApplyEffect(font, s.effect);
  if (!s.charSet.empty()) font.lfCharSet = static_cast<BYTE>(ReadInt(s.charSet));
  if (!s.style.empty()) ApplyStyle(font, s.style);
  if (!s.face.empty()) {
    const size_t length = std::min(s.face.size(), kMaxFaceName);
    std::memcpy(font.lfFaceName, s.face.data(), length);
    font.lfFaceName[length] = '\0';
  }
  if (!s.size.empty()) {
    font.lfHeight = FontHeight(run.Window().m_evaluator, s.size);
    if (type == OBJ_PARAGRAPH) object.m_pTextScroller.reset();
    run.AddRepaint(object.m_rect);
    if (object.RecalcTextBounds()) run.AddRepaint(object.m_rect);
  }
  // A TextButton draws with the object's font from now on.
  if (type == OBJ_TEXT_BUTTON) object.m_nParam1 = 1;
}

// List views take their colours and fonts only once they have a window of their own.
void SetObjectParam(CScriptRun& run) {
  if (run.Line().m_strArg2.empty()) return;
  CScriptWindow& w = run.Window();
  Parameter p;
  p.text = run.ResolvedArg2();
  CPageObject* object = w.FindObjectByName(run.m_strArg1);
  if (!object) return;
  p.equals = p.text.find('=');
  p.value = w.ResolveArgument(TrimScriptTextLeft(p.text.substr(p.ValuePosition())));
  if (SetScript(run, object, p)) return;
  if (p.text.empty()) return;
  if (p.Has("BGCOLOR") || p.Has("TEXTCOLOR") || p.Has("BORDERCOLOR")) {
    SetColour(run, *object, p);
  } else if (p.Has("BG")) {
    if (object->m_nType == OBJ_INPUT) object->m_nOption2 = CScriptRun::IsYes(p.value);
  } else if (p.Has("BORDERTYPE")) {
    SetBorderType(*object, p);
  } else if (p.Has("FONT")) {
    SetFont(run, *object, p);
  } else if (p.Has("PASSWORD")) {
    if (object->m_nType == OBJ_INPUT) object->m_bDragScroll = CScriptRun::IsYes(p.value);
  } else {
    return;
  }
  run.AddObjectArea(*object);
}

const CCommandGroup kObjectParamCommands({
    {244, SetObjectParam},
});

}  // namespace
