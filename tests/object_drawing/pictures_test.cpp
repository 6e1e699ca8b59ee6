// Bitmaps in their frames (scrolled, keyed, blended), video stills, image buttons and matrices.
#include <gtest/gtest.h>

#include "document/page_object_types.h"
#include "tests/object_drawing/page_fixture.h"
#include "tests/support/null_object_parts.h"

namespace {

// The colours differ from one another and from the page, so a pixel names the picture it came
// from.
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 210);
constexpr COLORREF kKey = RGB(255, 0, 255);

// A picture whose every pixel tells where it is.
COLORREF Marker(int x, int y) { return RGB(x * 5, y * 5, 77); }

// Five steps per pixel keep each marker distinct up to 52 pixels a side; the 40 used here reach
// 195, still within a byte.
TestObjectPicture Markers(int w, int h) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(Marker(x, y));
  return PictureOf(w, h, pixels);
}

TestObject Bitmap(RECT frame, TestObjectPicture picture) {
  TestObject o = MakeObject(OBJ_BITMAP, frame);
  o.pictures[0] = std::move(picture);
  return o;
}

}  // namespace

// Scrolling by (-5, -3) puts picture pixel (5, 3) at the frame's corner, and (29, 29) shows pixel
// (19 + 5, 19 + 3). Unclipped, the picture would cover 5 to 45 across and 7 to 47 down, so the ink
// box proves the cut at the frame. The canvas origin is not zero, to show that clipping follows
// page coordinates.
TEST(Pictures, BitmapAtItsSizeClippedToTheFrameAndScrolled) {
  TestObject o = Bitmap({10, 10, 30, 30}, Markers(40, 40));
  o.scrollX = -5;
  o.scrollY = -3;
  TestPages pages({o});
  PageCanvas canvas(50, 50, {2, 4});
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.At(10, 10), Marker(5, 3));
  EXPECT_EQ(canvas.At(29, 29), Marker(24, 22));
  EXPECT_EQ(canvas.Ink(), (RECT{10, 10, 30, 30}));
}

TEST(Pictures, FrameFillKeyAndBlend) {
  // Each case gives the expected colour at three points: in the picture, on its keyed pixel, and
  // in the frame beside the picture.
  struct Case {
    const char* name;
    bool fillFrame, keyed, blended;
    double opacity;
    BYTE mask;
    COLORREF centre, keyPixel, outside;
  };
  const COLORREF frame = RGB(40, 50, 60);
  // On black a blend is just the source scaled down: 255 at half opacity gives 127, and a mask of
  // 128 at full opacity gives 128. Opacity 2 counts as 1. The rows without blending carry 0.5 to
  // show that opacity is then ignored.
  const Case cases[] = {
      {"plain", false, false, false, 0.5, 0, kWhite, kKey, kBlack},
      {"frame fill", true, false, false, 0.5, 0, kWhite, kKey, frame},
      {"keyed", false, true, false, 0.5, 0, kWhite, kBlack, kBlack},
      {"half opacity, full mask", false, false, true, 0.5, 255, RGB(127, 127, 127), RGB(127, 0, 127), kBlack},
      {"full opacity, half mask", false, false, true, 1.0, 128, RGB(128, 128, 128), RGB(128, 0, 128), kBlack},
      {"opacity 2 as 1", false, false, true, 2.0, 255, kWhite, kKey, kBlack},
      {"blended and keyed", false, true, true, 1.0, 255, kWhite, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // White with one pixel of the key colour, centred in a larger frame.
    std::vector<COLORREF> pixels(16, kWhite);
    pixels[0] = kKey;
    TestObject o = Bitmap({10, 10, 30, 30}, PictureOf(4, 4, pixels));
    // The frame is 20 wide and the picture 4, so a scroll of 8 centres it: it covers 18 to 21,
    // with the keyed pixel at (18, 18).
    o.scrollX = o.scrollY = 8;
    o.fillFrame = c.fillFrame;
    o.frameColour = frame;
    o.options[0] = c.keyed;
    o.colours[0] = kKey;
    o.option4 = c.blended;
    o.opacity = c.opacity;
    // The mask's strength sits in the red channel; green and blue stay zero.
    if (c.blended) o.pictures[2] = SolidPicture(4, 4, RGB(c.mask, 0, 0));
    TestPages pages({o}, 29, kBlack);
    PageCanvas canvas(40, 40, {0, 0}, kBlack);
    canvas.Compose(pages.Manager());
    EXPECT_EQ(canvas.At(20, 20), c.centre);
    EXPECT_EQ(canvas.At(18, 18), c.keyPixel);
    EXPECT_EQ(canvas.At(12, 12), c.outside);
    // One step past the frame's corner, where even a frame fill must not reach.
    EXPECT_EQ(canvas.At(31, 31), kBlack);
  }
}

namespace {

// Gives fixed answers to the two questions on which the choice of the still depends.
class FakeVideo : public NullVideo {
 public:
  FakeVideo(int state, BOOL control) : m_state(state), m_control(control) {}
  int GetState() const override { return m_state; }
  BOOL HasMediaControl() const override { return m_control; }

 private:
  int m_state;
  BOOL m_control;
};

}  // namespace

TEST(Pictures, VideoStillOnlyWhileNothingPlays) {
  struct Case {
    bool window;
    int state;
    BOOL control;
    bool still;
  };
  // The two rows with state 5 differ in the media control alone: with it the still is shown,
  // without it the still is left out. In the first row no video exists, so its state and control
  // are unused.
  const Case cases[] = {{false, 0, 0, true}, {true, 4, 0, true}, {true, 5, 1, true}, {true, 6, 1, true},
                        {true, 5, 0, false}, {true, 1, 1, false}, {true, 2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window << " " << c.state << " " << c.control);
    TestObject o = MakeObject(OBJ_VIDEO, {5, 5, 15, 15});
    o.pictures[0] = SolidPicture(10, 10, kRed);
    TestPages pages({o});
    // Without this the object keeps no video at all, which is the first case.
    if (c.window) pages.Object(0).m_pVideo = std::make_unique<FakeVideo>(c.state, c.control);
    PageCanvas canvas(20, 20);
    canvas.Compose(pages.Manager());
    EXPECT_EQ(canvas.At(10, 10), c.still ? kRed : kPageColour);
  }
}

// Checks single pixels for each look and state, since the looks differ in where the picture
// starts, whether the key applies and what surrounds it.
TEST(Pictures, ImageButtonLooksAndStates) {
  struct Case {
    const char* name;
    int look;  // 0 plain, 1 standard button, 2 masked sheet
    int state;
    bool second;
    std::vector<std::pair<POINT, COLORREF>> pixels;
  };
  // In the plain look the second picture starts at (10 + 3, 10 + 2) and the third at (10 - 4, 10 -
  // 2), outside the rectangle. The standard button draws the keyed pixel, as (13, 12) shows.
  // Pressed, the picture starts at (13, 13), so (16, 16) is its last pixel, and the black frame
  // lies one pixel outside the rectangle.
  const Case cases[] = {
      {"plain 0", 0, 0, true, {{{10, 10}, kRed}, {{13, 13}, kRed}, {{11, 10}, kPageColour}}},
      {"plain 1", 0, 1, true, {{{13, 12}, kGreen}, {{10, 10}, kPageColour}}},
      {"plain 1 without second", 0, 1, false, {{{13, 12}, kPageColour}, {{10, 10}, kPageColour}}},
      {"plain 2", 0, 2, true, {{{6, 8}, kBlue}, {{10, 10}, kPageColour}}},
      // The picture inside the button's edge; pressed, it sinks by one pixel under a focus frame.
      {"button 0", 1, 0, true, {{{12, 12}, kRed}, {{13, 12}, kKey}, {{10, 10}, kWhite}, {{9, 9}, kPageColour}}},
      {"button 2", 1, 2, true, {{{15, 13}, kRed}, {{16, 16}, kRed}, {{12, 12}, RGB(192, 192, 192)}, {{9, 9}, kBlack}}},
      // The sheet's face of the state, where that state's mask channel lets it through.
      {"sheet 0", 2, 0, true, {{{10, 10}, kRed}, {{11, 11}, kRed}, {{12, 10}, kPageColour}}},
      {"sheet 1", 2, 1, true, {{{10, 10}, kGreen}, {{11, 11}, kPageColour}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestObject o = MakeObject(OBJ_IMAGE_BUTTON, {10, 10, 30, 30});
    std::vector<COLORREF> first(16, kRed);
    first[1] = kKey;  // left out in the plain look: its key is on
    // The lower right quarter holds the masks. Its first pixel has red and green set, so it passes
    // states 0 and 1; the other three have red alone, so in state 1 the point (11, 11) stays
    // empty.
    if (c.look == 2) {
      // Faces: red (state 0), green (1), blue (2); masks: state 0 everywhere, state 1 at (0, 0).
      first = {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen,
               kBlue, kBlue, RGB(255, 255, 0), RGB(255, 0, 0), kBlue, kBlue, RGB(255, 0, 0), RGB(255, 0, 0)};
    }
    o.pictures[0] = PictureOf(4, 4, first);
    // When it is left out, state 1 draws nothing; the first picture does not stand in for it.
    if (c.second) o.pictures[1] = SolidPicture(2, 2, kGreen);
    o.pictures[2] = SolidPicture(3, 3, kBlue);
    // Pairs of x and y, for the second picture and then the third.
    o.pictureOffsets = {3, 2, -4, -2};
    o.options = {1, 0, 0};
    o.colours = {kKey, 0, 0};
    o.extras[0] = c.look == 1;
    o.extras[1] = c.look == 2;
    TestPages pages({o});
    pages.Object(0).m_nState = c.state;
    PageCanvas canvas(40, 40);
    canvas.Compose(pages.Manager());
    for (const auto& [p, colour] : c.pixels) EXPECT_EQ(canvas.At(p.x, p.y), colour) << p.x << "," << p.y;
    // The box is the picture's own 4 x 4, not the 20 x 20 rectangle. The keyed hole at (11, 10)
    // does not shrink it, since other pixels reach every edge.
    if (c.name == std::string("plain 0")) EXPECT_EQ(canvas.Ink(), (RECT{10, 10, 14, 14}));
    if (c.name == std::string("plain 1 without second")) EXPECT_EQ(canvas.Ink(), RECT{});
  }
}

// The first picture sets a step of 4 x 4 for every cell, while each picture is drawn at its own
// size from its cell's corner. A value n picks picture n; here 0 and 4 draw nothing.
TEST(Pictures, MatrixCellsStandOnTheFirstPicturesGrid) {
  TestObject o = MakeObject(OBJ_MATRIX, {10, 10, 30, 20});
  o.params[0] = 3;  // columns
  o.params[1] = 2;  // rows
  o.pictures[0] = SolidPicture(4, 4, kRed);
  o.pictures[1] = SolidPicture(2, 2, kGreen);
  o.pictures[2] = SolidPicture(6, 6, kBlue);
  TestPages pages({o});
  CPageObject& m = pages.Object(0);
  m.MatrixAlloc(3, 2);
  // Row by row: 1, 2, 3 above and 0, 4, 2 below. They are filled in before composing, so drawing
  // finds them and has none to make.
  m.m_pMatrixCells = {1, 2, 3, 0, 4, 2};
  PageCanvas canvas(40, 30);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(canvas.At(10, 10), kRed);
  EXPECT_EQ(canvas.At(13, 13), kRed);
  EXPECT_EQ(canvas.At(14, 10), kGreen);
  EXPECT_EQ(canvas.At(16, 10), kPageColour);
  EXPECT_EQ(canvas.At(18, 10), kBlue);
  EXPECT_EQ(canvas.At(23, 15), kBlue);   // the third picture at its own size, over the next row
  EXPECT_EQ(canvas.At(10, 14), kPageColour);  // value 0
  EXPECT_EQ(canvas.At(15, 15), kPageColour);  // value 4
  // The cell below is drawn after the blue picture that hangs into it, so its green lies on top;
  // two pixels further right the blue shows again.
  EXPECT_EQ(canvas.At(18, 14), kGreen);
  EXPECT_EQ(canvas.At(20, 14), kBlue);
  EXPECT_EQ(canvas.At(24, 14), kPageColour);
  // The blue picture sets the far edges: 18 + 6 = 24 and 10 + 6 = 16.
  EXPECT_EQ(canvas.Ink(), (RECT{10, 10, 24, 16}));
}

// No cells are allocated here, so composing has to make them. Two columns and one row give two
// cells, and two red pictures of 3 x 3 side by side give ink of 6 x 3.
TEST(Pictures, MatrixCellsAreMadeOnFirstDrawFromTheirFillValue) {
  TestObject o = MakeObject(OBJ_MATRIX, {0, 0, 10, 10});
  o.params[0] = 2;
  o.params[1] = 1;
  o.params[3] = 0x101;  // its low byte, 1
  o.pictures[0] = SolidPicture(3, 3, kRed);
  TestPages pages({o});
  PageCanvas canvas(10, 10);
  canvas.Compose(pages.Manager());
  EXPECT_EQ(pages.Object(0).m_pMatrixCells, (std::vector<BYTE>{1, 1}));
  EXPECT_EQ(canvas.Ink(), (RECT{0, 0, 6, 3}));
}

// The mask is 255 and the opacity 1.0, so a blend that is made copies the source value 200 in
// full. Each further case spoils one argument, and both the result and the untouched destination
// are checked.
TEST(Pictures, BlendWithMaskRefusesWhatItCannotBlend) {
  std::vector<BYTE> dst(2 * 2 * 3, 0), src(2 * 2 * 3, 200), mask(3, 255);
  struct Case {
    const char* name;
    BYTE* dst;
    const BYTE* src;
    const BYTE* mask;
    int maskW, maskH;
    BOOL result;
  };
  const Case cases[] = {
      {"blends", dst.data(), src.data(), mask.data(), 1, 1, TRUE},
      {"no destination", nullptr, src.data(), mask.data(), 1, 1, FALSE},
      {"no source", dst.data(), nullptr, mask.data(), 1, 1, FALSE},
      {"source is destination", dst.data(), dst.data(), mask.data(), 1, 1, FALSE},
      {"no mask", dst.data(), src.data(), nullptr, 1, 1, FALSE},
      {"mask without width", dst.data(), src.data(), mask.data(), 0, 1, FALSE},
      {"mask without height", dst.data(), src.data(), mask.data(), 1, 0, FALSE},
  };
  for (const Case& c : cases) {
    // The first case changes the buffer, so it is zeroed for each case. Filling in place keeps the
    // storage, and with it the pointers held in the table.
    std::fill(dst.begin(), dst.end(), 0);
    EXPECT_EQ(CPageObject::BlendWithMask(c.dst, 2, 2, c.src, 2, 2, c.mask, c.maskW, c.maskH, 1, 0, 1.0, 0, FALSE),
              c.result)
        << c.name;
    // Only the overlap at (1, 0) changes, and only when the blend was made.
    EXPECT_EQ(dst[3], c.result ? 200 : 0) << c.name;
    // Pixels take three bytes, so byte 0 belongs to (0, 0), left of the blend, and byte 3 to (1,
    // 0).
    EXPECT_EQ(dst[0], 0) << c.name;
  }
}
