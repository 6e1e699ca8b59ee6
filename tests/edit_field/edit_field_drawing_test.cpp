// The field's pixels: borders, fill, clipped text, caret and selection by inversion.
#include "edit_field/edit_field_fixture.h"

namespace {

// Half-open, so the last pixel inside is (39, 17). The 50 x 22 canvas leaves a margin on every
// side where stray drawing would show.
constexpr RECT kRect{2, 2, 40, 18};
constexpr COLORREF kLight = 0xE0E0E0, kGrey = 0x808080, kDark = 0x404040;

// The field's constructor is given object and clipboard, so both are declared before it: members
// are built in the order of declaration and destroyed in reverse.
struct DrawnField {
  CPageObject object;
  FakeClipboard clipboard;
  FakeHost host;
  CEditField field;
  Canvas canvas;

  DrawnField(const EditFieldSettings& s, COLORREF background, CEditField::TextWidth width = {})
      : field(object, clipboard, std::move(width)), canvas(50, 22, background) {
    field.SetSettings(s);
    field.SetRect(kRect);
    canvas.dc.SetBkMode(TRANSPARENT);  // as the object's drawing sets it
  }
};

struct BorderCase {
  int style;
  std::vector<std::pair<POINT, COLORREF>> pixels;
};

TEST(EditFieldDrawing, BorderStyles) {
  // Style 0 is a one-pixel frame in the border colour. Styles 1 and 2 are two pixels deep with
  // light and dark sides exchanged, and leave the corner (2, 17) to the background. Style 3 draws
  // nothing.
  const BorderCase cases[] = {
      {0, {{{2, 17}, kBlue}, {{2, 2}, kBlue}, {{39, 2}, kBlue}, {{39, 17}, kBlue}, {{20, 17}, kBlue}, {{3, 3}, kGreen}}},
      {1, {{{3, 10}, kLight}, {{10, 3}, kLight}, {{38, 10}, kGrey}, {{10, 16}, kGrey},
           {{2, 10}, kWhite}, {{10, 2}, kWhite}, {{39, 10}, kDark}, {{10, 17}, kDark}, {{2, 17}, kGreen}}},
      {2, {{{3, 10}, kDark}, {{10, 3}, kDark}, {{38, 10}, kLight}, {{10, 16}, kLight},
           {{2, 10}, kGrey}, {{10, 2}, kGrey}, {{39, 10}, kWhite}, {{10, 17}, kWhite}, {{2, 17}, kGreen}}},
      {3, {{{2, 10}, kGreen}, {{2, 2}, kGreen}, {{39, 17}, kGreen}, {{3, 3}, kGreen}}},
  };
  for (const BorderCase& c : cases) {
    EditFieldSettings s;
    s.borderStyle = c.style;
    s.border = kBlue;
    DrawnField d(s, kGreen);
    d.field.Draw(d.canvas.dc);
    for (auto [p, colour] : c.pixels) EXPECT_EQ(d.canvas.At(p.x, p.y), colour) << "style " << c.style << " at " << p.x << "," << p.y;
    // The ink box of an untouched canvas has right 0; otherwise the border ends at the rectangle's
    // edge, 40.
    EXPECT_EQ(d.canvas.Ink(kGreen).right, c.style == 3 ? 0 : 40) << "style " << c.style;
  }
}

TEST(EditFieldDrawing, FillsItsRectangleWhenAsked) {
  EditFieldSettings s;
  s.fillBack = TRUE;
  s.back = kRed;
  DrawnField d(s, kGreen);
  d.field.Draw(d.canvas.dc);
  EXPECT_EQ(d.canvas.Ink(kGreen), kRect);
  EXPECT_EQ(d.canvas.At(39, 17), kRed);
}

TEST(EditFieldDrawing, TextIsClippedTwoPixelsIn) {
  EditFieldSettings s;
  s.scroll = TRUE;  // nothing is cut
  s.text = kBlue;
  DrawnField d(s, kWhite);
  d.field.SetText("W|W|W|W|W|W|W|W|W|W|");
  // Two pixels in from each side this leaves (4, 4) to (38, 9) for the text, the inner region
  // below.
  d.field.SetRect(RECT{2, 2, 40, 11});  // lower than the text
  d.field.Draw(d.canvas.dc);

  Canvas unclipped(50, 22, kWhite);  // the same text drawn without a clip, then cut by hand
  unclipped.dc.SetBkMode(TRANSPARENT);
  unclipped.dc.SetTextColor(kBlue);
  unclipped.dc.TextOut(4, 2, "W|W|W|W|W|W|W|W|W|W|");
  RECT ink = unclipped.Ink(kWhite);
  // Makes sure that the text really runs past the clip to the right and below; otherwise the
  // comparison would hold without any clipping.
  ASSERT_GT(ink.right, 38);
  ASSERT_GT(ink.bottom, 9);
  CRgn all, inner, outside;
  all.CreateRectRgn(0, 0, 50, 22);
  inner.CreateRectRgn(4, 4, 38, 9);
  outside.CreateRectRgn(0, 0, 0, 0);
  // Everything but the inner rectangle: painting that white removes just what the field's clip
  // should have kept out.
  outside.CombineRgn(&all, &inner, RGN_DIFF);
  unclipped.dc.SelectClipRgn(&outside);
  unclipped.dc.FillSolidRect({0, 0, 50, 22}, kWhite);
  EXPECT_EQ(d.canvas.Pixels(), unclipped.Pixels());
  EXPECT_NE(d.canvas.Ink(kWhite).right, 0);
}

TEST(EditFieldDrawing, CaretIsOneInvertedPixelWide) {
  EditFieldSettings s;
  DrawnField d(s, kWhite);
  d.field.SelectAll(d.host);
  d.field.Draw(d.canvas.dc);
  // The caret is one column at the text's left edge, and its rows 4 to 15 keep two pixels from the
  // rectangle's top and bottom.
  EXPECT_EQ(d.canvas.Ink(kWhite), (RECT{4, 4, 5, 16}));
  EXPECT_EQ(d.canvas.At(4, 10), kBlack);
}

TEST(EditFieldDrawing, SelectionIsInvertedOnePixelWider) {
  EditFieldSettings s;
  DrawnField d(s, kWhite, SevenPixels);
  d.field.SetText("   ");  // blanks leave only the inversion
  d.field.SelectAll(d.host);
  d.field.Draw(d.canvas.dc);
  // Three blanks of 7 pixels make 21, and one more column gives a right edge of 4 + 21 + 1 = 26.
  EXPECT_EQ(d.canvas.Ink(kWhite), (RECT{4, 4, 4 + 21 + 1, 16}));
  d.field.Draw(d.canvas.dc);  // drawn again the band inverts back
  EXPECT_EQ(d.canvas.Ink(kWhite).right, 0);
}

TEST(EditFieldDrawing, PasswordShowsOneStarPerCharacterAfterScrolling) {
  EditFieldSettings s;
  s.scroll = TRUE;
  s.password = TRUE;
  DrawnField d(s, kWhite);
  d.field.SetText("abcdefghijklmnopqrstuvwxyz");
  d.field.SelectAll(d.host);
  BYTE edit = 0;
  d.field.OnKeyDown(&edit, d.host, VK_END);
  // Without the focus neither caret nor selection is inverted, so the stars can be compared alone.
  d.field.KillFocus(d.host);
  d.field.Draw(d.canvas.dc);
  const int first = d.field.GetFirstVisible();
  ASSERT_GT(first, 0);

  Canvas expected(50, 22, kWhite);
  RECT inner{4, 4, 38, 16};
  // The text starts at the first visible character, so 26 - first stars are left, cut at the inner
  // rectangle.
  expected.dc.ExtTextOut(4, 2, ETO_CLIPPED, &inner, std::string(size_t(26 - first), '*'));
  EXPECT_EQ(d.canvas.Pixels(), expected.Pixels());
  EXPECT_NE(expected.Ink(kWhite).right, 0);
}

}  // namespace
