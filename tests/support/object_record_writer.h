// Writes object records the way the authoring tool stores them, for any document version. It
// follows the stored layout on its own and shares no code with the reader.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "tests/support/archive_writer.h"
#include "tests/support/script_record_writer.h"

// A picture of an object as stored: absent, plain, or one of the tagged forms.
struct TestObjectPicture {
  enum Form {
    kAbsent,
    kPlain,         // w, h, then the pixels
    kTaggedZlib,    // mode 0 with zlib data
    kTaggedStored,  // mode 0 with packed size 0: the raw bytes
    kTaggedJpeg,    // mode 1 with a JPEG file in bytes
    kTaggedJpegRaw, // mode 1 with size 0: raw pixels
    kTaggedRaw,     // mode 2
  };
  Form form = kAbsent;
  uint32_t cx = 0;
  uint32_t cy = 0;
  std::vector<uint8_t> bytes;  // the pixels (cx * cy * 3, rows top-down), or the JPEG file
  std::optional<uint32_t> declaredSize;  // replaces U (mode 0) or n (mode 1): bad input
  std::optional<uint32_t> mode;          // replaces the tagged mode: bad input

  static TestObjectPicture Solid(uint32_t cx, uint32_t cy, BYTE r, BYTE g, BYTE b, Form form);
};

struct TestLogFont {
  int32_t height = -13;
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 400;
  std::array<uint8_t, 8> bytes{};  // italic ... pitch and family
  std::string faceName = "Arial";
};

struct TestMetafile {
  std::array<uint8_t, 24> header{};
  std::vector<uint8_t> bits;
};

// Every stored field of an object record.
struct TestObject {
  std::string actionTarget, actionOptions, action3, action4, action5;
  uint32_t action = 0;
  int32_t type = 1;
  bool extended = true;  // a negative type word announces the real type (and the scripts)
  RECT rect{10, 20, 110, 70};
  std::string name;
  std::array<int32_t, 5> params{};
  std::string hoverTarget, pressTarget;
  uint32_t hoverMode = 0, pressMode = 0;
  std::string pressTarget2;  // version 2 and above
  uint32_t pressMode2 = 0;
  uint32_t clickable = 0;
  uint32_t linked = 0;
  // Pictures block, only when not linked.
  std::array<uint32_t, 3> options{};
  std::array<COLORREF, 3> colours{0xFFFFFF, 0, 0xFFFFFF};
  std::array<TestObjectPicture, 3> pictures;
  std::array<int32_t, 4> pictureOffsets{};
  TestObjectPicture picture4;  // version 21 and above; always in a tagged form
  // Points block.
  std::vector<POINT> points;
  std::vector<POINT> pointsOrig;  // version 22 and above, with the size below
  int32_t cxPointsOrig = 0, cyPointsOrig = 0;
  std::optional<uint32_t> declaredPointCount;  // replaces the count of points: bad input
  uint32_t hidden = 0, hiddenAtStart = 0, render = 1;
  std::array<int32_t, 6> extras{};
  double opacity = 0.5;
  uint32_t option4 = 0;
  COLORREF colour4 = 0;
  std::string content;
  std::vector<std::string> members;
  std::optional<uint32_t> declaredMemberCount;  // bad input
  TestLogFont font;
  std::optional<TestMetafile> metafile;
  std::array<std::vector<StoredScriptLine>, 3> scripts;  // extended records of version 4 and above
  uint32_t timerId = 10;                   // type 16, version 7 and above
  std::vector<uint8_t> gifBlock;           // type 16, version 7 and above
  std::optional<uint32_t> declaredGifSize;  // bad input
  uint32_t hasTip = 0;                     // version 12 and above
  std::string tip;
  std::vector<StoredScriptLine> script4, script5;  // version 15 and above
  std::vector<StoredScriptLine> script6;           // version 16 and above
  // Version 23 and above.
  uint8_t stretch = 1;
  int32_t scrollX = 0, scrollY = 0;
  uint8_t scrollBars = 1, dragScroll = 1, usePercent = 1;
  uint32_t percent = 100;
  uint8_t stretchOption = 0, fillFrame = 0;
  COLORREF frameColour = 0xC0C0C0;
  uint8_t center = 0;  // version 24 and above

  // An object of that type, name, place and content, every other field as above.
  static TestObject Named(int32_t type, const std::string& name, RECT rect, const std::string& content = "");
};

void WriteObjectRecord(CArchiveWriter& w, const TestObject& object, int version);
// The records of several objects, as a page stores them after its object count.
std::vector<uint8_t> WriteObjectRecords(const std::vector<TestObject>& objects, int version);
