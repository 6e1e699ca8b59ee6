// Writes the seed inputs of the fuzz targets with the test writers: write_fuzz_seeds <corpus folder>
// makes <corpus folder>/<target>/seed-<name> for every target of tests/fuzz.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/document_writer.h"
#include "support/emf_writer.h"
#include "support/gif_writer.h"
#include "support/jpeg_writer.h"
#include "support/object_record_writer.h"
#include "support/standalone_copy.h"
#include "tests/mainwindow/test_cursor_file.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Corpus folder from the command line. main sets it before it calls the seed functions, because
// Seed builds its paths on it; while it is empty, those paths would be relative to the working
// directory.
fs::path g_root;

// The path comes from target and name alone, so a name must be unique within its target or two
// seeds share one file. An existing folder is no error, so the tool can run again over the same
// corpus; a folder that can't be made throws, which ends the run in main's handler.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / target);
  WriteTestFile((g_root / target / ("seed-" + name)).string(), bytes);
}

// Copies by the string's own length, so NUL characters inside the text reach the file. Plain
// literals land here too, as they convert to std::string but not to Bytes.
void Seed(const std::string& target, const std::string& name, const std::string& text) {
  Seed(target, name, Bytes(text.begin(), text.end()));
}

// Only the type, the name and the content depend on the argument: type 3 gives "Object 3" and
// "Text of Object 3". The three pictures each use a different storage form, so one object covers
// all three.
TestObject PictureObject(int type) {
  TestObject o;
  o.type = type;
  o.name = "Object " + std::to_string(type);
  o.pictures[0] = TestObjectPicture::Solid(3, 2, 10, 20, 30, TestObjectPicture::kTaggedZlib);
  o.pictures[1] = TestObjectPicture::Solid(2, 2, 1, 2, 3, TestObjectPicture::kPlain);
  o.picture4 = TestObjectPicture::Solid(2, 1, 5, 5, 5, TestObjectPicture::kTaggedRaw);
  o.points = {{1, 2}, {30, 4}, {5, 60}};
  o.content = "Text of " + o.name;
  o.members = {"a", "b"};
  o.scripts[0] = {StoredCommand(7, 0), StoredCommand(11, 1, "Page 2")};
  o.hasTip = 1;
  o.tip = "tip";
  return o;
}

// A document with something in every record: pages with backgrounds, objects, scripts, masks, the
// shape data, the backdrop and embedded items.
TestDocument RichDocument(int version) {
  TestDocument d = TestDocument::Simple("Seed", 64, 48, RGB(9, 8, 7));
  d.version = version;
  TestPage second;
  second.name = "Page 2";
  second.hasBackground = true;
  second.background = TestPicture::Solid(3, 2, RGB(50, 60, 70), TestPicture::kPackedZlib);
  second.openScript = {StoredCommand(11, 1, "Seed")};
  // Six bytes for a 2 by 1 mask come to three per pixel, whereas the shape mask further down has
  // one byte per pixel.
  second.transitionMask.bytes = {1, 2, 3, 4, 5, 6};
  second.transitionMask.packed = true;
  second.cxTransitionMask = 2;
  second.cyTransitionMask = 1;
  second.cursor = 3;
  std::vector<TestObject> objects = {PictureObject(1), PictureObject(3), PictureObject(16)};
  // The records are stored as finished bytes, so the count has to be set separately and must match
  // the number of objects written.
  second.objectCount = static_cast<uint32_t>(objects.size());
  // The records are laid out for this version here, so changing the version of a finished document
  // would leave them in the old layout. For another version, call RichDocument again, as
  // DocumentSeeds does for 7 and 12.
  second.objectRecords = WriteObjectRecords(objects, version);
  d.pageManager.pages.push_back(second);
  d.pageManager.pages[0].hasBackground = true;
  d.pageManager.pages[0].background = TestPicture::Solid(2, 2, RGB(1, 1, 1));
  d.pageManager.shapePolygon = {{1, 2}, {30, 4}, {3, 40}};
  d.pageManager.hasShapeMask = true;
  d.pageManager.cxShapeMask = 2;
  d.pageManager.cyShapeMask = 1;
  d.pageManager.shapeMask = {0, 255};
  d.pageManager.embedded = {{1, {1, 2}, "s.wav", true, {}}, {10, {3, 4, 5}, "f.txt", true, {}}};
  d.backdrop = 1;
  // Two rows of two pixels at three bytes each make 12 bytes, with no row padding. The size is
  // kept apart from the bytes and has to agree with them.
  d.backdropPicture = TestBackdrop{false, Bytes(2 * 2 * 3, 0x55), {}};
  d.cxBackdropPicture = 2;
  d.cyBackdropPicture = 2;
  return d;
}

void DocumentSeeds() {
  // One document goes into all three container forms, so these seeds differ only in their
  // wrapping.
  TestDocument rich = RichDocument(29);
  Seed("document", "plain", WriteDocument(rich, TestContainerForm::kPlain));
  Seed("document", "packed-zlib", WriteDocument(rich, TestContainerForm::kPackedZlib));
  Seed("document", "packed-raw", WriteDocument(rich, TestContainerForm::kPackedRaw));
  Seed("document", "version-7", WritePlainDocument(RichDocument(7)));
  Seed("document", "version-12", WritePlainDocument(RichDocument(12)));
  TestDocument jpeg = TestDocument::Simple("Jpeg", 32, 16, RGB(1, 2, 3));
  CJpegSpec spec;
  spec.m_nWidth = 8;
  spec.m_nHeight = 4;
  TestPicture background;
  background.form = TestPicture::kPackedJpeg;
  // The size is stored beside the encoded picture and repeats the 8 by 4 given to the encoder;
  // change both together.
  background.cx = 8;
  background.cy = 4;
  background.bytes = EncodeJpeg(spec);
  jpeg.pageManager.pages[0].hasBackground = true;
  jpeg.pageManager.pages[0].background = background;
  Seed("document", "jpeg-background", WritePlainDocument(jpeg));

  TestTail tail;
  tail.guid = "{5A3C8F10-2B47-4D1E-9C60-7E21B4D0A9F3}";
  Seed("standalone", "packed", AppendTail(WriteDocument(rich, TestContainerForm::kPackedZlib), tail));
  // The tail is reused, so the second standalone seed keeps the same guid and differs in this flag
  // and in its document.
  tail.oneInstance = true;
  Seed("standalone", "plain-one-instance", AppendTail(WritePlainDocument(TestDocument::Simple("S", 8, 8, 0)), tail));
}

void ObjectSeeds() {
  // Four versions times six types give 24 seeds, named like "v3-type16".
  for (int version : {3, 12, 21, 29}) {
    for (int type : {1, 2, 3, 8, 16, 20}) {
      CArchiveWriter w;
      // The version leads as a single byte, and the record after it is written for that same
      // version. The writer is new for each pair, so no bytes carry over.
      w.U8(static_cast<uint8_t>(version));
      WriteObjectRecord(w, PictureObject(type), version);
      Seed("object_record", "v" + std::to_string(version) + "-type" + std::to_string(type), w.m_bytes);
    }
  }
}

void PictureSeeds() {
  CBmpSpec direct;
  direct.m_nWidth = 3;
  direct.m_nHeight = 2;
  // Three 24-bit pixels take 9 bytes, but BMP rows are multiples of four bytes, so each row needs
  // padding to 12.
  direct.m_pixelData = PadRows({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}});
  Seed("bmp", "24-bit", WriteBmp(direct));
  for (int bits : {1, 4, 8}) {
    CBmpSpec indexed;
    indexed.m_nWidth = 3;
    // A negative height marks a BMP whose rows are stored from the top down.
    indexed.m_nHeight = -2;
    indexed.m_nBitCount = static_cast<uint16_t>(bits);
    indexed.m_palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // Only indexes 0 and 1 occur, so the same rows fit all three depths, even one bit per pixel.
    indexed.m_pixelData = PackIndexRows({{0, 1, 1}, {1, 0, 1}}, bits);
    Seed("bmp", std::to_string(bits) + "-bit", WriteBmp(indexed));
  }
  CBmpSpec rle;
  rle.m_nWidth = 4;
  rle.m_nHeight = 2;
  rle.m_nBitCount = 8;
  rle.m_nCompression = 1;
  rle.m_palette = {0x000000, 0x123456};
  // Run-length pairs: 4,1 is four pixels of index 1, and 0,0 ends the row. Then 2,1 is two pixels,
  // 0,2,1,1 moves the position by one column and one row, and 0,1 ends the bitmap.
  rle.m_pixelData = {4, 1, 0, 0, 2, 1, 0, 2, 1, 1, 0, 1};
  Seed("bmp", "rle8", WriteBmp(rle));
  rle.m_nBitCount = 4;
  rle.m_nCompression = 2;
  // Here one byte holds two indexes: 4,0x10 is the four pixels 1,0,1,0. After the row end, 0,4
  // announces four literal pixels, 1,2,3,0, held in 0x12 and 0x30. Those two bytes already end on
  // a 16-bit boundary, so no filler follows.
  rle.m_pixelData = {4, 0x10, 0, 0, 0, 4, 0x12, 0x30, 0, 1};
  Seed("bmp", "rle4", WriteBmp(rle));
  CBmpSpec wide = direct;
  wide.m_nBitCount = 32;
  wide.m_nInfoSize = 124;
  // At four bytes per pixel a row is already a multiple of four bytes, so 3 * 2 * 4 = 24 bytes
  // need no padding.
  wide.m_pixelData = Bytes(3 * 2 * 4, 0x40);
  Seed("bmp", "32-bit-v5", WriteBmp(wide));

  // This spec is changed step by step, so settings carry over: the comment set for the grey
  // picture is also in the progressive and cmyk specs. Reordering the steps changes the seeds.
  CJpegSpec spec;
  spec.m_nWidth = 8;
  spec.m_nHeight = 8;
  Seed("jpeg", "rgb", EncodeJpeg(spec));
  spec.m_nComponents = 1;
  spec.m_comments = {"a comment"};
  Seed("jpeg", "grey-comment", EncodeJpeg(spec));
  spec.m_nComponents = 3;
  spec.m_bProgressive = true;
  spec.m_nDensityUnit = 1;
  spec.m_nDensityX = spec.m_nDensityY = 96;
  Seed("jpeg", "progressive", EncodeJpeg(spec));
  spec.m_bProgressive = false;
  spec.m_nComponents = 4;
  // JFIF covers one or three components only, so the header is switched off for the four-component
  // picture.
  spec.m_bJfif = false;
  Seed("jpeg", "cmyk", EncodeJpeg(spec));

  Seed("cursor", "solid", SolidCursorFile(0xFF336699, {3, 4}));
}

void ShapeSeeds() {
  Bytes mask = {0, 2, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Appends 0, 60, 120, 180, 240 and 44; the last is 300 cut down to one byte.
  for (int i = 0; i < 6; ++i) mask.push_back(static_cast<uint8_t>(i * 60));
  Seed("shape_region", "mask", mask);
  Bytes polygon = {1};
  for (int32_t v : {64, 48, 0, 0, 40, 5, 20, 30, 2, 25}) {
    // Writes each value as four bytes, lowest first, so 48 becomes 48, 0, 0, 0. With the leading
    // 1, the ten values make 41 bytes.
    for (int i = 0; i < 4; ++i) polygon.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  Seed("shape_region", "polygon", polygon);
}

void TextSeeds() {
  Seed("script_compiler", "commands",
       "/* a note */\r\nHide(\"Box\")\r\nIf (x>1) Then\r\n  x=x-1\r\nElse\r\n  Show(\"Box\")\r\nEndIf\r\n"
       "For i=1 To 10\r\n  s$=s$+\"a\"\r\nNext\r\nWait(100)\r\nGoToPage(\"Page 2\")\r\n");
  // Uses bare line feeds where the seed above has CR LF, and ends in a call whose bracket stays
  // open, so malformed input is covered too.
  Seed("script_compiler", "lines", "x=1\ny$='text'\nWhile (x<3)\nx=x+1\nEndWhile\nbogus(1\n");
  const char* expressions[] = {
      "x=1+2*3-4/2^2",         "s$=strcopy(s$,2,3)+low('AB')",     "(x>2) AND (i<0) OR NOT(x=3)",
      "a[1]=a[x-2]+len(n$[2])", "r=getarrayitem(s$,',',2)",          "1.5e3+sqrt(16)-abs(0-2)",
      "t$=strchange('a-b','-','+')", "y=pos('b',s$)*int(2.7)",   "z=random(10)+round(2.5)",
  };
  int n = 0;
  // The number is the position in the list, so an expression inserted in the middle renames the
  // seeds after it. New ones are best added at the end.
  for (const char* e : expressions) Seed("evaluator", "expression-" + std::to_string(n++), e);

  Bytes text = {2, 0, 0, 0, 3, 0, 0, 0};
  // The NULs are added as characters because a literal converted to std::string would stop at the
  // first one. Here they separate three parts, "a,b,c,", "," and "x", which follow the eight
  // leading bytes for 18 bytes in all.
  std::string parts = std::string("a,b,c,") + '\0' + "," + '\0' + "x";
  text.insert(text.end(), parts.begin(), parts.end());
  Seed("text_builtins", "list", text);
  Bytes path = {1, 0, 0, 0, 1, 0, 0, 0};
  std::string p = std::string("C:\\Dir\\name.ext") + '\0' + "\\" + '\0' + "/";
  path.insert(path.end(), p.begin(), p.end());
  Seed("text_builtins", "path", path);

  // Percent escapes stand for characters that would otherwise be read as syntax: %5D is a closing
  // bracket inside a section name and %3D an equals sign inside a key. One line has no equals sign
  // at all.
  Seed("profile_store", "values",
       "[QEL]\nX=dword:-20\nName=sz:Ann %0D%0Aline\n\n[Section A]\nName=sz:%C9t%E9\nbroken line\n[N%25%E9w%5D]\nK%3Dey=sz:v\n");
  Seed("cmd_line", "document-and-option", "\"/home/ann/my show.zld\" ECPA|SA:NEW_WINDOW,Page 2");
  // Mixes a quoted argument with a space, doubled quotes, a backslash before a quote, and a tab
  // between arguments.
  Seed("cmd_line", "quotes", "a \"b c\" \"\"\"d\"\"\" e\\\"f\tg");
  Seed("decimal", "exponent", "  -12.5e-3x");
  Seed("decimal", "d-exponent", "+1.25D+300");
  // Twenty nines exceed the largest unsigned 64-bit integer, which is about 1.8e19.
  Seed("decimal", "large", "99999999999999999999");
}

// Colour indexes 0 to 3 over and over, from first on.
std::vector<uint8_t> GifIndexes(int count, int first) {
  std::vector<uint8_t> indexes;
  // The remainder keeps each index within a four-colour table, which is what a minimum code size
  // of 2 allows for. GifIndexes(12, 1) starts 1, 2, 3, 0, 1.
  for (int i = 0; i < count; ++i) indexes.push_back(static_cast<uint8_t>((first + i) % 4));
  return indexes;
}

// Animated GIF blocks: frames with every disposal, a transparent index, local colours, an
// interlaced image, comment and application extensions.
void GifSeeds() {
  const std::vector<uint8_t> colors = {0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 255, 255};
  CTestGif animated(8, 6, colors, 3);
  // The application block that makes an animation repeat: sub-block 1 with a 16-bit loop count of
  // 0, which means endless.
  animated.Extension(0xFF, {{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'}, {1, 0, 0}});
  // A control block applies to the image that follows it, so Control has to come before Image. The
  // pixel count must equal width times height, here 8 * 6 = 48.
  animated.Control(1, 5, 2).Image({.width = 8, .height = 6, .minCodeSize = 2, .pixels = GifIndexes(48, 0)});
  animated.Control(2, 0).Image({.left = 2, .top = 1, .width = 4, .height = 3, .minCodeSize = 2, .pixels = GifIndexes(12, 1)});
  animated.Control(3, 7, 0).Image({.left = 1, .top = 2, .width = 5, .height = 4, .minCodeSize = 2, .pixels = GifIndexes(20, 2)});
  // Interlacing stores rows in four passes: for nine rows 0 and 8, then 4, then 2 and 6, then the
  // odd ones. This frame is also taller than the six-row screen.
  const TestGifImage local{.width = 3, .height = 9, .interlaced = true, .localColors = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0},
                           .minCodeSize = 2, .pixels = GifIndexes(27, 3)};
  animated.Extension(0xFE, {{'h', 'i'}}).Image(local).Trailer();
  Seed("gif", "animated", animated.Block());
  CTestGif still(2, 2, {}, 0, "GIF87a");
  // There is no global colour table, so the image brings its own. A sub-block size of 1 splits the
  // compressed data into blocks of a single byte.
  still.Image({.width = 2, .height = 2, .localColors = colors, .minCodeSize = 2, .pixels = GifIndexes(4, 0), .subBlockSize = 1});
  Seed("gif", "still-87a", still.Trailer().Block());
}

// Metafile pictures with every kind of record that is played.
void MetafileSeeds() {
  CTestEmf emf({0, 0, 100, 50}, {1000, 1000}, {10, 10});
  // Mode 8 is anisotropic mapping, in which the window and viewport extents take effect. 100 by 50
  // onto 200 by 100 doubles coordinates, and the viewport origin adds one: (50, 25) lands on (101,
  // 51).
  emf.SetMapMode(8).SetWindowExt(100, 50).SetWindowOrg(0, 0).SetViewportExt(200, 100).SetViewportOrg(1, 1);
  emf.CreatePen(1, 0, RGB(255, 0, 0)).CreateBrush(2, 0, RGB(0, 0, 255)).SelectObject(1).SelectObject(2);
  // The -1 restores the most recently saved state.
  emf.Ints(33, {}).Rectangle({0, 0, 50, 25}).Ints(34, {-1});  // saved and restored state
  emf.Ints(42, {5, 5, 40, 30});                                // ellipse
  // Record types 3 and 8 hold 32-bit points, 87 and 90 the 16-bit forms, so both point sizes are
  // covered.
  emf.Poly(3, {{10, 5}, {40, 5}, {10, 40}}).Poly(87, {{0, 0}, {50, 25}, {100, 0}});
  emf.PolyPoly(8, {{{10, 5}, {60, 5}, {60, 45}}, {{20, 15}, {50, 15}, {50, 35}}});
  emf.PolyPoly(90, {{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}});
  // Object 1 is the pen selected above, so it is deleted only after the line drawn with it.
  emf.Ints(27, {5, 5}).Ints(54, {20, 40}).Ints(40, {1});  // move, line, delete object
  // The high bit marks a stock object rather than an index into the file's own objects.
  emf.Ints(19, {2}).SelectObject(0x80000005).SelectObject(0x80000008);  // fill mode, stock objects
  emf.StretchDIBits({60, 30, 90, 45}, 2, 2, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)});
  Seed("metafile", "records", emf.Eof().Bits());
}

void SongListSeeds() {
  Seed("song_list", "pls", "[playlist]\r\nFile1=song.mp3\r\nTitle1=Song\r\nFile2=C:\\Music\\b.wav\r\nNumberOfEntries=2\r\nVersion=2\r\n");
  // The last entry has no line break after it, so a reader has to accept the end of the text as
  // the end of a line.
  Seed("song_list", "m3u", "#EXTM3U\r\n#EXTINF:123,Title\r\na.mp3\r\n#EXTINF:-1,Other\r\n/home/ann/b.ogg");
  Seed("song_list", "m3l", "first.mp3\r\nsub\\second.wav\r\n\r\n/abs/third.ogg\r\n");
}

// Hand-overs as a later start sends them; the running copy is "show.exe" and its working folder
// holds "show.zld" and "notes.txt" (see tests/fuzz/handover.cpp).
void HandOverSeeds() {
  // Builds the four letters, then both strings, each behind a four-byte length with the lowest
  // byte first and with no terminator. "other.exe" with "show.zld" gives 4 + 4 + 9 + 4 + 8 = 29
  // bytes.
  auto handOver = [](const std::string& exe, const std::string& line) {
    std::string out = "QELH";
    for (const std::string* part : {&exe, &line}) {
      for (int i = 0; i < 4; ++i) out += static_cast<char>((part->size() >> (8 * i)) & 0xFF);
      out += *part;
    }
    return out;
  };
  Seed("handover", "document", handOver("show.exe", "show.zld ECPA|SA:Page 2"));
  Seed("handover", "not-a-document", handOver("show.exe", "\"./notes.txt\""));
  Seed("handover", "start-page-only", handOver("show.exe", "ECPA|SA:NEW_WINDOW,Page 3"));
  Seed("handover", "another-program", handOver("other.exe", "show.zld"));
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage returns 2 and a failure while writing returns 1, so a calling script can tell them
  // apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_fuzz_seeds <corpus folder>\n");
    return 2;
  }
  // The first exception stops the run, and seeds written before it stay on disk, so a corpus may
  // be incomplete after exit code 1.
  try {
    g_root = argv[1];
    DocumentSeeds();
    ObjectSeeds();
    PictureSeeds();
    ShapeSeeds();
    TextSeeds();
    GifSeeds();
    MetafileSeeds();
    SongListSeeds();
    HandOverSeeds();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
