/*
 * Creates the speech engine and keeps the globals through which it is reached. CreateSpeechEngine
 * does not fill g_pTtsCentral; the caller receives ownership.
 */
#include "player/tts_engine.h"

std::unique_ptr<CTtsEngine> g_pTtsCentral;
CTtsEngine* g_pTtsAttributes = nullptr;
WORD g_nTtsPitch = 0;
DWORD g_nTtsSpeed = 0;

namespace {

SpeechAudioFactory g_audioFactory = nullptr;

}  // namespace

void SetSpeechAudioFactory(SpeechAudioFactory factory) { g_audioFactory = factory; }

std::unique_ptr<CTtsEngine> CreateSpeechEngine(const TTSMODEINFO&) {
  // espeak-ng offers one kind of engine, which any criteria find.
  std::unique_ptr<CTtsEngine> engine = CTtsEngine::Create(g_audioFactory ? g_audioFactory() : MakeWaveOutAudio());
  if (!engine) return nullptr;
  // This pointer does not own the engine, so it is valid only while the returned object lives.
  g_pTtsAttributes = engine.get();
  if (!g_pTtsAttributes->PitchGet(&g_nTtsPitch)) g_nTtsPitch = 0;
  if (!g_pTtsAttributes->SpeedGet(&g_nTtsSpeed)) g_nTtsSpeed = 0;
  return engine;
}

void ReleaseSpeechEngine() {
  // Cleared first, so it never points at a destroyed engine.
  g_pTtsAttributes = nullptr;
  g_pTtsCentral.reset();
}
