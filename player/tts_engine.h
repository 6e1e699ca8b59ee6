// The player's speech engine: one per process, made by the first successful start of speech and
// released with the main window. The script commands reach it through these pointers.
#pragma once
#include <memory>

#include "platform/speech.h"

// The criteria an engine is looked for by; all zero asks for any engine.
struct TTSMODEINFO {
  WORD language = 0;
  WORD gender = 0;
  WORD age = 0;
};

extern std::unique_ptr<CTtsEngine> g_pTtsCentral;  // the central interface, or null
extern CTtsEngine* g_pTtsAttributes;                // its attributes interface, or null
extern WORD g_nTtsPitch;                            // what the engine had when made (0: unknown)
extern DWORD g_nTtsSpeed;

// The engine on the audio destination, with g_pTtsAttributes, g_nTtsPitch and g_nTtsSpeed set;
// null when no engine can start.
std::unique_ptr<CTtsEngine> CreateSpeechEngine(const TTSMODEINFO& criteria);
void ReleaseSpeechEngine();

// The audio destination of engines made from now on: the sound output unless another is set.
using SpeechAudioFactory = std::unique_ptr<CSpeechAudio> (*)();
void SetSpeechAudioFactory(SpeechAudioFactory factory);
