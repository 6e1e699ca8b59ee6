// A page becoming the current page and being left: objects back in their start state, the timers
// killed and set, pictures kept beside the executable loaded and freed, the special objects'
// windows made, clipped and released, and the page manager's share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "platform/mci.h"
#include "platform_base/scratch.h"
#include "recording_page_host.h"
#include "page_objects.h"
#include "support/fake_object_windows.h"
#include "support/jpeg_writer.h"
#include "support/standalone_copy.h"
#include "support/wave_writer.h"

namespace {

// Fills pages with objects, activates them through CPage::Activate or
// CPageManager::ActivateCurrentPage, and compares what the objects, the recording host and g_log
// hold afterwards. Window makers are put into the shared ObjectWindows() table, and the fakes they
// return write into the same g_log as the makers, so one list shows making, calls and destruction
// in order. CloseObjectWindows plays the part of leaving the page. GIF objects carry a fake
// one-frame decoder, so their timer intervals follow from numbers chosen in the test.
class FakeGif : public CGifDecoderPart {
 public:
  explicit FakeGif(WORD delay) : m_delay(delay) {}
  BOOL LoadFromMemory(const BYTE*, size_t) override { return TRUE; }
  int GetFrameCount() const override { return 1; }
  // Only frame 0 exists; for another index info is left as it was and FALSE comes back.
  BOOL GetFrameInfo(int frame, GifFrameInfo* info) const override {
    if (frame != 0) return FALSE;
    info->delay = m_delay;
    return TRUE;
  }
  void SetUseOwnKey(BOOL) override {}
  void DrawFrame(CDC&, int, int, int, BOOL, COLORREF) override {}

 private:
  WORD m_delay;
};

// Makes a GIF object that activation would start: m_nOption2 is 1 and nothing hides it. The object
// owns the decoder. The returned reference lets a caller change one field before Activate runs, as
// the stopped and hidden cases do.
CPageObject& AddGif(CPage& page, const std::string& name, int timerId, int speed, WORD delay) {
  CPageObject& gif = AddObject(page, OBJ_ANIMATED_GIF, name);
  gif.m_nTimerId = timerId;
  gif.m_nExtra4 = speed;
  gif.m_nOption2 = 1;
  gif.m_pGifDecoder = std::make_unique<FakeGif>(delay);
  return gif;
}

// Empties the shared maker table on entry and again on exit, so makers set by one test cannot
// reach the next, however the test ends.
struct ScopedFactories {
  ScopedFactories() { ObjectWindows() = {}; }
  ~ScopedFactories() { ObjectWindows() = {}; }
};

// At file scope because the fakes keep its address, and some still live when their page is
// destroyed at the end of a test. Tests that use it clear it first.
WindowLog g_log;

// The line written holds only the settings under test: left 4, colour 7 and flags 1 and 0 read
// "made browser 4 7 10", the two flags running together.
std::unique_ptr<CBrowserPart> MakeBrowser(const BrowserSettings& settings, CPageDisplayHost&) {
  g_log.push_back("made browser " + std::to_string(settings.rect.left) + " " + std::to_string(settings.colour1) +
                  " " + std::to_string(settings.flags[0]) + std::to_string(settings.flags[3]));
  return std::make_unique<FakeBrowser>(&g_log, "browser");
}

std::unique_ptr<CFlashPart> MakeFlash(const RECT&, const std::string& movie, CPageDisplayHost&) {
  g_log.push_back("made flash " + movie);
  return std::make_unique<FakeFlash>(&g_log, "flash");
}

std::unique_ptr<CHostedProgramPart> MakeHost(CPageObject& object, CPageDisplayHost&) {
  g_log.push_back("made host " + object.m_strContent);
  return std::make_unique<FakeHostedProgram>(&g_log, "host");
}

std::unique_ptr<CPanoramaPart> MakePanorama(const PanoramaSettings& settings, CPageDisplayHost&) {
  g_log.push_back("made panorama " + settings.hotspot + " " + std::to_string(settings.hotspotX));
  return std::make_unique<FakePanorama>(&g_log, "panorama");
}

TEST(PageActivation, ObjectsStartHiddenOrShownAsStoredWithTheirStateCleared) {
  CPage page;
  CPageManager manager("");
  RecordingPageHost host;
  CPageObject& a = AddObject(page, OBJ_RECTANGLE, "a");
  CPageObject& b = AddObject(page, OBJ_TEXT, "b");
  // The live values are set against the stored ones: b is hidden now but shown at start, so
  // activation has to write m_bHidden from m_bHiddenAtStart in both directions.
  a.m_bHiddenAtStart = TRUE;
  a.m_nState = 2;
  b.m_bHidden = TRUE;
  b.m_nState = 1;
  // State left from an earlier visit; if kept, the page would still take this object for the one
  // hovered or pressed.
  page.m_pHoverObject = page.m_pMouseDownObject = page.m_pPressedParagraph = &a;
  page.m_bMouseDown = TRUE;
  page.Activate(&host, &manager);
  EXPECT_TRUE(a.m_bHidden);
  EXPECT_FALSE(b.m_bHidden);
  EXPECT_EQ(0, a.m_nState);
  EXPECT_EQ(0, b.m_nState);
  EXPECT_EQ(nullptr, page.m_pHoverObject);
  EXPECT_EQ(nullptr, page.m_pMouseDownObject);
  EXPECT_EQ(nullptr, page.m_pPressedParagraph);
  EXPECT_FALSE(page.m_bMouseDown);
}

// Kills are compared as a list, so their order counts; the timers set are compared as a map from
// id to interval. The host drops an id from that map on a kill, so a timer set before its kill
// would be missing at the end.
TEST(PageActivation, TimersAreKilledThenSetForGifsAndEffects) {
  CPage page;
  CPageManager manager("");
  RecordingPageHost host;
  AddGif(page, "gif", 12, 50, 10);
  AddGif(page, "slow", 13, 200, 7);
  // This GIF and the hidden one have their timers killed but not set again.
  AddGif(page, "stopped", 14, 50, 10).m_nOption2 = 0;
  AddGif(page, "hidden", 15, 50, 10).m_bHiddenAtStart = TRUE;
  // Id 105 turns up neither among the kills nor among the timers, although this GIF is otherwise
  // set up like the first.
  AddGif(page, "start script id", 105, 50, 10);
  CPageObject& effect = AddObject(page, OBJ_EFFECT, "effect");
  effect.m_nParam2 = 40;
  CPageObject& own = AddObject(page, OBJ_OWN_TIMER, "own");
  // m_nParam4 is the id that gets killed, 300; the 70 leads to no timer at activation.
  own.m_nParam4 = 300;
  own.m_nParam2 = 70;
  page.Activate(&host, &manager);
  // Object timers of this page first, then the paragraph and video timers.
  const std::vector<uintptr_t> kills = {12, 13, 14, 15, 300, kEffectTimer, kParagraphRepeatTimer, kVideoTimeTimer};
  EXPECT_EQ(kills, host.kills);
  // (int)(speed x 0.01 x delay x 10) ms; own-timer objects get theirs only when shown.
  const std::map<uintptr_t, UINT> timers = {{12, 50}, {13, 140}, {kEffectTimer, 40}};
  // For id 12, 50 x 0.01 x 10 x 10 gives 50 ms; for id 13, 200 x 0.01 x 7 x 10 gives 140 ms. The
  // effect takes its 40 straight from m_nParam2.
  EXPECT_EQ(timers, host.timers);
}

TEST(PageActivation, PicturesBesideTheExecutableAreLoadedWhateverTheirCaseAndFreedOnLeaving) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "images");
  CJpegSpec spec;
  spec.m_nWidth = 24;
  spec.m_nHeight = 16;
  const std::vector<uint8_t> jpeg = EncodeJpeg(spec);
  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // the page looks for it.
  std::ofstream(folder / "images/Photo.JPG", std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  CPage page;
  page.m_strProgramDir = folder.Path();
  CPageManager manager("");
  RecordingPageHost host;
  CPageObject& photo = AddObject(page, OBJ_BITMAP, "photo", {5, 6, 100, 100});
  // With m_nParam2 at 1 the content is looked up in the images folder under m_strProgramDir.
  // m_nParam1 starts at 1 to show that activation resets it to 0.
  photo.m_nParam2 = 1;
  photo.m_nParam1 = 1;
  photo.m_strContent = "photo.jpg";
  CPageObject& missing = AddObject(page, OBJ_BITMAP, "missing", {5, 6, 100, 100});
  missing.m_nParam2 = 1;
  missing.m_strContent = "none.jpg";
  // The second round shows that a picture freed on leaving is read again on return.
  for (int visit = 0; visit < 2; ++visit) {
    page.Activate(&host, &manager);
    // The top-left corner stays and the size comes from the picture: 5 + 24 = 29 and 6 + 16 = 22.
    EXPECT_EQ((RECT{5, 6, 29, 22}), photo.m_rect);
    EXPECT_EQ(24, photo.m_cxImage);
    EXPECT_EQ(size_t(24 * 16 * 3), photo.m_pImage.size());
    EXPECT_EQ(0, photo.m_nParam1);
    // A file that is not found leaves no pixels, and the object keeps its stored rectangle.
    EXPECT_TRUE(missing.m_pImage.empty());
    EXPECT_EQ((RECT{5, 6, 100, 100}), missing.m_rect);
    page.CloseObjectWindows();
    EXPECT_TRUE(photo.m_pImage.empty());
    EXPECT_EQ(0, photo.m_cxImage);
  }
}

TEST(PageActivation, WindowsOfTheSpecialObjectsAreMadeClippedAndReleased) {
  ScopedFactories factories;
  ObjectWindows().browser = MakeBrowser;
  ObjectWindows().flash = MakeFlash;
  ObjectWindows().hostedProgram = MakeHost;
  g_log.clear();
  CPage page;
  CPageManager manager("");
  RecordingPageHost host;
  CPageObject& browser = AddObject(page, OBJ_BROWSER, "browser", {0, 0, 100, 100});
  browser.m_strContent = "page.htm";
  browser.m_clrColor2 = 7;
  browser.m_nOption1 = 3;
  // The draw offset moves the window: left 0 + 4 gives the 4 in the first log line.
  browser.m_nDrawDx = 4;
  CPageObject& flash = AddObject(page, OBJ_FLASH, "flash", {50, 50, 150, 150});
  flash.m_strContent = "movie.swf";
  flash.m_nParam1 = 1;
  flash.m_clrColor1 = RGB(1, 2, 3);
  flash.m_nOption1 = 1;
  CPageObject& host1 = AddObject(page, OBJ_HOSTED_PROGRAM, "keeps running");
  host1.m_strContent = "a.exe";
  CPageObject& host2 = AddObject(page, OBJ_HOSTED_PROGRAM, "closes");
  host2.m_strContent = "b.exe";
  // Makes this program end when the page is left; the other one, with the default, is only hidden.
  host2.m_nExtra4 = 1;
  CPageObject& hidden = AddObject(page, OBJ_BROWSER, "hidden");
  hidden.m_bHiddenAtStart = TRUE;
  page.Activate(&host, &manager);
  const WindowLog made = {"made browser 4 7 10", "browser navigate expanded page.htm", "browser show",
                          "browser clip", "made flash expanded movie.swf", "flash show",
                          "flash load 0 expanded movie.swf", "flash settings", "flash playing 1", "flash clip",
                          "made host a.exe", "host clip", "made host b.exe", "host clip"};
  // Windows are made in object order. The browser's one clip call comes before the Flash window is
  // made, so the cut has to come from the objects' rectangles and not from windows that already
  // exist.
  EXPECT_EQ(made, g_log);
  EXPECT_EQ(int(RGB(1, 2, 3)), static_cast<FakeFlash&>(*flash.m_pFlash).m_settings.background);
  // The browser is cut where the program windows and the Flash window lie above it.
  const CRgn& clip = static_cast<FakeBrowser&>(*browser.m_pBrowser).m_clip;
  // The two program objects have AddObject's default rectangle 10, 10, 50, 50 and the Flash object
  // starts at 50, 50. So 20, 20 and 60, 60 fall into holes, while 5, 5 and 99, 20 stay visible.
  EXPECT_TRUE(clip.PtInRegion(5, 5));
  EXPECT_FALSE(clip.PtInRegion(20, 20));
  EXPECT_FALSE(clip.PtInRegion(60, 60));
  EXPECT_TRUE(clip.PtInRegion(99, 20));
  EXPECT_FALSE(hidden.m_pBrowser);
  g_log.clear();
  page.CloseObjectWindows();
  // Each window is hidden first, and Flash is also stopped. A bare name is written as a fake is
  // destroyed: the first host is hidden and kept, the second is terminated and destroyed.
  EXPECT_EQ((WindowLog{"browser hide", "browser", "flash hide", "flash playing 0", "flash", "host hide",
                       "host hide", "host terminate", "host"}),
            g_log);
  EXPECT_TRUE(host1.m_pAppHost);
  EXPECT_FALSE(host2.m_pAppHost);
  EXPECT_FALSE(browser.m_pBrowser);
}

TEST(PageActivation, MciObjectsPlayFromTheStartUnlessWaitingAndCloseWhenThePageIsLeft) {
  CTestFolder folder;
  const std::string file = folder.File("tone.wav");
  WriteTestFile(file, WriteTestWave(2000));
  CPage page;
  CPageManager manager("");
  RecordingPageHost host;
  CPageObject& starts = AddObject(page, OBJ_MCI, "PageTone");
  starts.m_strContent = file;
  CPageObject& waits = AddObject(page, OBJ_MCI, "PageWaits");
  waits.m_strContent = file;
  waits.m_nParam1 = 1;
  // The status command fails for an alias that is not open, so its result tells whether the device
  // exists.
  const auto deviceExists = [](const std::string& alias) {
    std::string mode;
    return mciSendString("status " + alias + " mode", &mode) == 0;
  };
  page.Activate(&host, &manager);
  // m_nParam2 goes to 1 with the opened device and back to 0 on leaving. The device's alias is the
  // object's name.
  EXPECT_EQ(1, starts.m_nParam2);
  EXPECT_TRUE(deviceExists("PageTone"));
  EXPECT_EQ(0, waits.m_nParam2);
  EXPECT_FALSE(deviceExists("PageWaits"));
  waits.MciObjectCommand(nullptr, "open");  // a script opened it meanwhile
  // Has to close both devices, including the one that activation did not open.
  page.CloseObjectWindows();
  EXPECT_EQ(0, starts.m_nParam2);
  EXPECT_FALSE(deviceExists("PageTone"));
  EXPECT_EQ(0, waits.m_nParam2);
  EXPECT_FALSE(deviceExists("PageWaits"));
}

TEST(PageActivation, ThePageManagerPositionsTheMastersOnceAndPublishesThePage) {
  ScopedFactories factories;
  ObjectWindows().hostedProgram = MakeHost;
  ObjectWindows().panorama = MakePanorama;
  g_log.clear();
  CPageManager manager("");
  manager.m_pPages.push_back(std::make_unique<CPage>());
  // Only points to the page; m_pPages owns it.
  manager.m_pCurrentPage = manager.m_pPages.back().get();
  manager.m_pCurrentPage->m_strName = "Intro";
  // The layer's program is started before the current page's objects get their windows.
  AddObject(*manager.m_pMasterLayer, OBJ_HOSTED_PROGRAM, "layer host").m_strContent = "tool.exe";
  CPageObject& pano = AddObject(*manager.m_pCurrentPage, OBJ_PANORAMA, "pano");
  pano.m_strHoverTarget = "spot";
  pano.m_nExtra3 = 9;
  pano.m_strContent = "view.jpg";
  pano.m_nParam1 = 2;
  pano.m_nParam2 = 3;
  RecordingPageHost host;
  manager.ActivateCurrentPage(&host);
  EXPECT_EQ((WindowLog{"made host tool.exe", "made panorama spot 9", "panorama picture expanded view.jpg 2 3"}),
            g_log);
  EXPECT_EQ((std::vector<std::string>{"focus", "page variables Intro"}), host.calls);
  // Later activations make a new panorama and leave the masters alone.
  g_log.clear();
  manager.ActivateCurrentPage(&host);
  // The bare name comes first: the old panorama is destroyed before the new one is made.
  EXPECT_EQ((WindowLog{"panorama", "made panorama spot 9", "panorama picture expanded view.jpg 2 3"}), g_log);
  // Without a main window nothing is published.
  host.calls.clear();
  manager.ActivateCurrentPage(nullptr);
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
