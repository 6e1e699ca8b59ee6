// Text to speech: the engine's start, speaking a text or an object's text, stopping, pausing and
// resuming, the voice's pitch and speed, and the offer to install the speech components.
#include <string>

#include "document/page_object.h"
#include "platform/message_box.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

constexpr int kLowestPitch = 47;
constexpr int kHighestPitch = 200;
constexpr int kSlowestSpeed = 30;
constexpr int kFastestSpeed = 449;

// Installers are code from outside the player and never run here: after Yes, each is reported as
// one that cannot be found.
void InstallTts(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  if (w.IsTtsEngineInstalled()) return;
  const int answer = w.ScriptMessageBox(
      "Your system needs to be updated with the latest Text-to-Speech control.\n"
      "Do you want to update your system? (Recomended)  ",
      MB_YESNO);
  if (answer != IDYES) return;
  w.ScriptMessageBox("Cannot find API\n" + w.ExpandPath("<SrcDir>\\TTS\\Spchapi.exe"), MB_OK);
  w.ScriptMessageBox("Cannot find TTS engine\n" + w.ExpandPath("<SrcDir>\\TTS\\msttss22L.exe"), MB_OK);
}

void InitTts(CScriptRun& run) { run.Window().InitTts(); }

void Say(CScriptRun& run) {
  if (!run.Line().m_strArg1.empty()) run.Window().SpeakText(run.m_strArg1);
}

void SpeakObjectText(CScriptRun& run) {
  if (run.m_pObject) run.Window().SpeakText(run.m_pObject->m_strContent);
}

void StopTts(CScriptRun& run) { run.Window().ControlSpeech(CScriptWindow::SpeechControl::kStop); }
void PauseTts(CScriptRun& run) { run.Window().ControlSpeech(CScriptWindow::SpeechControl::kPause); }
void ResumeTts(CScriptRun& run) { run.Window().ControlSpeech(CScriptWindow::SpeechControl::kResume); }

// Values outside the engine's range change nothing.
void PitchTts(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  const int pitch = run.Integer(run.Line().m_strArg1);
  if (pitch >= kLowestPitch && pitch <= kHighestPitch) run.Window().SetSpeechPitch(static_cast<WORD>(pitch));
}

void SpeedTts(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  const int speed = run.Integer(run.Line().m_strArg1);
  if (speed >= kSlowestSpeed && speed <= kFastestSpeed) run.Window().SetSpeechSpeed(static_cast<DWORD>(speed));
}

const CCommandGroup kSpeechCommands({
    {54, InstallTts},
    {55, InitTts},
    {56, Say},
    {57, SpeakObjectText},
    {58, StopTts},
    {59, PauseTts},
    {60, ResumeTts},
    {61, PitchTts},
    {62, SpeedTts},
});

}  // namespace
