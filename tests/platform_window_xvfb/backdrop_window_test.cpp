// The backdrop on a real X server: the colour and the picture tiled, stretched or once, around the
// player's window, over the screen or the work area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <vector>

#include "objects/backdrop_dlg.h"
#include "platform/message_loop.h"
#include "platform/popup_window.h"
#include "platform/window.h"
#include "platform/window_qt.h"
#include "support/window_exposure.h"
#include "x_client.h"
#include "xvfb_environment.h"

namespace {

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kNavy = 0x000080, kWhite = 0xFFFFFF;

// A white window where the player's window would be.
class WhiteWindow : public CWnd {
 public:
  void OnPaint() override { WindowPaintBuffer(*this).fill(Qt::white); }
};

void Settle() {
  for (int i = 0; i < 3; ++i) {
    RunOnTestDisplay({"xdotool", "getmouselocation"});
    for (int j = 0; j < 20; ++j) PumpWaitingMessages();
  }
}

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
QRgb At(const QImage& screen, int x, int y) { return screen.pixel(x, y) & 0xFFFFFF; }

// 100 x 100: the left half red with a green top-left corner of 10 x 10, the right half green.
std::vector<BYTE> Picture() {
  std::vector<BYTE> pixels(100 * 100 * 3);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bool red = x < 50 && !(x < 10 && y < 10);
      BYTE* p = &pixels[(y * 100 + x) * 3];
      p[0] = red ? 255 : 0;
      p[1] = red ? 0 : 255;
    }
  return pixels;
}

class Backdrop : public testing::Test {
 protected:
  void SetUp() override {
    m_backdrop.m_bFullScreen = TRUE;
    m_backdrop.m_clrBack = RGB(0, 0, 128);
    std::vector<BYTE> picture = Picture();
    m_backdrop.SetPicture(picture.data(), 100, 100);
    ASSERT_TRUE(m_backdrop.Create());
    ShowAndWaitForExposure(m_backdrop);
    ASSERT_TRUE(m_window.Create(nullptr, RECT{300, 300, 500, 400}));
    m_window.ModifyStyle(WS_CAPTION, 0);
    ShowAndWaitForExposure(m_window);
  }
  QImage ShowMode(int mode) {
    m_backdrop.m_nPictureMode = mode;
    m_backdrop.Invalidate();
    m_backdrop.UpdateWindow();
    Settle();
    return Screen();
  }

  CBackdropDlg m_backdrop;
  WhiteWindow m_window;
};

TEST_F(Backdrop, TilesStretchesOrDrawsOnceAroundTheWindow) {
  RECT r;
  m_backdrop.GetWindowRect(&r);
  EXPECT_EQ(r, (RECT{0, 0, 1024, 768}));

  QImage tiled = ShowMode(1);
  int copies = 0;
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 11; ++column) {
      const int x = column * 100, y = row * 100;
      if (x < 500 && x + 100 > 300 && y < 400 && y + 100 > 300) continue;  // under the window
      // The eleventh column shows its left quarter only.
      copies += At(tiled, x + 2, y + 2) == kGreen && At(tiled, x + 20, y + 2) == kRed &&
                (x + 60 >= 1024 || At(tiled, x + 60, y + 20) == kGreen);
    }
  EXPECT_EQ(copies, 11 * 8 - 2);
  EXPECT_EQ(At(tiled, 400, 350), kWhite);  // the window stays above

  QImage stretched = ShowMode(2);
  EXPECT_EQ(At(stretched, 200, 600), kRed);
  EXPECT_EQ(At(stretched, 800, 600), kGreen);
  EXPECT_EQ(At(stretched, 50, 40), kGreen);  // the corner, ten times larger
  EXPECT_EQ(At(stretched, 120, 100), kRed);

  QImage once = ShowMode(0);
  EXPECT_EQ(At(once, 5, 5), kGreen);
  EXPECT_EQ(At(once, 30, 50), kRed);
  EXPECT_EQ(At(once, 150, 50), kNavy);
  EXPECT_EQ(At(once, 1000, 700), kNavy);
}

TEST_F(Backdrop, FollowsTheWorkArea) {
  m_backdrop.m_bFullScreen = FALSE;
  m_backdrop.FitToScreen();
  RECT r;
  m_backdrop.GetWindowRect(&r);
  EXPECT_EQ(r, GetWorkArea());
  // A desktop that keeps a panel at the bottom names a smaller work area.
  ASSERT_EQ(0, RunOnTestDisplay({"xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                                 "0, 0, 1024, 700"}));
  for (int i = 0; i < 200 && GetWorkArea().bottom != 700; ++i) Settle();
  ASSERT_EQ(GetWorkArea(), (RECT{0, 0, 1024, 700}));
  Settle();
  m_backdrop.GetWindowRect(&r);
  EXPECT_EQ(r, (RECT{0, 0, 1024, 700}));
  RunOnTestDisplay({"xprop", "-root", "-remove", "_NET_WORKAREA"});
}

TEST_F(Backdrop, GoesBackWhenMovedAwayAndOwnsTheProjectWindow) {
  m_backdrop.m_bFullScreen = FALSE;
  m_backdrop.FitToScreen();
  const unsigned long id = WindowWidget(m_backdrop)->windowHandle()->winId();
  // Another program moves it: it takes the work area again.
  ASSERT_EQ(0, RunOnTestDisplay({"xdotool", "windowmove", std::to_string(id), "200", "150"}));
  RECT r{};
  for (int i = 0; i < 200 && r != GetWorkArea(); ++i) {
    Settle();
    m_backdrop.GetWindowRect(&r);
  }
  EXPECT_EQ(r, GetWorkArea());

  // The owner is named to the window manager when the window shows, as the player's window does
  // after the document with the backdrop has been read.
  XClient x;
  ASSERT_TRUE(x.IsConnected());
  const unsigned long window = WindowWidget(m_window)->windowHandle()->winId();
  for (const CWnd* owner : {static_cast<const CWnd*>(&m_backdrop), static_cast<const CWnd*>(nullptr)}) {
    m_window.ShowWindow(SW_HIDE);
    m_window.SetOwner(owner);
    ShowAndWaitForExposure(m_window);
    Settle();
    EXPECT_EQ(x.Property(window, "WM_TRANSIENT_FOR"), owner ? std::vector<unsigned long>{id} : std::vector<unsigned long>{});
  }
}

TEST_F(Backdrop, ActivatedWhileMinimisedItCoversTheScreenAgain) {
  m_backdrop.ShowWindow(SW_MINIMIZE);
  for (int i = 0; i < 100 && !m_backdrop.IsIconic(); ++i) Settle();
  ASSERT_TRUE(m_backdrop.IsIconic());
  m_backdrop.SendMessage(WM_ACTIVATE, WA_INACTIVE);
  EXPECT_TRUE(m_backdrop.IsIconic());
  m_backdrop.SendMessage(WM_ACTIVATE, WA_CLICKACTIVE);
  EXPECT_FALSE(m_backdrop.IsIconic());
  EXPECT_TRUE(m_backdrop.IsWindowVisible());
}

}  // namespace
