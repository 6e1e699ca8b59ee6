// MCICommand and MCIObject on a real wave device; what PrintText, PrintPage and PrintRect hand to
// printing; the speech commands on the real engine with a recorder as its sound output; InstallTTS,
// which never runs an installer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "player/tts_engine.h"
#include "program_commands_fixture.h"
#include "support/wave_writer.h"

namespace {

using MciCommands = ProgramCommandsTest;

// The object's name serves as the device alias: what MCIObject opens as "Tone", MCICommand can
// then address in a command string. MCIResult tells the outcomes apart, with 0 after a failed
// status, -1 for the mode "stopped" and a plain number for a length.
TEST_F(MciCommands, ObjectCommandsOpenTheDeviceThatTheCommandStringAsks) {
  const std::string file = m_folder.File("tone.wav");
  WriteTestFile(file, WriteTestWave(1000));
  CPageObject& box = *Object("Box");
  box.m_nType = OBJ_MCI;
  box.m_strName = "Tone";
  box.m_strContent = file;
  m_dlg.m_evaluator.SetStringVariable("verb$", "open");

  Run("MCIObject(\"Tone\",\"\")\nMCICommand(\"status Tone mode\")");
  EXPECT_EQ(Number("MCIResult"), 0);  // no command: no device, and the status failed
  // The second argument is evaluated first, so verb$ becomes "open". The status sent next finds
  // the device only because that open went through.
  Run("MCIObject(\"Tone\",\"verb$\")\nMCICommand(\"status Tone mode\")");
  EXPECT_EQ(Number("MCIResult"), -1);  // "stopped"
  Run("MCICommand(\"status Tone length\")");
  // The wave is written with 1000 and the device reports its length back. The tolerance of 50
  // leaves room for rounding in the device.
  EXPECT_NEAR(Number("MCIResult"), 1000, 50);
  // "close" is no variable and is taken as it stands. The status after it has no device to ask,
  // which gives 0 again.
  Run("MCIObject(\"Tone\",\"close\")\nMCICommand(\"status Tone mode\")");
  EXPECT_EQ(Number("MCIResult"), 0);
  // Nothing to send leaves the result as it was.
  m_dlg.m_evaluator.SetNumberVariable("MCIResult", 5);
  // An empty string and an unknown object both send nothing. The 5 set before differs from the 0
  // and -1 that the commands above produce, so a write to MCIResult would show.
  Run("MCICommand(\"\")\nMCIObject(\"Nothing\",\"open\")");
  EXPECT_EQ(Number("MCIResult"), 5);
}

using Printing = ProgramCommandsTest;

// The fixture's dialog records each call instead of printing, so the test sees the arguments after
// the commands have evaluated them. An object name that is not on the page must add no record.
TEST_F(Printing, TextPageAndRectangleAsTheyGoToThePrinter) {
  Run("PrintText(\"Box\",\"FONT_FROM_OBJECT\")\nPrintText(\"Box\",\"font_from_object\")\nPrintText(\"Nothing\",\"\")");
  // Three commands give two records, because "Nothing" names no object. The sizes are asserted
  // since the lines below index into the vector.
  ASSERT_EQ(m_dlg.prints.size(), 2u);
  EXPECT_EQ(m_dlg.prints[0].text, "Hello there");
  ASSERT_TRUE(m_dlg.prints[0].withFont);
  EXPECT_STREQ(m_dlg.prints[0].font.lfFaceName, "Courier New");
  EXPECT_EQ(m_dlg.prints[0].font.lfHeight, -20);
  EXPECT_FALSE(m_dlg.prints[1].withFont);  // only the exact word asks for the object's font

  m_dlg.prints.clear();
  m_dlg.m_evaluator.SetNumberVariable("p", 30);
  // An empty percentage means 100, and an expression is calculated: with p at 30, "p*2" gives 60.
  // PrintRect for the unknown object records nothing, so five commands leave four records.
  Run("PrintPage(\"\")\nPrintPage(\"p*2\")\nPrintRect(\"Box\",\"\")\nPrintRect(\"Box\",\"75\")\nPrintRect(\"Nothing\",\"5\")");
  ASSERT_EQ(m_dlg.prints.size(), 4u);
  // PrintPage passes four zeros for the whole page, while PrintRect passes the rectangle the
  // fixture gave to "Box".
  const RECT whole{0, 0, 0, 0}, box{10, 20, 110, 70};
  const struct {
    int percent;
    RECT part;
  } expected[] = {{100, whole}, {60, whole}, {100, box}, {75, box}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m_dlg.prints[i].percent, expected[i].percent) << i;
    EXPECT_EQ(m_dlg.prints[i].part, expected[i].part) << i;
  }
}

// What the engine sent to its sound output.
struct SpeechRecording {
  // The sum over all Queue calls, so it only grows within a test. A later utterance is proved by
  // comparing with an earlier total.
  size_t samples = 0;
  int resets = 0;
  bool paused = false;
};
// Global because the engine gets its recorder from the factory, which leaves the test no pointer
// to it. SetUp must clear it, or counts would carry over from the test before.
SpeechRecording g_speech;

// Takes the place of the sound output, so the tests need no sound device. The samples are counted
// and dropped, and nothing is played.
class SpeechRecorder : public CSpeechAudio {
 public:
  void Queue(std::vector<int16_t> samples) override { g_speech.samples += samples.size(); }
  void Pause() override { g_speech.paused = true; }
  void Resume() override { g_speech.paused = false; }
  void Reset() override { ++g_speech.resets; }
};

class SpeechCommands : public ProgramCommandsTest {
 protected:
  // The factory is set before a test can run InitTTS, so that an engine started by the script gets
  // the recorder.
  void SetUp() override {
    ProgramCommandsTest::SetUp();
    g_speech = SpeechRecording{};
    SetSpeechAudioFactory([]() -> std::unique_ptr<CSpeechAudio> { return std::make_unique<SpeechRecorder>(); });
  }
  // The engine goes first, while the window and the recorder setup still exist. Then the factory
  // is cleared, so that later tests do not get this recorder.
  void TearDown() override {
    ReleaseSpeechEngine();
    SetSpeechAudioFactory(nullptr);
    ProgramCommandsTest::TearDown();
  }
  // Reads the value back from the engine instead of trusting the script command. Without an engine
  // the expectation fails and 0 is returned, with no null pointer followed.
  WORD Pitch() {
    WORD pitch = 0;
    EXPECT_TRUE(g_pTtsAttributes && g_pTtsAttributes->PitchGet(&pitch));
    return pitch;
  }
  DWORD Speed() {
    DWORD speed = 0;
    EXPECT_TRUE(g_pTtsAttributes && g_pTtsAttributes->SpeedGet(&speed));
    return speed;
  }
};

// InitTTS is left out on purpose: none of the speech commands may start the engine by itself or
// reach the sound output.
TEST_F(SpeechCommands, WithoutTheEngineNothingIsSpokenOrSet) {
  Run("Say(\"Hello\")\nSpeakText(\"Box\")\nPitchTTS(\"100\")\nStopTTS()\nPauseTTS()");
  EXPECT_FALSE(g_pTtsCentral);
  EXPECT_EQ(g_speech.samples, 0u);
  EXPECT_EQ(g_speech.resets, 0);
}

TEST_F(SpeechCommands, SpeakControlAndTheRangesOfPitchAndSpeed) {
  Run("InitTTS()");
  ASSERT_TRUE(g_pTtsCentral);
  EXPECT_TRUE(m_log.Texts().empty());

  // Empty text must queue no samples at all. It runs first, while the total is still 0.
  Run("Say(\"\")");
  EXPECT_EQ(g_speech.samples, 0u);
  Run("Say(\"Hello\")");
  const size_t hello = g_speech.samples;
  EXPECT_GT(hello, 0u);
  Run("SpeakText(\"Box\")\nSpeakText(\"Nothing\")");
  EXPECT_GT(g_speech.samples, hello);

  Run("PauseTTS()");
  EXPECT_TRUE(g_speech.paused);
  Run("ResumeTTS()");
  EXPECT_FALSE(g_speech.paused);
  Run("StopTTS()");
  // Exactly one reset: neither speaking nor pausing and resuming may have caused one before.
  EXPECT_EQ(g_speech.resets, 1);

  Run("PitchTTS(\"100\")");
  EXPECT_EQ(Pitch(), 100);
  // 46 and 201 lie one step outside the accepted 47 to 200. A refused or empty value leaves the
  // pitch at 100 and is not clamped to the nearest limit.
  for (const char* outside : {"PitchTTS(\"46\")", "PitchTTS(\"201\")", "PitchTTS(\"\")"}) {
    Run(outside);
    EXPECT_EQ(Pitch(), 100) << outside;
  }
  Run("PitchTTS(\"47\")");
  EXPECT_EQ(Pitch(), 47);
  Run("PitchTTS(\"200\")");
  EXPECT_EQ(Pitch(), 200);

  Run("SpeedTTS(\"200\")");
  EXPECT_EQ(Speed(), 200u);
  // The accepted speeds are 30 to 449, so 450 itself is already refused. As with the pitch, a
  // refused value keeps the last good one, here 200.
  for (const char* outside : {"SpeedTTS(\"450\")", "SpeedTTS(\"29\")", "SpeedTTS(\"\")"}) {
    Run(outside);
    EXPECT_EQ(Speed(), 200u) << outside;
  }
  Run("SpeedTTS(\"449\")");
  EXPECT_EQ(Speed(), 449u);
  Run("SpeedTTS(\"30\")");
  EXPECT_EQ(Speed(), 30u);
}

TEST_F(SpeechCommands, InstallTtsOffersTheUpdateOnlyWithoutAnEngineAndRunsNoInstaller) {
  Run("InstallTTS()");
  EXPECT_TRUE(m_log.Texts().empty());

  // From here the dialog reports no engine whatever the machine has. Before this, the player's own
  // check ran and found one, so no message came.
  m_dlg.speechEngine = false;
  Run("InstallTTS()");
  const std::vector<TestMessage> messages = m_log.Messages();
  // The question is answered with Yes (6), and then each of the two setup programs is reported as
  // not found. The missing first one does not stop the attempt at the second.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text,
            "Your system needs to be updated with the latest Text-to-Speech control.\n"
            "Do you want to update your system? (Recomended)  ");
  EXPECT_EQ(messages[0].type, 4u);  // Yes and No
  EXPECT_EQ(messages[0].answer, 6);
  EXPECT_EQ(messages[1].text, "Cannot find API\n" + m_dlg.ExpandPath("<SrcDir>\\TTS\\Spchapi.exe"));
  EXPECT_EQ(messages[2].text, "Cannot find TTS engine\n" + m_dlg.ExpandPath("<SrcDir>\\TTS\\msttss22L.exe"));
}

}  // namespace
