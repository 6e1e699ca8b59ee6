// Text to speech: starting the engine once, speaking texts.
#include "platform/app_message.h"
#include "player/player_dlg.h"
#include "player/tts_engine.h"
#include "player/tts_wait_dlg.h"

namespace {

// The engine's text buffer holds 32000 characters with the terminating zero.
constexpr size_t kSpeechBufferChars = 32000;

}  // namespace

void CPlayerDlg::InitTts() {
  if (!m_bTtsEnabled || m_bComInitialized) return;
  CTtsWaitDlg wait;
  if (wait.Create()) {
    wait.CenterWindow();
    wait.ShowWindow(SW_SHOW);
    wait.UpdateWindow();
  }
  m_bComInitialized = TRUE;  // there is no COM to start here
  if (!g_pTtsCentral) {
    g_pTtsCentral = CreateSpeechEngine(TTSMODEINFO{});
    if (!g_pTtsCentral) {
      AfxMessageBox("You don't have Text-to-Speech engine Installed.\nThe TTS features will be disabled.");
      m_bTtsEnabled = FALSE;
    }
  }
  wait.DestroyWindow();
}

void CPlayerDlg::SpeakText(const std::string& text) {
  if (!g_pTtsCentral) return;
  // A text that does not fit the buffer fails to convert and goes with size 0: nothing is spoken.
  g_pTtsCentral->TextData(text.size() < kSpeechBufferChars ? text : std::string());
}

BOOL CPlayerDlg::IsTtsEngineInstalled() { return IsSpeechEngineAvailable() ? TRUE : FALSE; }
