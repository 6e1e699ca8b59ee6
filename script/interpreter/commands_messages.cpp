// Message boxes of scripts: Message and MessageEx.
#include <string>
#include <vector>

#include "platform/decimal.h"
#include "platform/message_box.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/command_result.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/variable_arguments.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// The text, then a line with the value: a string variable's text, or the expression as written,
// " : " and its value ("%d " for a whole number).
void Message(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  const std::string& value = run.Line().m_strArg2;
  std::string text = run.m_strArg1;
  if (!value.empty()) {
    std::string variableText;
    if (NamedStringVariable(w.m_evaluator, value, variableText)) {
      text += "\n" + variableText;
    } else {
      const double number = run.Number(value);
      const bool whole = static_cast<double>(DoubleToInt(number)) == number;
      text += "\n" + value + " : " + (whole ? std::to_string(DoubleToInt(number)) + " " : FormatG12(number));
    }
  }
  MessageBox(&w.ScriptWnd(), text, w.ProjectTitle(), MB_ICONEXCLAMATION);
}

struct MessageSpec {
  std::string text;
  std::string flags;
  std::string timeout;
};

// "text",flags,time-out with the text in double quotes (commas allowed), else text,flags,time-out.
MessageSpec ReadMessageSpec(const std::string& spec) {
  MessageSpec out;
  const size_t close = spec.size() > 1 && spec[0] == '"' ? spec.find('"', 1) : std::string::npos;
  if (close != std::string::npos) {
    out.text = spec.substr(1, close - 1);
    const size_t comma = spec.find(',', close + 1);
    if (comma != std::string::npos) {
      const std::vector<std::string> fields = SplitByComma(2, spec.substr(comma + 1));
      if (fields.size() > 0) out.flags = fields[0];
      if (fields.size() > 1) out.timeout = fields[1];
    }
    return out;
  }
  const std::vector<std::string> fields = SplitByComma(3, spec);
  if (fields.size() > 0) out.text = fields[0];
  if (fields.size() > 1) out.flags = fields[1];
  if (fields.size() > 2) out.timeout = fields[2];
  return out;
}

// A field naming a numeric variable gives its value, else the field read as a number.
double FieldValue(const CExprEvaluator& evaluator, const std::string& field) {
  double value = 0;
  if (NamedNumberVariable(evaluator, field, value)) return value;
  return ReadDecimal(field);
}

// The script's flags, field by field, as the message box styles of the same values; bits that no
// field names are dropped.
UINT MessageStyle(int flags) {
  static constexpr int kButtonsCounted[16] = {1, 2, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  const int buttons = flags & 0xF;
  UINT style = buttons <= 6 ? static_cast<UINT>(buttons) : MB_OK;
  const int counted = kButtonsCounted[buttons];
  const int icon = flags & 0xF0;
  if (icon >= 0x10 && icon <= 0x40) style |= static_cast<UINT>(icon);
  const int defaultButton = flags & 0xF00;
  if (defaultButton == 0x100 && counted > 1) style |= MB_DEFBUTTON2;
  if (defaultButton == 0x200 && counted > 2) style |= MB_DEFBUTTON3;
  const int modality = flags & 0xF000;
  if (modality == 0x1000) style |= MB_SYSTEMMODAL;
  if (modality == 0x2000) style |= MB_TASKMODAL;
  if (flags & 0x40000) style |= MB_TOPMOST;
  if (flags & 0x80000) style |= MB_RIGHT;
  return style;
}

int MessageResult(int answer, bool timedOut) {
  if (timedOut) return -1;
  switch (answer) {
    case IDOK: case IDCANCEL: case IDABORT: case IDRETRY: case IDIGNORE: case IDYES: case IDNO:
    case IDTRYAGAIN: case IDCONTINUE: return answer;
    default: return -1;
  }
}

// The box's own timer closes it after the time-out, so a box or dialog that a timer script opens
// meanwhile is never the one closed.
void MessageEx(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  const MessageSpec spec = ReadMessageSpec(run.ResolvedArg2());
  const UINT style = MessageStyle(DoubleToInt(FieldValue(w.m_evaluator, spec.flags)));
  const int timeout = DoubleToInt(FieldValue(w.m_evaluator, spec.timeout));
  bool timedOut = false;
  const int answer = MessageBoxWithTimeout(&w.ScriptWnd(), spec.text, run.m_strArg1, style,
                                           timeout > 0 ? timeout : 0, &timedOut);
  PublishResult(run, "CBK_MsgEx", MessageResult(answer, timedOut));
}

const CCommandGroup kMessageCommands({
    {30, Message},
    {247, MessageEx},
});

}  // namespace
