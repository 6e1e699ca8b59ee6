// The cells of a Matrix object: MatrixSet and MatrixGet, on a first argument "name[col,row]".
#include <string>

#include "document/page_object.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

struct MatrixPlace {
  CPageObject* object = nullptr;
  int column = 0;
  int row = 0;
};

// The object is named by what stands before the "[" (a name without one names none); column and
// row stand between the last "[" and the last "]", cut at the last ","; an empty half counts 0.
MatrixPlace PlaceOf(CScriptRun& run) {
  MatrixPlace place;
  const std::string& text = run.m_strArg1;
  const size_t first = text.find('[');
  if (first == std::string::npos) return place;
  place.object = run.Window().FindObjectByName(text.substr(0, first), false);
  const size_t open = text.rfind('[');
  const size_t close = text.rfind(']');
  const std::string inside =
      close != std::string::npos && close > open ? text.substr(open + 1, close - open - 1) : text.substr(open + 1);
  const size_t comma = inside.rfind(',');
  auto number = [&](const std::string& half) {
    const std::string trimmed = TrimScriptText(half);
    return trimmed.empty() ? 0 : run.Integer(trimmed);
  };
  place.column = number(inside.substr(0, comma));
  place.row = comma == std::string::npos ? 0 : number(inside.substr(comma + 1));
  return place;
}

void MatrixSet(CScriptRun& run) {
  if (run.Line().m_strArg2.empty()) return;
  const MatrixPlace place = PlaceOf(run);
  if (!place.object) return;
  place.object->MatrixSet(place.column, place.row, run.Integer(run.Line().m_strArg2));
  run.AddRepaint(place.object->m_rect);
}

// The variable is named as written.
void MatrixGet(CScriptRun& run) {
  if (run.Line().m_strArg2.empty()) return;
  const MatrixPlace place = PlaceOf(run);
  if (!place.object) return;
  run.Window().m_evaluator.SetNumberVariable(run.Line().m_strArg2, place.object->MatrixGet(place.column, place.row));
}

const CCommandGroup kMatrixCommands({
    {74, MatrixSet},
    {75, MatrixGet},
});

}  // namespace
