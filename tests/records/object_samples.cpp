/*
 * Builds sample objects for the record tests and checks what a read made of them. A test takes a
 * type from kAllTypes, has SampleObject fill a spec, writes and reads it at some version, and
 * hands the object, the same spec and the version to ExpectAsWritten. That function works out the
 * expected value of a member from the spec, the type and the version, including values that older
 * records have moved or replaced. Many expected numbers are written out there again, so a change
 * to a sample value has to be made in both functions.
 */
#include "object_samples.h"

#include <gtest/gtest.h>

#include "document/page_object_types.h"

// Runs from 1 to 30 without 8, 9 and 26, which makes 27 types. A type missing here is not covered
// by the test that loops over the list.
const std::vector<int> kAllTypes = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 27, 28, 29, 30};

namespace {

// Two lines that differ in opcode and arguments, so a swapped order or a lost second argument
// shows. Lines(10, "down") gives opcode 10 with "down", then opcode 11 with "down2" and "b".
std::vector<StoredScriptLine> Lines(int opcode, const std::string& text) {
  return {StoredCommand(opcode, 1, text), StoredCommand(opcode + 1, 2, text + "2", "b")};
}

void ExpectScript(const CScript& script, const std::vector<StoredScriptLine>& lines) {
  // Protects the indexing below. A failed ASSERT leaves this helper but not its caller, which goes
  // on with its other checks. An empty list of lines demands an empty script.
  ASSERT_EQ(script.m_pLines.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(script.m_pLines[i]->m_nOpcode, lines[i].opcode);
    EXPECT_EQ(script.m_pLines[i]->m_strArg1, lines[i].arg1);
    EXPECT_EQ(script.m_pLines[i]->m_strArg2, lines[i].arg2);
  }
}

void ExpectPicture(const CPicture& got, int cx, int cy, const TestObjectPicture& want) {
  // The sides are checked besides the bytes, since 3 x 2 and 2 x 3 need buffers of the same
  // length.
  EXPECT_EQ(cx, static_cast<int>(want.cx));
  EXPECT_EQ(cy, static_cast<int>(want.cy));
  EXPECT_EQ(got, want.bytes);
}

// Picture 3 of a video before version 23 is a one-byte mask: each pixel 255 minus its byte.
std::vector<uint8_t> ExpandedMask(const std::vector<uint8_t>& stored) {
  std::vector<uint8_t> out(stored.size());
  // The stored buffer has three bytes a pixel, but the mask uses one, so the first third is read
  // and the rest ignored. For 2 x 1 pixels, 6 bytes are stored and two count: 70 and 80 would give
  // 185 three times, then 175 three times.
  for (size_t i = 0; i < stored.size() / 3; ++i)
    out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = static_cast<uint8_t>(255 - stored[i]);
  return out;
}

}  // namespace

// An object of the type whose every stored field holds a value of its own, none of them a default.
TestObject SampleObject(int type) {
  TestObject o;
  o.type = type;
  o.actionTarget = "target " + std::to_string(type);
  o.actionOptions = "NEW_WINDOW,Page 2";
  o.action3 = "a3";
  o.action4 = "a4";
  o.action5 = "a5";
  o.action = 11;
  o.rect = {100 + type, 200, 300, 400 + type};
  o.name = "Object " + std::to_string(type);
  o.params = {11, 12, 13, 14, 15};
  o.hoverTarget = "hover";
  o.pressTarget = "press";
  o.hoverMode = 2;
  o.pressMode = 3;
  o.pressTarget2 = "press2";
  o.pressMode2 = 4;
  o.clickable = 1;
  o.options = {21, 22, 23};
  o.colours = {0x010203, 0x040506, 0x070809};
  // The four pictures differ in size, colour and stored form, so one that lands in the wrong
  // member is noticed.
  o.pictures[0] = TestObjectPicture::Solid(3, 2, 10, 20, 30, TestObjectPicture::kPlain);
  o.pictures[1] = TestObjectPicture::Solid(2, 2, 40, 50, 60, TestObjectPicture::kTaggedRaw);
  o.pictures[2] = TestObjectPicture::Solid(2, 1, 70, 80, 90, TestObjectPicture::kTaggedZlib);
  o.pictureOffsets = {-1, -2, 3, 4};
  o.picture4 = TestObjectPicture::Solid(1, 2, 5, 6, 7, TestObjectPicture::kTaggedStored);
  o.points = {{1, 2}, {3, 4}, {-5, 6}};
  o.pointsOrig = {{7, 8}, {9, 10}};
  o.cxPointsOrig = 31;
  o.cyPointsOrig = 32;
  o.hidden = 1;
  o.hiddenAtStart = 1;
  o.render = 0;
  o.extras = {41, 42, 43, 44, 45, 46};
  // 0.25 is exact in binary, so the check can ask for equality. It also differs from the default
  // of 0.5.
  o.opacity = 0.25;
  o.option4 = 47;
  o.colour4 = 0x0A0B0C;
  // A byte above 0x7F, which would not survive a conversion of the text to another encoding.
  o.content = "content \xE9";
  // 300 characters do not fit a one-byte length, so this string takes the longer length form of
  // the archive.
  o.members = {"m1", "m2", std::string(300, 'm')};
  o.font.height = -17;
  o.font.width = 5;
  o.font.escapement = 900;
  o.font.orientation = 450;
  o.font.weight = 700;
  // The single-byte font fields in LOGFONT order, from lfItalic to lfPitchAndFamily. The check
  // looks at the fourth (2), the seventh (5) and the last (0x31).
  o.font.bytes = {1, 1, 1, 2, 3, 4, 5, 0x31};
  o.font.faceName = "Times New Roman";
  o.metafile = TestMetafile{};
  // The first and last of the 24 header bytes are marked, so a header read at a shifted position
  // shows.
  o.metafile->header[0] = 0xD7;
  o.metafile->header[23] = 0x9A;
  o.metafile->bits = {1, 2, 3, 4, 5};
  o.scripts = {Lines(10, "down"), Lines(20, "click"), Lines(30, "third")};
  o.timerId = 17;
  o.gifBlock = {0x10, 0, 0, 0, 'G', 'I', 'F', '8', '9', 'a', 0, 0};
  o.hasTip = 1;
  o.tip = "a tip";
  o.script4 = Lines(40, "four");
  o.script5 = Lines(50, "five");
  o.script6 = Lines(60, "six");
  // The defaults of this flag and of the scroll bar, drag and percent flags below are 1, so 0 is
  // the value that proves they were read.
  o.stretch = 0;
  o.scrollX = -7;
  o.scrollY = 8;
  o.scrollBars = 0;
  o.dragScroll = 0;
  o.usePercent = 0;
  o.percent = 150;
  o.stretchOption = 9;  // any non-zero flag reads as 1
  o.fillFrame = 1;
  o.frameColour = 0x112233;
  o.center = 1;
  return o;
}

// Every member as the record of that version stores it, with the fix-ups of older versions.
void ExpectAsWritten(const CPageObject& o, const TestObject& s, int v) {
  const int t = s.type;
  // Videos before version 22 kept several values in other fields. Reading moves them, so this flag
  // turns up in many of the checks below.
  const bool oldVideo = v < 22 && t == OBJ_VIDEO;
  EXPECT_EQ(o.m_strActionTarget, s.actionTarget);
  EXPECT_EQ(o.m_strActionOptions, s.actionOptions);
  EXPECT_EQ(o.m_strAction3, s.action3);
  EXPECT_EQ(o.m_strAction4, s.action4);
  EXPECT_EQ(o.m_strAction5, s.action5);
  EXPECT_EQ(o.m_nAction, 11);
  EXPECT_EQ(o.m_nType, t);
  RECT rect = s.rect;
  // The two corrections add up for a line before version 25: top 200 becomes 204, right 300
  // becomes 296 and then 297. At version 25 just the second applies, and right becomes 301.
  if (t == OBJ_LINE && v < 25) rect = {rect.left + 4, rect.top + 4, rect.right - 4, rect.bottom - 4};
  if (t == OBJ_LINE && v < 26) rect = {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
  EXPECT_EQ(o.m_rect, rect);
  EXPECT_EQ(o.m_strName, s.name);
  // For an old video the stored 11 moves to m_nExtra4 and leaves 0 here. Parameters 2 and 4 are
  // copied to m_nExtra5 and m_nExtra6 but also keep their values.
  EXPECT_EQ(o.m_nParam1, oldVideo ? 0 : t == OBJ_INPUT && v < 28 ? 3 : 11);
  EXPECT_EQ(o.m_nParam2, 12);
  EXPECT_EQ(o.m_nParam3, 13);
  EXPECT_EQ(o.m_nParam4, 14);
  EXPECT_EQ(o.m_nParam5, 15);
  EXPECT_EQ(o.m_strHoverTarget, "hover");
  EXPECT_EQ(o.m_strPressTarget, "press");
  EXPECT_EQ(o.m_nHoverMode, 2);
  EXPECT_EQ(o.m_nPressMode, 3);
  EXPECT_EQ(o.m_strPressTarget2, v > 1 ? "press2" : "");
  EXPECT_EQ(o.m_nPressMode2, v > 1 ? 4 : 0);
  EXPECT_EQ(o.m_bClickable, 1);
  EXPECT_EQ(o.m_bLinked, 0);
  EXPECT_EQ(o.m_nOption1, 21);
  EXPECT_EQ(o.m_nOption2, 22);
  EXPECT_EQ(o.m_nOption3, t == OBJ_INPUT && v < 28 ? 0 : 23);
  EXPECT_EQ(o.m_clrColor1, 0x010203u);
  EXPECT_EQ(o.m_clrColor2, 0x040506u);
  COLORREF colour3 = 0x070809;
  // Text buttons before version 24 get fixed values for colours 3 and 4, whatever the record
  // holds. A COLORREF has blue in its high byte, so 0x800000 is a dark blue.
  if (t == OBJ_TEXT_BUTTON && v < 24) colour3 = 0x800000;
  if (t == OBJ_INPUT && v < 28) colour3 = 0;
  EXPECT_EQ(o.m_clrColor3, colour3);
  ExpectPicture(o.m_pImage, o.m_cxImage, o.m_cyImage, s.pictures[0]);
  ExpectPicture(o.m_pImage2, o.m_cxImage2, o.m_cyImage2, s.pictures[1]);
  TestObjectPicture mask = s.pictures[2];
  // The expanded mask is also what picture 4 is compared with below. Videos of versions 23 to 26
  // still copy picture 3 there, but without the expansion.
  if (t == OBJ_VIDEO && v < 23) mask.bytes = ExpandedMask(mask.bytes);
  ExpectPicture(o.m_pImage3, o.m_cxImage3, o.m_cyImage3, mask);
  EXPECT_EQ(o.m_nImage2X, -1);
  EXPECT_EQ(o.m_nImage2Y, -2);
  EXPECT_EQ(o.m_nImage3X, 3);
  EXPECT_EQ(o.m_nImage3Y, 4);
  // Picture 4 is read from version 21; older bitmaps and videos, and videos up to version 26,
  // save the mask into it instead.
  if ((v <= 20 && (t == OBJ_BITMAP || t == OBJ_VIDEO)) || (v < 27 && t == OBJ_VIDEO))
    ExpectPicture(o.m_pImage4, o.m_cxImage4, o.m_cyImage4, mask);
  else if (v > 20)
    ExpectPicture(o.m_pImage4, o.m_cxImage4, o.m_cyImage4, s.picture4);
  else
    EXPECT_TRUE(o.m_pImage4.empty());
  EXPECT_EQ(o.m_points, s.points);
  EXPECT_EQ(o.m_pointsOrig, v >= 22 ? s.pointsOrig : std::vector<POINT>{});
  EXPECT_EQ(o.m_cxPointsOrig, v >= 22 ? 31 : 0);
  EXPECT_EQ(o.m_cyPointsOrig, v >= 22 ? 32 : 0);
  EXPECT_EQ(o.m_bHidden, 1);
  EXPECT_EQ(o.m_bHiddenAtStart, 1);
  EXPECT_EQ(o.m_bRender, 0);
  EXPECT_EQ(o.m_nExtra1, 41);
  EXPECT_EQ(o.m_nExtra2, oldVideo ? 47 : 42);
  EXPECT_EQ(o.m_nExtra3, 43);
  EXPECT_EQ(o.m_nExtra4, oldVideo ? 11 : 44);
  EXPECT_EQ(o.m_nExtra5, oldVideo ? 12 : 45);
  EXPECT_EQ(o.m_nExtra6, oldVideo ? 14 : t == OBJ_LIST_VIEW && v < 25 ? 1 : 46);
  EXPECT_EQ(o.m_dOpacity, oldVideo ? 1.0 : 0.25);
  // 1 stands for a mask being present, as it is in the sample; the stored 47 counts for videos
  // from version 27.
  EXPECT_EQ(o.m_nOption4, t == OBJ_VIDEO && v < 27 ? 1 : 47);
  EXPECT_EQ(o.m_clrColor4, t == OBJ_TEXT_BUTTON && v < 24 ? 0xFFFFFFu : 0x0A0B0Cu);
  EXPECT_EQ(o.m_strContent, s.content);
  EXPECT_EQ(o.m_astrMembers, s.members);
  EXPECT_EQ(o.m_logFont.lfHeight, -17);
  EXPECT_EQ(o.m_logFont.lfWidth, 5);
  EXPECT_EQ(o.m_logFont.lfEscapement, 900);
  EXPECT_EQ(o.m_logFont.lfOrientation, 450);
  EXPECT_EQ(o.m_logFont.lfWeight, 700);
  EXPECT_EQ(o.m_logFont.lfCharSet, 2);
  EXPECT_EQ(o.m_logFont.lfQuality, 5);
  EXPECT_EQ(o.m_logFont.lfPitchAndFamily, 0x31);
  EXPECT_STREQ(o.m_logFont.lfFaceName, "Times New Roman");
  // Stops here if there is no metafile, since the next lines follow the pointer.
  ASSERT_TRUE(o.m_pMetaFile);
  EXPECT_EQ(o.m_pMetaFile->m_header[0], 0xD7);
  EXPECT_EQ(o.m_pMetaFile->m_header[23], 0x9A);
  EXPECT_EQ(o.m_pMetaFile->m_bits, s.metafile->bits);
  const bool scripts = v > 3;
  ExpectScript(o.m_scriptMouseDown, scripts ? s.scripts[0] : std::vector<StoredScriptLine>{});
  // The second stored script of an old video goes to m_scriptEvent4 and leaves the click script
  // empty. In versions 15 to 21 it also takes the place of the stored script4.
  ExpectScript(o.m_scriptClick, scripts && !oldVideo ? s.scripts[1] : std::vector<StoredScriptLine>{});
  ExpectScript(o.m_scriptEvent3, scripts ? s.scripts[2] : std::vector<StoredScriptLine>{});
  if (oldVideo)
    ExpectScript(o.m_scriptEvent4, scripts ? s.scripts[1] : std::vector<StoredScriptLine>{});
  else
    ExpectScript(o.m_scriptEvent4, v > 14 ? s.script4 : std::vector<StoredScriptLine>{});
  ExpectScript(o.m_scriptEvent5, v > 14 ? s.script5 : std::vector<StoredScriptLine>{});
  ExpectScript(o.m_scriptEvent6, v > 15 ? s.script6 : std::vector<StoredScriptLine>{});
  const bool gif = v > 6 && t == OBJ_ANIMATED_GIF;
  // The timer and the GIF block belong to animated GIFs from version 7. Other records leave the
  // timer at its default of 10.
  EXPECT_EQ(o.m_nTimerId, gif ? 17 : 10);
  EXPECT_EQ(o.m_gifBlock, gif ? s.gifBlock : std::vector<uint8_t>{});
  EXPECT_EQ(o.m_bTip, v > 11 ? 1 : 0);
  EXPECT_EQ(o.m_strTip, v > 11 ? "a tip" : "");
  // The view settings are stored from version 23; older records leave the constructor's defaults.
  const bool view = v > 22;
  EXPECT_EQ(o.m_bStretch, view ? 0 : 1);
  EXPECT_EQ(o.m_nScrollX, view ? -7 : 0);
  EXPECT_EQ(o.m_nScrollY, view ? 8 : 0);
  EXPECT_EQ(o.m_bScrollBars, view ? 0 : 1);
  // Input fields before version 28 get fixed values: drag scrolling is 0 even before version 23,
  // where the default would be 1, and m_bUsePercent is 1 even where the record stores 0.
  EXPECT_EQ(o.m_bDragScroll, view || (t == OBJ_INPUT && v < 28) ? 0 : 1);
  EXPECT_EQ(o.m_bUsePercent, view && !(t == OBJ_INPUT && v < 28) ? 0 : 1);
  EXPECT_EQ(o.m_nPercent, view ? 150 : 100);
  EXPECT_EQ(o.m_bStretchOption, view ? 1 : 0);
  EXPECT_EQ(o.m_bFillFrame, view ? 1 : 0);
  EXPECT_EQ(o.m_clrFrame, view ? 0x112233u : 0xC0C0C0u);
  EXPECT_EQ(o.m_bCenter, v > 23 ? 1 : 0);
  // The constructor sets 1, so a read has to clear it, whatever the version.
  EXPECT_EQ(o.m_bSizeSaved, 0);
}

