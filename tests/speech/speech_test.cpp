// Speech through espeak-ng into a recorder in place of the sound output.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "player/file_exists.h"
#include "player/player_dlg.h"
#include "player/tts_engine.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace {

// What the engine sent to its audio destination, with the samples still waiting to be played.
struct Recording {
  std::vector<int16_t> queued;
  int texts = 0;
  int resets = 0;
  bool paused = false;
};
// Global because the recorder is handed over to the speech code, where a test cannot reach it.
Recording g_recording;

class Recorder : public CSpeechAudio {
 public:
  void Queue(std::vector<int16_t> samples) override {
    ++g_recording.texts;
    g_recording.queued.insert(g_recording.queued.end(), samples.begin(), samples.end());
  }
  void Pause() override { g_recording.paused = true; }
  void Resume() override { g_recording.paused = false; }
  // Drops the waiting samples but keeps the count of texts, so a test can still tell how often
  // something was spoken.
  void Reset() override {
    ++g_recording.resets;
    g_recording.queued.clear();
  }
};

const char kNoEngine[] = "You don't have Text-to-Speech engine Installed.\nThe TTS features will be disabled.";

class Speech : public ::testing::Test {
 protected:
  void SetUp() override {
    g_recording = Recording{};
    // Must be in place before a test calls InitTts, so that the samples go to the recorder and not
    // to the sound output.
    SetSpeechAudioFactory([]() -> std::unique_ptr<CSpeechAudio> { return std::make_unique<Recorder>(); });
  }
  void TearDown() override { SetSpeechAudioFactory(nullptr); }

  // Empties the queue first, so the result is the sample count of this text alone. At a fixed
  // sample rate it measures how long the speech lasts.
  size_t Spoken(const std::string& text) {
    g_recording.queued.clear();
    m_dlg.SpeakText(text);
    return g_recording.queued.size();
  }

  CMessageLogCapture m_log;
  CPlayerDlg m_dlg;
};

// Widens each sample to int before taking the absolute value, since 32768, the magnitude of the
// lowest sample, does not fit 16 bits.
int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST_F(Speech, StartsOnceAndSpeaksText) {
  m_dlg.InitTts();
  // Fatal, because the lines below go through this pointer.
  ASSERT_TRUE(g_pTtsCentral);
  EXPECT_EQ(g_pTtsAttributes, g_pTtsCentral.get());
  EXPECT_TRUE(m_dlg.m_bTtsEnabled);
  EXPECT_TRUE(m_dlg.IsTtsEngineInstalled());
  EXPECT_EQ(g_nTtsSpeed, 175u);  // espeak-ng's words per minute
  EXPECT_GE(g_nTtsPitch, 47);
  EXPECT_LE(g_nTtsPitch, 200);

  CTtsEngine* first = g_pTtsCentral.get();
  m_dlg.InitTts();  // nothing the second time
  EXPECT_EQ(g_pTtsCentral.get(), first);
  EXPECT_TRUE(m_log.Texts().empty());

  m_dlg.SpeakText("Hello world");
  ASSERT_EQ(g_recording.texts, 1);
  // Length and peak together rule out output that is too short or nearly silent; the exact samples
  // depend on the voice.
  EXPECT_GT(g_recording.queued.size(), size_t(kSpeechSampleRate) / 4);
  EXPECT_GT(Peak(g_recording.queued), 1000);

  g_pTtsCentral->AudioReset();  // stops and drops what waits
  EXPECT_TRUE(g_recording.queued.empty());
  EXPECT_EQ(g_recording.resets, 1);
  g_pTtsCentral->AudioPause();
  EXPECT_TRUE(g_recording.paused);
  g_pTtsCentral->AudioResume();
  EXPECT_FALSE(g_recording.paused);
}

TEST_F(Speech, SpeedAndBufferLimit) {
  m_dlg.InitTts();
  ASSERT_TRUE(g_pTtsCentral);
  const std::string sentence = "The quick brown fox jumps over the lazy dog.";
  ASSERT_TRUE(g_pTtsAttributes->SpeedSet(150));
  size_t slow = Spoken(sentence);
  ASSERT_TRUE(g_pTtsAttributes->SpeedSet(300));
  size_t fast = Spoken(sentence);
  EXPECT_GT(fast, 0u);
  // Fast speech must take less than two thirds of the slow time, written without fractions: 90000
  // slow samples allow fewer than 60000. Double speed would ideally halve it, and the margin
  // allows for parts that do not shrink evenly.
  EXPECT_LT(fast * 3, slow * 2);

  // 31999 characters and the closing zero fill a buffer of 32000 exactly. One more character and
  // nothing at all is spoken, not even a shortened text.
  EXPECT_GT(Spoken(std::string(31999, 'a')), 0u);
  EXPECT_EQ(Spoken(std::string(32000, 'a')), 0u);  // does not fit the buffer with its zero
}

TEST_F(Speech, PitchMapsOntoTheEngineRange) {
  m_dlg.InitTts();
  ASSERT_TRUE(g_pTtsAttributes);
  // Both ends of the range and a value near its middle must come back exactly, without rounding on
  // the way through the engine.
  const std::pair<WORD, WORD> cases[] = {{47, 47}, {200, 200}, {123, 123}};
  for (auto [set, read] : cases) {
    ASSERT_TRUE(g_pTtsAttributes->PitchSet(set));
    WORD pitch = 0;
    ASSERT_TRUE(g_pTtsAttributes->PitchGet(&pitch));
    EXPECT_EQ(pitch, read) << set;
  }
}

// The engine's library starts once per process, so this runs in a fresh copy of the test program.
TEST(SpeechWithoutData, SpeechIsOffForTheRun) {
  // This style starts the test program anew for the child, where a plain fork would inherit a
  // library that earlier tests had started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CTestFolder folder;
  // Each exit code names the step that failed: 2 if an engine is reported although the data folder
  // is empty, 3 if the message did not appear exactly once over two InitTts calls, 4 if speech is
  // still on, 5 if text was spoken. The changed environment stays in the child.
  EXPECT_EXIT(
      {
        setenv("ESPEAK_DATA_PATH", folder.Path().c_str(), 1);
        SetSpeechAudioFactory([]() -> std::unique_ptr<CSpeechAudio> { return std::make_unique<Recorder>(); });
        CMessageLogCapture log;
        CPlayerDlg dlg;
        if (dlg.IsTtsEngineInstalled()) _exit(2);
        dlg.InitTts();
        dlg.InitTts();
        if (log.Texts() != std::vector<std::string>{kNoEngine}) _exit(3);
        if (dlg.m_bTtsEnabled || g_pTtsCentral) _exit(4);
        dlg.SpeakText("Hello world");
        _exit(g_recording.texts == 0 ? 0 : 5);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FileExists, LongNamesCountAsMissingAndFoldersAsFound) {
  EXPECT_TRUE(FileExists(std::string("/tmp")));
  EXPECT_FALSE(FileExists(std::string("/tmp/") + std::string(246, 'x')));  // 251 characters
  CTestFolder folder;
  // Fills the name up so that the whole path has 250 characters, the longest that FileExists
  // accepts. With a folder path of 20 characters and one slash, that takes 229 letters. The next
  // check confirms that the parts were joined this way.
  std::string name = folder.File(std::string(250 - folder.Path().size() - 1, 'n'));
  ASSERT_EQ(name.size(), 250u);
  FILE* f = fopen(name.c_str(), "w");
  ASSERT_TRUE(f);
  fclose(f);
  EXPECT_TRUE(FileExists(name));
  EXPECT_FALSE(FileExists(name + "x"));
}

}  // namespace
