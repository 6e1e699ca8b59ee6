// Objects made by scripts: CreateCircle, CreateHotSpot, CreateLine, CreateRectangle, CreateScript,
// CreateText, CreateTextButton, CreateLineAB and CreateParagraph. The second argument as written
// holds the variable that receives the new name, then the numbers and the text; the page makes the
// name unique.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "platform/decimal.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// Runs script commands 250 to 258, which each put one new object on a page. The table picks the
// CreateBranch made for a Shape, and that calls Create, which settles the page, splits the second
// argument into a CCreateArguments and has Make call the page's matching factory. On success the
// object's rectangle joins the run's repaint area and its final name goes into the variable named
// by part 1. Without a page or an object, neither happens.
enum class Shape { kCircle, kHotSpot, kLine, kRectangle, kScript, kText, kTextButton, kLineAB, kParagraph };

// Splits the argument as written, so part 1 stays a variable name; the other parts are resolved
// only when Integer or Text asks for them. It keeps a reference to the run and must not outlive
// it.
class CCreateArguments {
 public:
  explicit CCreateArguments(CScriptRun& run) : m_run(run), m_parts(SplitByComma(8, run.Line().m_strArg2)) {}

  // Parts count from 1, and n must not be 0 because n - 1 would wrap. The static empty string
  // keeps the returned reference valid for parts that were left out.
  const std::string& Part(size_t n) const {
    static const std::string kNone;
    return n <= m_parts.size() ? m_parts[n - 1] : kNone;
  }
  int Integer(size_t n, int fallback) const { return Part(n).empty() ? fallback : m_run.Integer(Part(n)); }
  std::string Text(size_t n, const char* fallback) const {
    // The fallback also replaces a part that was written but resolves to nothing.
    const std::string text = m_run.Window().ResolveArgument(Part(n));
    return text.empty() ? fallback : text;
  }
  // Parts 6 to 8, each clamped to a byte.
  COLORREF Colour() const {
    // Clamping comes before the shifts, so that no component spills into its neighbour's bits:
    // 300,-5,16 becomes 255,0,16, or 0x1000FF.
    auto byte = [&](size_t n, int fallback) { return static_cast<COLORREF>(std::clamp(Integer(n, fallback), 0, 255)); };
    return byte(6, 255) | byte(7, 0) << 8 | byte(8, 0) << 16;
  }
  // Parts 2 to 5 as x, y, width, height; a negative extent is taken from the other side.
  RECT Box(int width, int height) const {
    int x = Integer(2, 0), y = Integer(3, 0), w = Integer(4, width), h = Integer(5, height);
    // For example, x 100 with width -30 becomes x 70 with width 30, so the right edge stays at
    // 100.
    if (w < 0) {
      x = SumClamped(x, w);
      // INT_MIN has no positive counterpart in an int, so it becomes INT_MAX instead of being
      // negated.
      w = w == INT_MIN ? INT_MAX : -w;
    }
    if (h < 0) {
      y = SumClamped(y, h);
      h = h == INT_MIN ? INT_MAX : -h;
    }
    return RECT{x, y, SumClamped(x, w), SumClamped(y, h)};
  }

 private:
  CScriptRun& m_run;
  std::vector<std::string> m_parts;
};

CPageObject* Make(CPage& page, Shape shape, const CCreateArguments& a, const std::string& name) {
  switch (shape) {
    case Shape::kCircle: {
      const RECT r = a.Box(50, 50);
      return page.CreateCircle(r.left, r.top, r.right, r.bottom, a.Colour(), name);
    }
    case Shape::kRectangle: {
      const RECT r = a.Box(50, 50);
      return page.CreateRectangle(r.left, r.top, r.right, r.bottom, a.Colour(), name);
    }
    case Shape::kHotSpot: {
      const RECT r = a.Box(50, 50);
      return page.CreateHotSpot(r.left, r.top, r.right, r.bottom, name);
    }
    case Shape::kLine: {
      const int x = a.Integer(2, 0), y = a.Integer(3, 0);
      // Parts 4 and 5 are offsets from the start and keep their sign, unlike in Box: 10,10,-5,20
      // ends at 5,30. For kLineAB they are the end point itself.
      return page.CreateLine(x, y, SumClamped(x, a.Integer(4, 50)), SumClamped(y, a.Integer(5, 50)), a.Colour(), name);
    }
    case Shape::kLineAB:
      return page.CreateLine(a.Integer(2, 0), a.Integer(3, 0), a.Integer(4, 50), a.Integer(5, 50), a.Colour(), name);
    case Shape::kScript:
      return page.CreateScript(0, 0, name);
    case Shape::kText:
      return page.CreateText(a.Integer(2, 0), a.Integer(3, 0), a.Text(4, "Text"), name);
    case Shape::kTextButton: {
      const RECT r = a.Box(80, 25);
      CPageObject* o = page.CreateTextButton(r.left, r.top, a.Text(6, "Button"), name);
      // The factory gets only the top left corner, so the full frame is set here, before Create
      // reads m_rect for the repaint.
      if (o) o->m_rect = r;
      return o;
    }
    case Shape::kParagraph: {
      const RECT r = a.Box(80, 80);
      return page.CreateParagraph(r.left, r.top, r.right, r.bottom, a.Text(6, "Paragraph"), name);
    }
  }
  return nullptr;
}

// "Page2::Box" makes Box on the page Page2; a page that does not exist makes nothing.
void Create(CScriptRun& run, Shape shape) {
  CScriptWindow& w = run.Window();
  std::string name = run.m_strArg1;
  CPage* page = w.m_pages.m_pCurrentPage;
  // The search starts at 1, so a leading "::" is no page prefix and stays in the name.
  if (size_t at = name.find("::", 1); at != std::string::npos) {
    // The lookup takes the whole "Page2::Box", so it has to come before the prefix is cut off.
    page = w.m_pages.FindPageByName(name);
    name = name.substr(at + 2);
  }
  if (!page) return;
  const CCreateArguments arguments(run);
  CPageObject* object = Make(*page, shape, arguments, name);
  if (!object) return;
  run.AddRepaint(object->m_rect);
  if (const std::string& variable = arguments.Part(1); !variable.empty())
    w.m_evaluator.SetStringVariable(w.m_evaluator.NormalizeArrayName(variable), object->m_strName);
}

template <Shape shape>
void CreateBranch(CScriptRun& run) {
  Create(run, shape);
}

const CCommandGroup kCreateCommands({
    {250, CreateBranch<Shape::kCircle>},
    {251, CreateBranch<Shape::kHotSpot>},
    {252, CreateBranch<Shape::kLine>},
    {253, CreateBranch<Shape::kRectangle>},
    {254, CreateBranch<Shape::kScript>},
    {255, CreateBranch<Shape::kText>},
    {256, CreateBranch<Shape::kTextButton>},
    {257, CreateBranch<Shape::kLineAB>},
    {258, CreateBranch<Shape::kParagraph>},
});

}  // namespace
