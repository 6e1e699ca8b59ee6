/*
 * Builds cursor files in memory, byte by byte, and checks what the loader makes of them. A Picture
 * describes one image; Dib turns it into bitmap bytes, CursorFile puts the directory in front, and
 * Load hands the result to the loader. Framed supplies the usual test picture, so the expected
 * pixels and hot spot follow from its geometry. The later tests take the built-in cursors by
 * number, compare their hot spots with the opaque pixels, and follow one cursor into the Qt widget
 * of a window.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "platform/cursor.h"
#include "platform/cursor_file.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

// The file format is little-endian, so the low byte goes first: Put32 of 40 appends 28 00 00 00 in
// hexadecimal.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One picture of a cursor file: its pixels top down, and what the mask hides.
struct Picture {
  int width = 0, height = 0;
  // Depths up to 8 store palette indices; 24 and 32 store the colour itself.
  int bits = 1;
  POINT hotSpot;
  std::vector<uint32_t> rgb;  // 0xAARRGGBB; alpha only stored at 32 bits
  // One entry per pixel, in the same order as rgb; true sets the mask bit. It stays empty when png
  // is set, because Dib is not called then.
  std::vector<bool> masked;
  std::vector<uint8_t> png;  // when set, stored instead of a bitmap
};

// The bitmap as a cursor file stores it: header, palette, colour rows and mask rows, bottom up.
std::vector<uint8_t> Dib(const Picture& p) {
  std::vector<uint8_t> out;
  // Distinct colours in order of first appearance, without alpha. The picture must not have more
  // than 2^bits of them, since the resize below fixes the table at that size and the index has to
  // fit its bits.
  std::vector<uint32_t> palette;
  if (p.bits <= 8) {
    for (uint32_t c : p.rgb)
      if (std::find(palette.begin(), palette.end(), c & 0xFFFFFF) == palette.end()) palette.push_back(c & 0xFFFFFF);
    palette.resize(size_t(1) << p.bits, 0);
  }
  Put32(out, 40);
  Put32(out, p.width);
  // The stored height covers the colour rows and the mask rows together, so a picture 32 high says
  // 64.
  Put32(out, p.height * 2);
  Put16(out, 1);
  Put16(out, p.bits);
  // Zero here means, among other things, no compression and a palette of full size, which is why
  // the palette is padded to 2^bits entries.
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (uint32_t c : palette) Put32(out, c);
  // Rows are padded to whole groups of 4 bytes: at width 16 and 8 bits a colour row takes 16
  // bytes, and a mask row takes 4 although 2 would hold its bits.
  size_t colourStride = ((p.width * p.bits + 31) / 32) * 4, maskStride = ((p.width + 31) / 32) * 4;
  for (int y = p.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(colourStride, 0);
    for (int x = 0; x < p.width; ++x) {
      uint32_t c = p.rgb[y * p.width + x];
      if (p.bits <= 8) {
        uint32_t index = std::find(palette.begin(), palette.end(), c & 0xFFFFFF) - palette.begin();
        int bitPos = x * p.bits;
        // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 into the upper
        // half of the byte and x = 1 shifts by 0 into the lower half.
        row[bitPos / 8] |= index << (8 - p.bits - bitPos % 8);
      } else {
        uint8_t* q = &row[x * (p.bits / 8)];
        // Colours are stored as blue, green, red, with alpha as the fourth byte at 32 bits.
        q[0] = c & 0xFF, q[1] = (c >> 8) & 0xFF, q[2] = (c >> 16) & 0xFF;
        if (p.bits == 32) q[3] = c >> 24;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = p.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskStride, 0);
    for (int x = 0; x < p.width; ++x)
      if (p.masked[y * p.width + x]) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<uint8_t> CursorFile(const std::vector<Picture>& pictures) {
  std::vector<uint8_t> out;
  Put16(out, 0);
  // Type 2 marks a cursor; 1 would be an icon, which the damage test below uses.
  Put16(out, 2);
  Put16(out, uint32_t(pictures.size()));
  std::vector<std::vector<uint8_t>> images;
  for (const Picture& p : pictures) images.push_back(p.png.empty() ? Dib(p) : p.png);
  // Image data starts after the 6-byte header and one 16-byte entry per picture, at 54 for three
  // pictures. Each entry then moves the offset on by its own image size, so the images must be
  // appended in the same order.
  uint32_t offset = 6 + 16 * uint32_t(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    out.push_back(uint8_t(pictures[i].width));
    out.push_back(uint8_t(pictures[i].height));
    out.push_back(0);
    out.push_back(0);
    // In a cursor, these two entry fields hold the hot spot; an icon keeps other values there.
    Put16(out, pictures[i].hotSpot.x);
    Put16(out, pictures[i].hotSpot.y);
    Put32(out, uint32_t(images[i].size()));
    Put32(out, offset);
    offset += uint32_t(images[i].size());
  }
  for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

// A square of side n: white inside a one-pixel black frame, masked outside a centred box.
Picture Framed(int side, int bits) {
  Picture p;
  p.width = p.height = side;
  p.bits = bits;
  p.hotSpot = POINT{3, 5};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // For side 32 the visible box runs from 2 to 29, with the frame on 2 and 29. Everything
      // outside is colour 0 and masked, so its alpha is 0 as well.
      bool inside = x >= 2 && y >= 2 && x < side - 2 && y < side - 2;
      bool frame = inside && (x == 2 || y == 2 || x == side - 3 || y == side - 3);
      p.rgb.push_back(!inside ? 0 : frame ? 0xFF000000 : 0xFFFFFFFF);
      p.masked.push_back(!inside);
    }
  return p;
}

CCursor Load(const std::vector<uint8_t>& file) { return LoadCursorFromBytes(file.data(), file.size()); }

}  // namespace

TEST(CursorFile, EveryColourDepthGivesThePictureAndItsHotSpot) {
  for (int bits : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bits);
    // Framed uses only black and white, so even the 1-bit palette can hold it.
    Picture p = Framed(32, bits);
    if (bits == 32)
      for (uint32_t& c : p.rgb) c &= 0xFFFFFF;  // no alpha: the mask decides
    CCursor cursor = Load(CursorFile({p}));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(32, cursor.Width());
    EXPECT_EQ(32, cursor.Height());
    EXPECT_EQ(POINT({3, 5}), cursor.HotSpot());
    EXPECT_EQ(0u, cursor.Pixel(0, 0) >> 24);            // masked: transparent
    EXPECT_EQ(0xFF000000u, cursor.Pixel(2, 10));         // the frame, black
    EXPECT_EQ(0xFFFFFFFFu, cursor.Pixel(10, 10));        // inside, white
    EXPECT_EQ(0xFF000000u, cursor.Pixel(29, 29));        // the frame's far corner (rows bottom up)
    EXPECT_EQ(0u, cursor.Pixel(31, 31) >> 24);
  }
}

TEST(CursorFile, AlphaChannelAndScreenInversion) {
  Picture p = Framed(32, 32);
  p.rgb[10 * 32 + 10] = 0x80FF0000;  // half-transparent red: the alpha channel counts, not the mask
  p.masked[10 * 32 + 10] = true;
  CCursor cursor = Load(CursorFile({p}));
  ASSERT_TRUE(cursor);
  // The colour comes back as stored, neither hidden by the mask nor multiplied by its alpha.
  EXPECT_EQ(0x80FF0000u, cursor.Pixel(10, 10));
  EXPECT_EQ(0u, cursor.Pixel(0, 0));

  // Masked white in a monochrome cursor inverts the screen; it shows black here.
  Picture mono = Framed(32, 1);
  // The pixel is now masked and white. Being the first pixel, it also makes white palette entry 0
  // and black entry 1, so the loader must go by the palette's colour and not by the raw bit.
  mono.rgb[0] = 0xFFFFFFFF;
  cursor = Load(CursorFile({mono}));
  ASSERT_TRUE(cursor);
  EXPECT_EQ(0xFF000000u, cursor.Pixel(0, 0));
  EXPECT_EQ(0u, cursor.Pixel(1, 0));
}

TEST(CursorFile, ThePictureNearestTheStandardSizeIsTaken) {
  // The 32-pixel picture comes last in the file and has the lowest depth, so neither position nor
  // depth can be what selects it. Its different hot spot shows that the matching entry was used.
  Picture small = Framed(16, 8), standard = Framed(32, 4), large = Framed(48, 8);
  small.hotSpot = POINT{1, 1};
  large.hotSpot = POINT{9, 9};
  CCursor cursor = Load(CursorFile({small, large, standard}));
  ASSERT_TRUE(cursor);
  EXPECT_EQ(32, cursor.Width());
  EXPECT_EQ(POINT({3, 5}), cursor.HotSpot());

  // A picture stored as PNG.
  QImage image(24, 24, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 255));
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  Picture stored;
  // The size goes only into the directory entry; the pixels come from the PNG data.
  stored.width = stored.height = 24;
  stored.hotSpot = POINT{30, 2};  // outside the picture: clamped
  stored.png.assign(png.begin(), png.end());
  cursor = Load(CursorFile({stored}));
  ASSERT_TRUE(cursor);
  EXPECT_EQ(24, cursor.Width());
  EXPECT_EQ(POINT({23, 2}), cursor.HotSpot());
  EXPECT_EQ(0xFF0000FFu, cursor.Pixel(5, 5));
  EXPECT_EQ(0u, cursor.Pixel(0, 0) >> 24);
}

TEST(CursorFile, DamagedFilesGiveNoCursor) {
  // The file has 22 bytes of header and entry, 40 of bitmap header, 1024 of palette, 1024 of
  // pixels and 128 of mask. The loop below tries each of the 2238 shorter lengths.
  std::vector<uint8_t> good = CursorFile({Framed(32, 8)});
  ASSERT_TRUE(Load(good));
  // Every shortened copy is refused, and none is read beyond its end.
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(LoadCursorFromBytes(good.data(), n)) << "length " << n;

  // Offsets count from the start of the file, and the bitmap header begins at 6 + 16 = 22. Each
  // value replaces one byte of a little-endian field: 2 in the second byte of the width makes 32 +
  // 512 = 544, and 1 in the third byte of the colour count makes 65536.
  struct Damage {
    const char* what;
    size_t at;
    uint8_t value;
  } damages[] = {
      {"an icon, not a cursor", 2, 1},
      {"no pictures", 4, 0},
      {"picture beyond the end", 6 + 15, 0x7F},
      {"16 bits per pixel", 6 + 16 + 14, 16},
      {"compressed", 6 + 16 + 16, 1},
      {"palette larger than 256", 6 + 16 + 34, 1},
      {"width beyond 256", 6 + 16 + 5, 2},
  };
  for (const Damage& d : damages) {
    // A fresh copy each time, so each refusal is due to one changed byte.
    std::vector<uint8_t> bad = good;
    bad[d.at] = d.value;
    EXPECT_FALSE(Load(bad)) << d.what;
  }
  EXPECT_FALSE(LoadCursorFromBytes(nullptr, 0));
}

TEST(CursorFile, LoadsFromAFile) {
  // A writable array, because mkdtemp replaces the X characters in place.
  char dir[] = "/tmp/cursorXXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  std::string path = std::string(dir) + "/CURSOR_1.CUR";
  std::vector<uint8_t> file = CursorFile({Framed(32, 24)});
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  fwrite(file.data(), 1, file.size(), f);
  fclose(f);
  CCursor cursor = LoadCursorFromFile(path);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(POINT({3, 5}), cursor.HotSpot());
  EXPECT_FALSE(LoadCursorFromFile(std::string(dir) + "/CURSOR_2.CUR"));
  // The file goes first, since rmdir removes only an empty directory.
  unlink(path.c_str());
  rmdir(dir);
}

namespace {

// The bounding box of the opaque pixels.
RECT OpaqueBox(const CCursor& c) {
  // Starts inside out, so the first opaque pixel sets all four edges; without one it stays that
  // way. Right and bottom are the last opaque column and row, not one past them, which lets the
  // arrow test compare them with the hot spot directly.
  RECT box{c.Width(), c.Height(), -1, -1};
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) >> 24) {
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x), box.bottom = std::max<LONG>(box.bottom, y);
      }
  return box;
}

}  // namespace

TEST(BuiltInCursors, EverySlotHasAPictureWithItsHotSpotOnIt) {
  for (UINT id : {18007u, 18008u, 18015u, 18026u, 18027u, 18028u, 18029u, 18030u, 18031u, 18032u,
                  18033u, 18034u, 18035u}) {
    SCOPED_TRACE(id);
    CCursor cursor = LoadCursor(id);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(32, cursor.Width());
    EXPECT_EQ(32, cursor.Height());
    POINT hot = cursor.HotSpot();
    // Any alpha above 0 will do: the hot spot must not lie on a fully transparent pixel.
    EXPECT_NE(0u, cursor.Pixel(hot.x, hot.y) >> 24);
  }
  EXPECT_FALSE(LoadCursor(18000));
  EXPECT_FALSE(LoadCursor(0));
}

TEST(BuiltInCursors, PointingPicturesPointAtTheirHotSpot) {
  // The hand points up with its finger tip; the direction arrows each at their own edge.
  struct Case {
    UINT id;
    const char* what;
    bool (*atTip)(POINT hot, RECT box);
  } cases[] = {
      {18015, "hand: finger tip on top", [](POINT h, RECT b) { return h.y == b.top; }},
      {18029, "left", [](POINT h, RECT b) { return h.x == b.left; }},
      {18030, "right", [](POINT h, RECT b) { return h.x == b.right; }},
      {18031, "up", [](POINT h, RECT b) { return h.y == b.top; }},
      {18032, "down", [](POINT h, RECT b) { return h.y == b.bottom; }},
  };
  for (const Case& c : cases) {
    CCursor cursor = LoadCursor(c.id);
    ASSERT_TRUE(cursor) << c.what;
    EXPECT_TRUE(c.atTip(cursor.HotSpot(), OpaqueBox(cursor))) << c.what;
  }
  // The four arrows are one picture turned: the same number of opaque pixels, other places.
  auto count = [](const CCursor& c) {
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) n += (c.Pixel(x, y) >> 24) != 0;
    return n;
  };
  // Turning the picture keeps the number of opaque pixels but moves them, so left and up must
  // differ in their boxes.
  EXPECT_EQ(count(LoadCursor(18029)), count(LoadCursor(18032)));
  EXPECT_FALSE(OpaqueBox(LoadCursor(18029)) == OpaqueBox(LoadCursor(18031)));
}

TEST(WindowCursor, TheWindowShowsTheCursorGiven) {
  CWnd wnd;
  ASSERT_TRUE(wnd.Create(nullptr, RECT{0, 0, 50, 50}));
  EXPECT_FALSE(GetWindowCursor(wnd));
  CCursor hand = LoadCursor(18015);
  SetWindowCursor(wnd, hand);
  EXPECT_TRUE(GetWindowCursor(wnd) == hand);
  QCursor shown = WindowWidget(wnd)->cursor();
  EXPECT_EQ(Qt::BitmapCursor, shown.shape());
  EXPECT_EQ(QPoint(hand.HotSpot().x, hand.HotSpot().y), shown.hotSpot());
  // Converted to plain ARGB so that pixel() gives the same 0xAARRGGBB values as the cursor.
  QImage picture = shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(QSize(32, 32), picture.size());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(hand.Pixel(x, y), picture.pixel(x, y)) << x << "," << y;

  // An empty cursor takes the picture away again, and the widget returns to Qt's arrow.
  SetWindowCursor(wnd, CCursor());
  EXPECT_FALSE(GetWindowCursor(wnd));
  EXPECT_EQ(Qt::ArrowCursor, WindowWidget(wnd)->cursor().shape());
}
