/*
 * Turns text into PCM with espeak-ng and hands each text's finished samples to the audio
 * destination. Synthesis is synchronous: TextData points g_collecting at a local vector, the
 * library's callback fills it, and the whole buffer is queued once the call is done. Voice, pitch
 * and rate are state of the library, not of the object, so g_engineLives admits one engine at a
 * time: Create sets it and the destructor clears it.
 */
#include "platform/speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>

#include "platform/text_codec.h"

namespace {

constexpr int kPitchLow = 47, kPitchHigh = 200;

bool g_engineLives = false;
std::vector<int16_t>* g_collecting = nullptr;

// espeak-ng passes a null buffer to mark the end of synthesis, so samples must be tested before
// use.
int Collect(short* samples, int count, espeak_EVENT*) {
  if (g_collecting && samples && count > 0) g_collecting->insert(g_collecting->end(), samples, samples + count);
  return 0;  // go on
}

// espeak-ng is started once per process: it cannot be started again after it has been ended. An
// engine made later starts from the voice's defaults.
bool Initialise() {
  static bool started = false;
  if (!started) {
    const char* path = std::getenv("ESPEAK_DATA_PATH");
    if (path && !*path) path = nullptr;
    espeak_ng_InitializePath(path);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);  // reports, where the classic call exits
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK || espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return false;
    espeak_SetSynthCallback(Collect);
    // Set only after every step has succeeded, so a failed start is tried again on the next call.
    started = true;
  }
  return espeak_SetVoiceByName("en") == EE_OK;
}

}  // namespace

// A living engine answers the question by itself; Initialise would select the voice again under
// it.
bool IsSpeechEngineAvailable() { return g_engineLives || Initialise(); }

std::unique_ptr<CTtsEngine> CTtsEngine::Create(std::unique_ptr<CSpeechAudio> audio) {
  if (g_engineLives || !audio || !Initialise()) return nullptr;
  g_engineLives = true;
  return std::unique_ptr<CTtsEngine>(new CTtsEngine(std::move(audio)));
}

CTtsEngine::CTtsEngine(std::unique_ptr<CSpeechAudio> audio) : m_audio(std::move(audio)) {}

CTtsEngine::~CTtsEngine() {
  m_audio->Reset();
  g_engineLives = false;
}

BOOL CTtsEngine::TextData(const std::string& text) {
  if (text.empty()) return TRUE;
  std::string utf8 = AnsiToUtf8(text);
  std::vector<int16_t> samples;
  g_collecting = &samples;
  // The size counts the terminating zero.
  espeak_ERROR result = espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  if (result == EE_OK) result = espeak_Synchronize();
  // Cleared on failure too, before samples goes out of scope, so the callback never writes to a
  // dead vector.
  g_collecting = nullptr;
  if (result != EE_OK) return FALSE;
  if (!samples.empty()) m_audio->Queue(std::move(samples));
  return TRUE;
}

void CTtsEngine::AudioPause() { m_audio->Pause(); }
void CTtsEngine::AudioResume() { m_audio->Resume(); }
void CTtsEngine::AudioReset() { m_audio->Reset(); }

BOOL CTtsEngine::PitchGet(WORD* pitch) const {
  // The 1 asks for the current value, not the default.
  int p = espeak_GetParameter(espeakPITCH, 1);
  *pitch = WORD(kPitchLow + p * (kPitchHigh - kPitchLow) / 100);
  return TRUE;
}

BOOL CTtsEngine::PitchSet(WORD pitch) {
  int v = std::clamp<int>(pitch, kPitchLow, kPitchHigh);
  const int span = kPitchHigh - kPitchLow;
  // Adding half the span rounds to the nearest step. Pitch 100 gives (5300 + 76) / 153 = 35, which
  // PitchGet turns back into 100; but 153 steps share 100, so 49 is stored as 1 and read back as
  // 48.
  return espeak_SetParameter(espeakPITCH, ((v - kPitchLow) * 100 + span / 2) / span, 0) == EE_OK;
}

BOOL CTtsEngine::SpeedGet(DWORD* speed) const {
  *speed = DWORD(espeak_GetParameter(espeakRATE, 1));
  return TRUE;
}

BOOL CTtsEngine::SpeedSet(DWORD speed) {
  // Without the limit a speed above 0x7FFFFFFF would become a negative int.
  return espeak_SetParameter(espeakRATE, int(std::min<DWORD>(speed, 0x7FFFFFFF)), 0) == EE_OK;
}
