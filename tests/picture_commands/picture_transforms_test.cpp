// The nine picture commands: each acts only with its exact count of comma parts, turning only on a
// picture stretched to its frame and scrolling only on one that is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "picture_commands_fixture.h"

namespace {

// What the commands can change of an object.
struct Snapshot {
  int type;
  RECT rect;
  int cxImage, cyImage, cxImage2, cyImage2, param1;
  double angle;
  int centreX, centreY, scrollX, scrollY;
  int fillFrame;
  COLORREF frameColour;

  // The values are matched to the fields by position, so this list must keep the order of the
  // declarations above. They are copies, so a snapshot keeps the old state while the script
  // changes the object.
  static Snapshot Of(const CPageObject& o) {
    return {o.m_nType,   o.m_rect,          o.m_cxImage,       o.m_cyImage,       o.m_cxImage2,
            o.m_cyImage2, o.m_nParam1,       o.m_dAngle,        o.m_nRotateCenterX, o.m_nRotateCenterY,
            o.m_nScrollX, o.m_nScrollY,      o.m_bFillFrame,    o.m_clrFrame};
  }
  // The rectangle is split into its sides, which compare as plain numbers. std::tie holds
  // references into this snapshot, so the tuple must not outlive it. A new field has to be added
  // here too, or a change to it goes unnoticed.
  auto Tied() const {
    return std::tie(type, rect.left, rect.top, rect.right, rect.bottom, cxImage, cyImage, cxImage2, cyImage2,
                    param1, angle, centreX, centreY, scrollX, scrollY, fillFrame, frameColour);
  }
  bool operator==(const Snapshot& other) const { return Tied() == other.Tied(); }
};

// GoogleTest prints through this when two snapshots differ, so a failure shows the fields by name
// rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  return out << "type " << s.type << " rect " << s.rect.left << "," << s.rect.top << "," << s.rect.right << ","
             << s.rect.bottom << " image " << s.cxImage << "x" << s.cyImage << " shown " << s.cxImage2 << "x"
             << s.cyImage2 << " param1 " << s.param1 << " angle " << s.angle << " centre " << s.centreX << ","
             << s.centreY << " scroll " << s.scrollX << "," << s.scrollY << " fill " << s.fillFrame << " colour "
             << s.frameColour;
}

// The object is the one looked at afterwards, which need not be the one the script names: the row
// that addresses "Nothing" watches "Pic".
struct Case {
  const char* script;
  const char* object;
  // Null: nothing of the object changes.
  std::function<void(const CPageObject&)> check;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.script; }

class PictureTransforms : public PictureCommandsTest, public testing::WithParamInterface<Case> {};

TEST_P(PictureTransforms, ActOnlyWithTheirPartsAndConditions) {
  const Case& c = GetParam();
  // For the rows that pass a name in place of numbers. p$ becomes the two parts 7 and 8, and
  // CBK_SelColor the three parts of a colour, so the parts are counted after the text has been
  // evaluated.
  m_dlg.m_evaluator.SetStringVariable("p$", "7,8");
  m_dlg.m_evaluator.SetStringVariable("CBK_SelColor", "10,20,30");
  const Snapshot before = Snapshot::Of(Object(c.object));
  // The object of the same name on the other page: a script that gives no page must leave it
  // alone.
  const Snapshot otherPage = Snapshot::Of(On("Two", c.object));
  Run(c.script);
  // A check tests just the fields it reads; without one the whole snapshot has to stay equal.
  if (c.check)
    c.check(Object(c.object));
  else
    EXPECT_EQ(Snapshot::Of(Object(c.object)), before);
  EXPECT_EQ(Snapshot::Of(On("Two", c.object)), otherPage);
  // A refused command is silent too: a wrong count of parts or an unknown name adds no message.
  EXPECT_TRUE(m_messages.Texts().empty());
}

void Centre(const CPageObject& o, int x, int y) {
  EXPECT_EQ(o.m_nRotateCenterX, x);
  EXPECT_EQ(o.m_nRotateCenterY, y);
}

void Size(const CPageObject& o, int width, int height) {
  EXPECT_EQ(o.m_rect.Width(), width);
  EXPECT_EQ(o.m_rect.Height(), height);
}

void Scroll(const CPageObject& o, int x, int y) {
  EXPECT_EQ(o.m_nScrollX, x);
  EXPECT_EQ(o.m_nScrollY, y);
}

// Out of range: the first transform takes the picture's centre and nothing else changes.
void Untransformed(const CPageObject& o) {
  // The frame before any command, 100 x 50. These rows can't use a null check, because the centre
  // may have been set and a full snapshot would then differ.
  EXPECT_EQ(o.m_rect, (RECT{10, 20, 110, 70}));
  EXPECT_EQ(o.m_nParam1, 0);
  EXPECT_EQ(o.m_dAngle, 0);
}

// The transformed picture's size: what is drawn.
void Shown(const CPageObject& o, int width, int height) {
  // Set once a transform has taken effect; it stays 0 in the out-of-range rows above.
  EXPECT_EQ(o.m_nParam1, 1);
  EXPECT_EQ(o.m_cxImage2, width);
  EXPECT_EQ(o.m_cyImage2, height);
}

// "Pic" is a 40 x 20 picture stretched to a 100 x 50 frame, "Plain" a 200 x 100 one that is not
// stretched. Rows with two or three commands show what carries over from one to the next. A scroll
// of 1e300 ends at -100, the low end, just as -1e300 ends at -50, while a plain 500 is held to 0.
// In the colour row 256, -1 and 300 keep the low bytes 00, FF and 2C; red is the lowest byte of a
// COLORREF, which gives 0x2CFF00.
const Case kCases[] = {
    {"SetImageOrigin(\"Pic\",\"5,6\")", "Pic", [](const CPageObject& o) { Centre(o, 5, 6); }},
    {"SetImageOrigin(\"Pic\",\"   5,6\")", "Pic", [](const CPageObject& o) { Centre(o, 5, 6); }},
    {"SetImageOrigin(\"Pic\",\"p$\")", "Pic", [](const CPageObject& o) { Centre(o, 7, 8); }},
    {"SetImageOrigin(\"Pic\",\"5\")", "Pic", nullptr},
    {"SetImageOrigin(\"Pic\",\"5,6,7\")", "Pic", nullptr},
    {"SetImageOrigin(\"Nothing\",\"5,6\")", "Pic", nullptr},
    {"ResizeImage(\"Pic\",\"50,30\")", "Pic",
     [](const CPageObject& o) {
       // Both numbers are taken as they are, without keeping the 2:1 shape of the picture, and the
       // frame follows the new size.
       Size(o, 50, 30);
       Shown(o, 50, 30);
     }},
    {"ResizeImage(\"Pic\",\"50\")", "Pic", nullptr},
    {"ResizeImage(\"Pic\",\"1e300,1e300\")", "Pic", Untransformed},
    {"RotateImageRel(\"Pic\",\"90\")", "Pic",
     [](const CPageObject& o) {
       // A quarter turn swaps the sides of the 40 x 20 picture, and the 100 x 50 frame shrinks to
       // the result.
       EXPECT_EQ(o.m_dAngle, 90);
       Shown(o, 20, 40);
       Size(o, 20, 40);
     }},
    {"RotateImageRel(\"Pic\",\"30\")\nRotateImageRel(\"Pic\",\"15.5\")", "Pic",
     [](const CPageObject& o) { EXPECT_DOUBLE_EQ(o.m_dAngle, 45.5); }},
    {"RotateImageRel(\"Pic\",\"90,1\")", "Pic", nullptr},
    {"RotateImageRel(\"Plain\",\"90\")", "Plain", nullptr},
    {"RotateImageTo(\"Pic\",\"30\")\nRotateImageTo(\"Pic\",\"180\")", "Pic",
     [](const CPageObject& o) {
       // The angle is absolute: 30 and then 180 gives 180, not 210. The size is worked out from
       // the 40 x 20 picture again, not from the larger box that the turn by 30 needed.
       EXPECT_EQ(o.m_dAngle, 180);
       Size(o, 40, 20);
     }},
    {"RotateImageTo(\"Plain\",\"45\")", "Plain", nullptr},
    {"RotateImageTo(\"Pic\",\"1e300\")", "Pic", Untransformed},
    {"ResizeImage(\"Pic\",\"50,30\")\nRotateImageTo(\"Pic\",\"90\")\nRestoreImage(\"Pic\")", "Pic",
     [](const CPageObject& o) {
       // Restoring drops both the resize and the turn. The frame ends at the picture's own size,
       // not at the 100 x 50 it had at first.
       EXPECT_EQ(o.m_dAngle, 0);
       Size(o, 40, 20);
     }},
    // The offset of the picture in its frame: 200 x 100 in 100 x 50 runs from -100, -50 to 0, 0.
    {"ScrollImageView(\"Plain\",\"-30,-10\")", "Plain", [](const CPageObject& o) { Scroll(o, -30, -10); }},
    {"ScrollImageView(\"Plain\",\"1e300,-1e300\")", "Plain", [](const CPageObject& o) { Scroll(o, -100, -50); }},
    {"ScrollImageView(\"Plain\",\"-500,500\")", "Plain", [](const CPageObject& o) { Scroll(o, -100, 0); }},
    {"ScrollImageView(\"Plain\",\"30\")", "Plain", nullptr},
    {"ScrollImageView(\"Pic\",\"5,5\")", "Pic", nullptr},
    {"ZoomImageView(\"Plain\",\"50\")", "Plain",
     [](const CPageObject& o) {
       // 50 is a percentage of the picture's 200 x 100, not of its frame.
       Shown(o, 100, 50);
       Size(o, 100, 50);
     }},
    {"ZoomImageView(\"Pic\",\"50\")", "Pic", [](const CPageObject& o) { Size(o, 20, 10); }},
    {"ZoomImageView(\"Plain\",\"0\")", "Plain", nullptr},
    {"ZoomImageView(\"Plain\",\"1e300\")", "Plain", nullptr},
    {"ZoomImageView(\"Plain\",\"50,50\")", "Plain", nullptr},
    {"UseImageBkgColor(\"Pic\",\"1\")", "Pic", [](const CPageObject& o) { EXPECT_EQ(o.m_bFillFrame, 1); }},
    {"UseImageBkgColor(\"Pic\",\"x=2\")", "Pic", [](const CPageObject& o) { EXPECT_EQ(o.m_bFillFrame, 1); }},
    {"UseImageBkgColor(\"Pic\",\"1\")\nUseImageBkgColor(\"Pic\",\"0\")", "Pic",
     [](const CPageObject& o) { EXPECT_EQ(o.m_bFillFrame, 0); }},
    {"UseImageBkgColor(\"Pic\",\"1,1\")", "Pic", nullptr},
    {"SetImageBkgColor(\"Pic\",\"1,2,3\")", "Pic", [](const CPageObject& o) { EXPECT_EQ(o.m_clrFrame, RGB(1, 2, 3)); }},
    // Each part's low byte.
    {"SetImageBkgColor(\"Pic\",\"256,-1,300\")", "Pic", [](const CPageObject& o) { EXPECT_EQ(o.m_clrFrame, 0x2CFF00u); }},
    {"SetImageBkgColor(\"Pic\",\" CBK_SelColor\")", "Pic",
     [](const CPageObject& o) { EXPECT_EQ(o.m_clrFrame, RGB(10, 20, 30)); }},
    {"SetImageBkgColor(\"Pic\",\"1,2\")", "Pic", nullptr},
};

// Each row becomes a test with a fixture of its own, so no row sees what another one changed.
INSTANTIATE_TEST_SUITE_P(Table, PictureTransforms, testing::ValuesIn(kCases));

TEST_F(PictureCommandsTest, TheNamedPagesPictureIsTransformed) {
  // The "Two::" prefix picks the page, so the same name on page One must keep its angle of 0.
  Run("SetImageBkgColor(\"Two::Pic\",\"1,2,3\")\nRotateImageTo(\"Two::Pic\",\"90\")");
  EXPECT_EQ(On("Two", "Pic").m_clrFrame, RGB(1, 2, 3));
  EXPECT_EQ(On("Two", "Pic").m_dAngle, 90);
  EXPECT_EQ(On("One", "Pic").m_dAngle, 0);
}

}  // namespace
