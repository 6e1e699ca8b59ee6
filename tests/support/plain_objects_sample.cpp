/*
 * Fills in a fixed list of TestObject values in memory; nothing is stored or drawn here. Object
 * lays down the common settings, the sample function then sets what each type needs and copies the
 * result into the list. Pictures are computed pixel by pixel from small colour functions, so the
 * sample needs no image files and comes out the same on every run.
 */
#include "support/plain_objects_sample.h"

namespace {

// Type codes as documents store them.
constexpr int kText = 1, kRectangle = 2, kBitmap = 3, kHotSpot = 4, kImageButton = 5, kLine = 6, kCircle = 7,
              kTextButton = 11, kPolygon = 13, kMatrix = 19;

// Stretch, percent scaling and scroll bars are 1 by default in TestObject and are turned off here;
// a field not named keeps its default, so objects here stay extended records.
TestObject Object(int type, RECT rect, const std::string& name) {
  TestObject o;
  o.type = type;
  o.rect = rect;
  o.name = name;
  o.stretch = 0;
  o.usePercent = 0;
  o.scrollBars = 0;
  o.font.height = -16;
  o.font.faceName = "DejaVu Sans";
  return o;
}

TestObjectPicture Picture(int w, int h, COLORREF (*colour)(int x, int y)) {
  TestObjectPicture p;
  p.form = TestObjectPicture::kPlain;
  p.cx = w;
  p.cy = h;
  // Rows must run from the top, with y outside x, because the pixels are stored that way. There is
  // no row padding: 50 x 40 gives exactly 6000 bytes.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colour(x, y);
      p.bytes.insert(p.bytes.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    }
  return p;
}

// Each part has to stay within a byte. The 50 x 40 picture peaks at red 196 and green 236, and
// blue falls to 102; green would pass 255 from y = 44.
COLORREF Gradient(int x, int y) { return RGB(x * 4, 80 + y * 4, 200 - x * 2); }
// Squares of 8 pixels: (0, 0) gives an even sum and yellow, (8, 0) an odd one and magenta.
COLORREF Checks(int x, int y) { return ((x / 8 + y / 8) % 2) ? RGB(255, 0, 255) : RGB(250, 220, 40); }
COLORREF Red(int, int) { return RGB(220, 40, 40); }
COLORREF Green(int, int) { return RGB(40, 180, 60); }
// A white disc centred in a 40 x 30 picture. The comparison is strict, so (20, 0), at exactly 225,
// is black and (20, 1), at 196, is white.
COLORREF Round(int x, int y) {
  const int dx = x - 20, dy = y - 15;
  return dx * dx + dy * dy < 15 * 15 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

// No two rects overlap, so the order of the list does not decide what covers what. Keep that when
// adding an object.
std::vector<TestObject> PlainObjectsSample() {
  std::vector<TestObject> objects;
  TestObject text = Object(kText, {16, 12, 200, 40}, "Text");
  text.content = "Plain text\r\non two lines";
  text.colours = {RGB(255, 255, 255), RGB(255, 255, 0), RGB(255, 128, 0)};
  objects.push_back(text);
  TestObject smooth = Object(kText, {16, 62, 200, 90}, "Smooth text");
  smooth.content = "Smoothed text";
  smooth.extras[0] = 1;
  smooth.colours = {RGB(255, 230, 120), 0, 0};
  objects.push_back(smooth);
  // The boxes start at 220, 270 and 320, and the last ends at 360, short of the circle at 380.
  for (int style = 0; style < 3; ++style) {
    TestObject box = Object(kRectangle, {220 + style * 50, 12, 260 + style * 50, 52}, "Rectangle");
    box.params[0] = style;
    box.colours = {RGB(200, 200, 200), RGB(20, 20, 20), 0};
    objects.push_back(box);
  }
  TestObject circle = Object(kCircle, {380, 12, 430, 52}, "Circle");
  circle.params[0] = 1;
  circle.colours = {RGB(90, 160, 230), RGB(0, 0, 0), 0};
  objects.push_back(circle);
  TestObject line = Object(kLine, {440, 12, 470, 52}, "Line");
  line.colours = {RGB(255, 255, 255), 0, 0};
  objects.push_back(line);
  TestObject star = Object(kPolygon, {16, 100, 76, 160}, "Polygon");
  // The points fit the 60 x 60 size of the rect, not its place on the page. Joined in this order,
  // each edge skips one corner of a pentagon, which makes the star.
  star.points = {{30, 0}, {48, 57}, {1, 22}, {59, 22}, {12, 57}};
  star.colours = {RGB(250, 200, 0), RGB(120, 60, 0), 0};
  objects.push_back(star);
  TestObject bitmap = Object(kBitmap, {90, 100, 150, 150}, "Bitmap");
  bitmap.pictures[0] = Picture(50, 40, Gradient);
  bitmap.fillFrame = 1;
  bitmap.frameColour = RGB(60, 60, 60);
  bitmap.scrollX = 5;
  bitmap.scrollY = 5;
  objects.push_back(bitmap);
  TestObject keyed = Object(kBitmap, {160, 100, 200, 140}, "Keyed bitmap");
  keyed.pictures[0] = Picture(40, 40, Checks);
  keyed.options[0] = 1;
  // Must equal the magenta of Checks exactly, or no pixel would match it; the matrix below repeats
  // the same pair.
  keyed.colours[0] = RGB(255, 0, 255);
  objects.push_back(keyed);
  TestObject blended = Object(kBitmap, {210, 100, 250, 130}, "Blended bitmap");
  blended.pictures[0] = Picture(40, 30, Red);
  // Same size as the first picture, so that each pixel of one has its counterpart in the other.
  blended.pictures[2] = Picture(40, 30, Round);
  blended.option4 = 1;
  blended.opacity = 0.7;
  objects.push_back(blended);
  TestObject hotSpot = Object(kHotSpot, {260, 100, 300, 140}, "Hot spot");
  objects.push_back(hotSpot);
  TestObject imageButton = Object(kImageButton, {310, 100, 350, 130}, "Image button");
  imageButton.pictures[0] = Picture(30, 20, Green);
  imageButton.extras[0] = 1;  // the standard button look
  objects.push_back(imageButton);
  TestObject push = Object(kTextButton, {16, 180, 136, 210}, "Push button");
  push.content = "Push button";
  push.colours = {RGB(192, 192, 192), RGB(0, 0, 0), RGB(0, 0, 128)};
  objects.push_back(push);
  TestObject flat = Object(kTextButton, {150, 180, 270, 210}, "Flat button");
  flat.params[1] = 1;
  flat.content = "Flat button";
  flat.colours = {RGB(192, 192, 192), RGB(255, 255, 255), RGB(0, 0, 128)};
  objects.push_back(flat);
  TestObject matrix = Object(kMatrix, {290, 180, 350, 220}, "Matrix");
  matrix.params = {4, 3, 0, 1, 0};  // 4 x 3 cells, each showing the first picture
  // Divided evenly, the 60 x 40 rect gives cells of 15 x 13, which leave room for this picture.
  matrix.pictures[0] = Picture(12, 12, Checks);
  matrix.options[0] = 1;
  matrix.colours[0] = RGB(255, 0, 255);
  objects.push_back(matrix);
  return objects;
}
