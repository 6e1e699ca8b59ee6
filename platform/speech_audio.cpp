// Synthesised speech played through the toolkit's audio output.
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <cstring>

#include "platform/speech.h"

namespace {

// The queued samples, read by the audio sink as it plays.
class PcmQueue : public QIODevice {
 public:
  // The sink can only pull from a device that is already open for reading.
  PcmQueue() { open(QIODevice::ReadOnly); }
  void Append(const std::vector<int16_t>& samples) {
    // QByteArray counts bytes, not samples: one second of speech, 22,050 samples, adds 44,100.
    m_bytes.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(int16_t)));
  }
  void Clear() { m_bytes.clear(); }
  qint64 bytesAvailable() const override { return m_bytes.size() + QIODevice::bytesAvailable(); }

 protected:
  // Takes what it copies off the front of the queue; an empty queue gives 0, which means no data
  // now, not an error.
  qint64 readData(char* data, qint64 max) override {
    qint64 n = std::min<qint64>(max, m_bytes.size());
    std::memcpy(data, m_bytes.constData(), size_t(n));
    m_bytes.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray m_bytes;
};

class WaveOutAudio : public CSpeechAudio {
 public:
  void Queue(std::vector<int16_t> samples) override {
    if (!Sink()) return;
    m_queue.Append(samples);
    // An active sink goes on pulling from the same queue, so appending is enough. A suspended one
    // must wait for Resume, since starting it here would end the pause. An idle or stopped one has
    // to be started again.
    if (m_sink->state() != QAudio::ActiveState && m_sink->state() != QAudio::SuspendedState) m_sink->start(&m_queue);
  }
  void Pause() override {
    if (m_sink) m_sink->suspend();
  }
  void Resume() override {
    if (m_sink) m_sink->resume();
  }
  void Reset() override {
    m_queue.Clear();
    if (m_sink) m_sink->stop();
  }

 private:
  // Only Queue creates the sink. Without a device nothing is remembered, so the next text looks
  // for one again.
  QAudioSink* Sink() {
    if (m_sink) return m_sink.get();
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    QAudioFormat format;
    format.setSampleRate(kSpeechSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(device, format);
    return m_sink.get();
  }

  // Declared before the sink so that it is destroyed after it: the sink reads from this queue.
  PcmQueue m_queue;
  std::unique_ptr<QAudioSink> m_sink;
};

}  // namespace

std::unique_ptr<CSpeechAudio> MakeWaveOutAudio() { return std::make_unique<WaveOutAudio>(); }
