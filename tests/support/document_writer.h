// The test document writer: writes every record that the player reads, the way the authoring tool
// stores it, for any document version. It follows the stored layouts on its own and shares no code
// with the readers, so that a reader's mistake cannot hide behind the same mistake here.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "support/archive_writer.h"
#include "tests/support/script_record_writer.h"

// A picture as stored: plain pixels, or one of the packed forms of page backgrounds.
struct TestPicture {
  enum Form { kPlain, kPackedRaw, kPackedZlib, kPackedJpeg };
  Form form = kPlain;
  uint32_t cx = 0;
  uint32_t cy = 0;
  std::vector<uint8_t> bytes;  // cx * cy * 3 RGB bytes, rows top-down; a JPEG file for kPackedJpeg
  std::optional<uint32_t> declaredSize;  // replaces the packed size field (bad input)

  static TestPicture Solid(uint32_t cx, uint32_t cy, COLORREF colour, Form form = kPlain);
};

// A data block: u32 size, then (size non-zero) u32 packed size and the raw or zlib bytes.
struct TestDataBlock {
  std::vector<uint8_t> bytes;
  bool packed = false;
  std::optional<uint32_t> declaredSize;  // replaces the unpacked size field (bad input)
  std::optional<std::vector<uint8_t>> zlibData;  // stored as the packed bytes, in place of bytes packed
};

struct TestPage {
  std::string name = "Page 1";
  uint32_t cursor = 0;
  bool hasBackground = false;
  bool firstPageBackground = false;
  TestPicture background;
  COLORREF colour = 0xFFFFFF;
  bool tile = false;
  // Object records are written by their own writer; the page stores the count and the bytes.
  uint32_t objectCount = 0;
  std::vector<uint8_t> objectRecords;
  std::string transitionPlugin;
  bool masterBackground = false;
  uint32_t transition = 0;
  uint32_t transitionDuration = 500;
  std::vector<StoredScriptLine> openScript;
  std::vector<StoredScriptLine> closeScript;
  uint32_t cxTransitionMask = 0;
  uint32_t cyTransitionMask = 0;
  TestDataBlock transitionMask;
  uint32_t transitionOption = 1;
  bool transitionInvert = false;
};

struct TestEmbeddedItem {
  uint32_t type = 10;
  std::vector<uint8_t> data;
  std::string name;
  bool packed = false;                   // version 11 and above: zlib instead of raw bytes
  std::optional<uint32_t> declaredSize;  // replaces the size field (bad input)
  std::optional<std::vector<uint8_t>> zlibData;  // stored as the packed bytes, in place of data packed
};

struct TestPageManager {
  std::vector<TestPage> pages;
  std::optional<uint32_t> declaredPageCount;  // replaces the page count (bad input)
  std::vector<POINT> shapePolygon;
  TestPage masterPage;
  TestPage masterLayer;
  bool hasShapeMask = false;
  uint32_t cxShapeMask = 0;
  uint32_t cyShapeMask = 0;
  std::vector<uint8_t> shapeMask;
  std::vector<TestEmbeddedItem> embedded;
};

struct TestBackdrop {
  bool jpeg = false;                     // a JPEG file in bytes, else raw RGB of the backdrop size
  std::vector<uint8_t> bytes;
  std::optional<uint32_t> declaredSize;  // replaces the size field n (bad input)
};

// The top-level record with every field that the player keeps.
struct TestDocument {
  int version = 29;
  uint32_t dragWindow = 1;
  uint32_t backdropPictureMode = 0;
  uint32_t backdrop = 0;
  COLORREF backdropColour = 0;
  uint32_t cxBackdropPicture = 0;
  uint32_t cyBackdropPicture = 0;
  uint32_t alwaysOnTopFirst = 0;  // field 7
  uint32_t backdropFullScreen = 0;
  uint32_t kiosk = 0;
  std::optional<TestBackdrop> backdropPicture;
  std::string title = "Untitled";
  uint32_t caption = 1;
  uint32_t border = 0;
  uint32_t shaped = 0;
  TestPageManager pageManager;
  uint32_t cxPage = 640;
  uint32_t cyPage = 480;
  uint32_t paletteAlternate = 0;
  std::string altDocument;
  std::string altPage;
  uint32_t alwaysOnTop = 0;  // field 29
  uint32_t rememberPosition = 0;
  std::string profileSection;
  uint32_t noPalette = 1;
  uint32_t noBackground = 0;
  uint32_t changeDisplayMode = 0;
  uint32_t displayMode = 0;
  uint32_t priority = 1;
  uint32_t minimizeBox = 1;
  uint32_t flashQuiet = 0;

  // One page of the given colour and the given window size.
  static TestDocument Simple(const std::string& title, uint32_t cx, uint32_t cy, COLORREF colour);
};

// The magic string of a version: "Qelstudio" and the decimal number.
std::string TestMagic(int version);

// Record writers, each for doc.version (or the version given).
void WritePictureRecord(CArchiveWriter& w, const TestPicture& picture);
void WriteDataBlock(CArchiveWriter& w, const TestDataBlock& block);
void WritePageRecord(CArchiveWriter& w, const TestPage& page, int version);
void WriteEmbeddedStore(CArchiveWriter& w, const std::vector<TestEmbeddedItem>& items, int version);
void WritePageManagerRecord(CArchiveWriter& w, const TestPageManager& pm, int version);
void WriteTopLevelRecord(CArchiveWriter& w, const TestDocument& doc);

// A whole ZLD document: the magic, the container flag 0 (version 13 and above) and the record.
std::vector<uint8_t> WritePlainDocument(const TestDocument& doc);

enum class TestContainerForm { kPlain, kPackedZlib, kPackedRaw };
// The document in the given container; the packed forms hold the plain document inside.
std::vector<uint8_t> WriteDocument(const TestDocument& doc, TestContainerForm form);

// A packed container around any inner bytes, every field settable for bad input: the magic of
// outerVersion, flag 1, U, then (U non-zero) Z and the data.
struct TestPackedContainer {
  int outerVersion = 29;
  std::vector<uint8_t> inner;
  bool zlib = true;
  std::optional<uint32_t> declaredU;
  std::optional<uint32_t> declaredZ;
  std::optional<std::vector<uint8_t>> zlibData;  // stored as the packed bytes, in place of inner packed
};
std::vector<uint8_t> WritePackedContainer(const TestPackedContainer& c);

std::vector<uint8_t> ZlibCompress(const std::vector<uint8_t>& data);
// zlib data of count zero bytes, made without holding them (a few hundred KB for a gigabyte).
std::vector<uint8_t> ZlibZeros(uint64_t count);
