// The text-to-speech engine of the layer, standing in for the speech service's central and
// attributes interfaces: espeak-ng turns each text into 22,050 Hz 16-bit mono PCM in memory, which
// goes to an audio destination (the sound output, or a recorder in tests).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

constexpr int kSpeechSampleRate = 22050;

// Where synthesised speech goes, in the order the texts came.
class CSpeechAudio {
 public:
  virtual ~CSpeechAudio() = default;
  virtual void Queue(std::vector<int16_t> samples) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Stops at once and drops everything queued.
  virtual void Reset() = 0;
};

// The sound output through the toolkit's multimedia (the wave mapper's stand-in); silent when the
// system has no audio device.
std::unique_ptr<CSpeechAudio> MakeWaveOutAudio();

class CTtsEngine {
 public:
  // espeak-ng with its data (from ESPEAK_DATA_PATH when set) and the voice "en"; null when either
  // is missing. One engine at a time: a second Create while one lives gives null.
  static std::unique_ptr<CTtsEngine> Create(std::unique_ptr<CSpeechAudio> audio);
  ~CTtsEngine();
  CTtsEngine(const CTtsEngine&) = delete;
  CTtsEngine& operator=(const CTtsEngine&) = delete;

  // Central interface. TextData speaks Windows-1252 text (an empty text speaks nothing).
  BOOL TextData(const std::string& text);
  void AudioPause();
  void AudioResume();
  void AudioReset();

  // Attributes interface. Pitch 47 ... 200 maps linearly onto espeak-ng's 0 ... 100; speed is in
  // words per minute.
  BOOL PitchGet(WORD* pitch) const;
  BOOL PitchSet(WORD pitch);
  BOOL SpeedGet(DWORD* speed) const;
  BOOL SpeedSet(DWORD speed);

 private:
  explicit CTtsEngine(std::unique_ptr<CSpeechAudio> audio);
  std::unique_ptr<CSpeechAudio> m_audio;
};

// Whether espeak-ng starts here with its data and the voice "en".
bool IsSpeechEngineAvailable();
