// Objects whose content a module's part makes: what drawing hands each part, and that without a
// part nothing is drawn.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "tests/object_drawing/page_fixture.h"
#include "tests/support/null_object_parts.h"

namespace {

// One log shared by the fakes, so the order of calls across different parts can be checked as well
// as their values. It outlives a test, hence the clearing before each use.
std::vector<std::string> g_calls;

std::string Str(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Records the set-up calls and the drawing separately, which lets a test see that the set-up of
// the text is not repeated.
class FakeScroller : public NullTextScroller {
 public:
  void SetText(const std::string& text) override { g_calls.push_back("text " + text); }
  void SetAlign(int align) override { g_calls.push_back("align " + std::to_string(align)); }
  void SetOrigin(int x, int y) override { g_calls.push_back("origin " + std::to_string(x) + "," + std::to_string(y)); }
  void SetWidth(int w) override { g_calls.push_back("width " + std::to_string(w)); }
  void SetHeight(int h) override { g_calls.push_back("height " + std::to_string(h)); }
  // The colour is read from the DC because the part gets no colour argument: the caller has to
  // select it before drawing.
  void Draw(CDC& dc, int style) override {
    g_calls.push_back("draw " + std::to_string(style) + " colour " + std::to_string(dc.GetTextColor()));
  }
};

class FakeGif : public NullGifDecoder {
 public:
  void SetUseOwnKey(BOOL own) override { g_calls.push_back("own key " + std::to_string(own)); }
  // Position, frame and key go into one entry, so a single comparison covers the whole request.
  void DrawFrame(CDC&, int x, int y, int frame, BOOL transparent, COLORREF key) override {
    g_calls.push_back("frame " + std::to_string(frame) + " at " + std::to_string(x) + "," + std::to_string(y) +
                      " transparent " + std::to_string(transparent) + " key " + std::to_string(key));
  }
};

class FakeMetaFile : public CMetaFilePart {
 public:
  void Draw(CDC&, const RECT& r) override { g_calls.push_back("play " + Str(r)); }
};

// Logging in the factory counts how often a part is made; the number is the size of the record's
// bits, four in these tests.
std::unique_ptr<CMetaFilePart> MakeFakeMetaFile(const CMetaFileRecord& record) {
  g_calls.push_back("metafile of " + std::to_string(record.m_bits.size()));
  return std::make_unique<FakeMetaFile>();
}

// Each setter logs its own entry, so the log also fixes the order: the settings and picture come
// before Init, and Step before Draw.
class FakeEffect : public NullEffect {
 public:
  void SetResolution(int cx, int cy) override { g_calls.push_back("resolution " + std::to_string(cx) + "x" + std::to_string(cy)); }
  void SetColors(COLORREF a, COLORREF b) override { g_calls.push_back("colours " + std::to_string(a) + " " + std::to_string(b)); }
  void SetColorMode(int mode) override { g_calls.push_back("mode " + std::to_string(mode)); }
  void SetSpeeds(const std::array<int, 9>& s) override {
    std::string text = "speeds";
    for (int v : s) text += " " + std::to_string(v);
    g_calls.push_back(text);
  }
  void SetPicture(const BYTE*, int w, int h) override { g_calls.push_back("picture " + std::to_string(w) + "x" + std::to_string(h)); }
  void Init(int type) override { g_calls.push_back("init " + std::to_string(type)); }
  void Step() override { g_calls.push_back("step"); }
  // The size is turned into right and bottom edges, so x = 1 with width 80 is logged as 1 to 81.
  void Draw(CDC&, int x, int y, int w, int h) override {
    g_calls.push_back("effect " + Str(RECT{x, y, x + w, y + h}));
  }
};

// The loaded flag is chosen by the test, which selects between the plug-in's own drawing and the
// text shown in its place.
class FakePlugin : public NullPlugin {
 public:
  explicit FakePlugin(BOOL loaded) : m_loaded(loaded) {}
  BOOL IsLoaded() const override { return m_loaded; }
  void Draw(CDC&, int x, int y, int w, int h) override { g_calls.push_back("plugin " + Str(RECT{x, y, x + w, y + h})); }

 private:
  BOOL m_loaded;
};

// Unlike the other fakes it keeps state, because the object reads the rectangle back after drawing
// to learn the field's width.
class FakeEditField : public NullEditField {
 public:
  void SetText(const std::string& text) override { m_text = text; g_calls.push_back("field text " + text); }
  std::string GetText() const override { return m_text; }
  void SetSettings(const EditFieldSettings& s) override {
    g_calls.push_back("settings " + std::to_string(s.text) + " " + std::to_string(s.back) + " " + std::to_string(s.border) +
                      " " + std::to_string(s.borderStyle) + " " + std::to_string(s.inputType) + " fixed " +
                      std::to_string(s.fixedWidth) + " password " + std::to_string(s.password) + " clipboard " +
                      std::to_string(s.clipboard));
  }
  void SetRect(const RECT& r) override { m_rect = r; g_calls.push_back("field rect " + Str(r)); }
  RECT GetRect() const override { return m_rect; }
  void Draw(CDC&) override { m_rect.right = m_rect.left + 33; }  // a growing field's new width

 private:
  std::string m_text;
  RECT m_rect{};
};

// The order matters to the tests: the GIF is taken as object 1 and the input as object 4, and the
// expected calls follow the same sequence.
std::vector<TestObject> OneOfEachSpecial() {
  std::vector<TestObject> objects;
  TestObject paragraph = MakeObject(OBJ_PARAGRAPH, {10, 10, 110, 60});
  paragraph.content = "words";
  paragraph.params = {2, 1, 0, 0, 0};
  paragraph.colours = {RGB(1, 2, 3), 0, 0};
  objects.push_back(paragraph);
  TestObject gif = MakeObject(OBJ_ANIMATED_GIF, {20, 30, 40, 50});
  gif.params = {3, 5, 0, 0, 0};
  gif.options = {1, 0, 0};
  gif.colours = {77, 0, 0};
  gif.extras[1] = 1;
  objects.push_back(gif);
  TestObject metafile = MakeObject(OBJ_METAFILE, {5, 6, 25, 36});
  // Both flips are asked for, so the rectangle reaches the part with left and right, and top and
  // bottom, exchanged.
  metafile.params[1] = 3;
  metafile.metafile = TestMetafile{{}, {1, 2, 3, 4}};
  objects.push_back(metafile);
  TestObject effect = MakeObject(OBJ_EFFECT, {0, 0, 80, 60});
  // The resolution asked for is 64 x 100 in an object of 80 x 60. The width fits and stays 64; the
  // height comes out as 60.
  effect.extras = {0, 0, 64, 100, 0, 0};
  effect.params = {4, 0, 0, 2, 0};
  // The nine speeds are packed three to a number, lowest byte first: 0x030201 gives 1, 2, 3, the
  // hover mode 4, 5, 6 and the press mode 7, 8, 9.
  effect.colours = {5, 6, 0x030201};
  effect.hoverMode = 0x060504;
  effect.pressMode = 0x090807;
  effect.pictures[0] = SolidPicture(3, 2, 0);
  objects.push_back(effect);
  // One pixel high on purpose: a line of text cannot fit, so a later bottom well below 61 proves
  // that the height was worked out anew.
  TestObject input = MakeObject(OBJ_INPUT, {50, 60, 90, 61});
  input.content = "typed";
  input.params[0] = 2;
  input.extras[2] = 1;
  // Text, background and border colours, three different values so that an exchange of two would
  // show in the settings entry.
  input.colours = {11, 12, 13};
  objects.push_back(input);
  return objects;
}

}  // namespace

// Relies on no factory being installed. Beyond the untouched canvas it checks that drawing left
// the scroller, edit field and effect pointers empty.
TEST(ObjectParts, WithoutTheirModulesSpecialObjectsDrawNothing) {
  TestPages pages(OneOfEachSpecial());
  PageCanvas canvas(120, 80);
  canvas.Compose(pages.Manager());
  EXPECT_TRUE(canvas.Ink().IsEmpty());
  for (auto& o : pages.Page().m_objects) {
    EXPECT_FALSE(o->m_pTextScroller || o->m_pEditField || o->m_pEffect);
  }
}

TEST(ObjectParts, DrawingHandsEachPartWhatTheObjectHolds) {
  SetTextScrollerFactory([]() -> std::unique_ptr<CTextScrollerPart> { return std::make_unique<FakeScroller>(); });
  SetMetaFilePartFactory(MakeFakeMetaFile);
  SetEffectFactory([]() -> std::unique_ptr<CEffectPart> { return std::make_unique<FakeEffect>(); });
  SetEditFieldFactory([](CPageObject&) -> std::unique_ptr<CEditFieldPart> { return std::make_unique<FakeEditField>(); });
  TestPages pages(OneOfEachSpecial());
  // The decoder is placed on the object directly, as no factory for it is installed here.
  pages.Object(1).m_pGifDecoder = std::make_unique<FakeGif>();
  // The offset of one shows in the expected calls: the paragraph starts at 11 instead of 10, the
  // GIF at 21 and the effect at 1.
  for (auto& o : pages.Page().m_objects) o->m_nDrawDx = 1;
  PageCanvas canvas(120, 80);
  // Entries are compared by index below, so the log has to start empty once the pages are loaded.
  g_calls.clear();
  canvas.Compose(pages.Manager());
  canvas.Compose(pages.Manager());
  // These are the calls of the first composition. The paragraph is 100 wide and its scroller gets
  // 85, leaving 15 for the bar; colour 197121 is 1 + 2 * 256 + 3 * 65536, that is RGB(1, 2, 3).
  const std::vector<std::string> expected = {
      // The paragraph's scroller is made once and given its text once; its box leaves the bar's place.
      "text words", "align 2", "origin 11,10", "width 85", "height 50", "draw 1 colour 197121",
      // The frame at or beyond the count starts again at 0.
      "own key 1", "frame 0 at 21,30 transparent 1 key 77",
      // Flipped both ways.
      "metafile of 4", "play 26,36,6,6",
      "resolution 64x60", "colours 5 6", "mode 2", "speeds 1 2 3 4 5 6 7 8 9", "picture 3x2", "init 4", "step",
      "effect 1,0,81,60",
      "field text typed", "settings 11 12 13 2 1 fixed 0 password 1 clipboard 0",
  };
  // The loop indexes the log up to the expected count, so a shorter log must stop the test here. A
  // longer one is normal, since the second composition adds entries.
  ASSERT_GE(g_calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    if (g_calls[i].rfind("field rect", 0) != 0) EXPECT_EQ(g_calls[i], expected[i]) << i;
  // The second composition repeats the drawing, not the set-up.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "text words"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "init 4"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "metafile of 4"), 1);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "play 26,36,6,6"), 2);
  // The input field: a bottom from its text's height, a width from the field after drawing.
  CPageObject& input = pages.Object(4);
  // The bound is loose because the exact height depends on the font.
  EXPECT_GT(input.m_rect.bottom, 63);
  // The width is added to the object's own left edge, 50, so the drawing offset of one does not
  // creep into the stored rectangle.
  EXPECT_EQ(input.m_rect.right, 50 + 33);
  // The factories are global and would otherwise still be installed for tests that run afterwards.
  SetTextScrollerFactory(nullptr);
  SetMetaFilePartFactory(nullptr);
  SetEffectFactory(nullptr);
  SetEditFieldFactory(nullptr);
}

// Runs one hidden object through three states: no plug-in host, a loaded plug-in, and one that
// failed to load and leaves a text instead.
TEST(ObjectParts, PluginsDrawWhenHiddenAndNameWhatTheyMiss) {
  TestObject o = MakeObject(OBJ_PLUGIN, {0, 0, 300, 40});
  o.hidden = 1;
  o.content = "<SrcDir>/Clock.dll";
  TestPages pages({o});
  CPageObject& plugin = pages.Object(0);
  PageCanvas canvas(300, 40);
  canvas.Compose(pages.Manager());
  EXPECT_TRUE(canvas.Ink().IsEmpty());  // no host, nothing
  plugin.m_pPlugin = std::make_unique<FakePlugin>(TRUE);
  g_calls.clear();
  canvas.Compose(pages.Manager());
  EXPECT_EQ(g_calls, std::vector<std::string>{"plugin 0,0,300,40"});
  std::string expanded;
  // The lambda keeps the text it was given, which shows that the object passes its content on with
  // the placeholder still in it.
  SetObjectPathExpander([&](const std::string& text) {
    expanded = text;
    return std::string("/opt/show/Clock.dll");
  });
  plugin.m_pPlugin = std::make_unique<FakePlugin>(FALSE);
  canvas.Compose(pages.Manager());
  // The expander holds a reference to a local string, so it has to be removed before this test
  // returns.
  SetObjectPathExpander(nullptr);
  EXPECT_EQ(expanded, "<SrcDir>/Clock.dll");
  const RECT ink = canvas.InkOf(kBlack);
  // The box of all changed pixels equals the box of black ones, so nothing in another colour
  // reaches outside the text.
  EXPECT_EQ(canvas.Ink(), ink);
  EXPECT_FALSE(ink.IsEmpty());
  EXPECT_GT(ink.left, 0);  // centred on its line
  EXPECT_LT(ink.right, 300);
}
