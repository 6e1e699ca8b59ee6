/*
 * Carries out text commands on media files with the toolkit's player. mciSendString splits a
 * command into words, picks the handler by the first word and finds the device by the second. Open
 * builds a Device and puts it into the Devices map under its lower-case alias; close takes it out,
 * and the other commands work on what lies between. Stop and seek only pause the player, so the
 * stopped flag, not the player's state alone, tells stopped from paused.
 */
#include "platform/mci.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/decimal.h"
#include "platform/file_system.h"
#include "platform/message_queue.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

constexpr int kOpenWaitMs = 5000;

// Changes ASCII letters only, whatever the locale; other bytes of a path stay as they are.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Words separated by blanks; a word in double quotes may hold blanks.
std::vector<std::string> Tokens(const std::string& command) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && (command[i] == ' ' || command[i] == '\t')) ++i;
    if (i >= command.size()) break;
    std::string word;
    // open "my clip.avi" alias a gives four words: open, my clip.avi, alias, a. Without a closing
    // quote the word runs to the end.
    if (command[i] == '"') {
      size_t end = command.find('"', i + 1);
      word = command.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? command.size() : end + 1;
    } else {
      size_t end = command.find_first_of(" \t", i);
      word = command.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? command.size() : end;
    }
    out.push_back(word);
  }
  return out;
}

// word must be given in lower case, since only the command's words are lowered.
bool Has(const std::vector<std::string>& words, const char* word) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return Lower(w) == word; });
}

// The word after the keyword, "" when there is none.
std::string After(const std::vector<std::string>& words, const char* keyword, size_t from = 0) {
  for (size_t i = from; i + 1 < words.size(); ++i)
    if (Lower(words[i]) == keyword) return words[i + 1];
  return "";
}

int Number(const std::string& text) { return DoubleToInt(ReadDecimal(text)); }

uintptr_t HandleNumber(const std::string& text) {
  uintptr_t value = 0;
  for (char c : text) {
    // A single non-digit spoils the whole number; 0 matches no live window.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uintptr_t>(c - '0');
  }
  return value;
}

// Runs the toolkit's events, not the player's messages, until done() holds or the time is up.
template <typename Done>
void WaitFor(Done done, int timeoutMs) {
  // Held back so that the player's message handlers do not run in the middle of a command. A
  // negative timeout waits without limit.
  HoldBackMessages(true);
  QElapsedTimer timer;
  timer.start();
  while (!done() && (timeoutMs < 0 || timer.elapsed() < timeoutMs))
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents, 20);
  HoldBackMessages(false);
}

// One open file. The order of the members makes the player go before the audio output it plays to.
struct Device {
  std::unique_ptr<QAudioOutput> audio;
  std::unique_ptr<QMediaPlayer> player;
  std::unique_ptr<QVideoWidget> video;  // for video devices
  bool stopped = true;  // stopped (not paused) while the player does not play
  bool hidden = false;  // "window state hide" was asked
  qint64 playTo = -1;
  // The handler that watches playTo, kept so that the next play or a stop can remove it.
  QMetaObject::Connection stopAt;
};

// Never deleted, so that no toolkit object is destroyed during static destruction, after the
// application has gone.
std::map<std::string, std::unique_ptr<Device>>& Devices() {
  static auto* devices = new std::map<std::string, std::unique_ptr<Device>>;
  return *devices;
}

bool IsAudioFile(const std::string& file) {
  std::string lower = Lower(file);
  // The length test comes first: without it a name shorter than the ending would make the position
  // wrap and compare throw.
  for (const char* ext : {".wav", ".mp3", ".wma", ".aif", ".aiff", ".au", ".snd", ".ogg"})
    if (lower.size() >= strlen(ext) && lower.compare(lower.size() - strlen(ext), std::string::npos, ext) == 0)
      return true;
  return false;
}

bool IsMidiFile(const std::string& file) {
  std::string lower = Lower(file);
  for (const char* ext : {".mid", ".midi", ".rmi"})
    if (lower.size() >= strlen(ext) && lower.compare(lower.size() - strlen(ext), std::string::npos, ext) == 0)
      return true;
  return false;
}

// Checks first, then builds; the device enters the map last, so a failed open leaves no entry
// behind.
MCIERROR Open(const std::vector<std::string>& words) {
  if (words.size() < 2) return MCIERR_MISSING_PARAMETER;
  const std::string element = words[1];
  const std::string type = Lower(After(words, "type"));
  std::string alias = After(words, "alias");
  if (alias.empty()) alias = element;
  const std::string key = Lower(alias);
  if (Devices().count(key)) return MCIERR_DEVICE_OPEN;
  // No CD drive, no MIDI synthesiser and no recording device stand behind these.
  if (type == "cdaudio" || type == "sequencer" || Lower(element) == "cdaudio" ||
      Lower(element) == "sequencer" || IsMidiFile(element))
    return MCIERR_CANNOT_LOAD_DRIVER;
  // A missing clip.avi is a missing file; a missing clip without a dot counts as an unknown device
  // name.
  if (element.find('.') == std::string::npos && !FileExists(element)) return MCIERR_INVALID_DEVICE_NAME;
  if (!FileExists(element) || DirectoryExists(element)) return MCIERR_FILE_NOT_FOUND;

  auto device = std::make_unique<Device>();
  device->audio = std::make_unique<QAudioOutput>();
  device->player = std::make_unique<QMediaPlayer>();
  device->player->setAudioOutput(device->audio.get());
  // A given type outranks the ending: clip.mp3 with no type gets no video widget, with type
  // mpegvideo it gets one.
  const bool audioOnly = type == "waveaudio" || type == "mpegaudio" || (type.empty() && IsAudioFile(element));
  if (!audioOnly) {
    CWnd* parent = Has(words, "parent") ? WindowFromHandleValue(HandleNumber(After(words, "parent"))) : nullptr;
    QWidget* parentWidget = parent ? WindowWidget(*parent) : nullptr;
    device->video = std::make_unique<QVideoWidget>(parentWidget);
    device->video->hide();
    device->player->setVideoOutput(device->video.get());
  }
  // The handlers keep this address; it stays valid because moving the unique_ptr into the map does
  // not move the Device.
  Device* d = device.get();
  QObject::connect(d->player.get(), &QMediaPlayer::mediaStatusChanged, [d](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) d->stopped = true;
  });
  d->player->setSource(QUrl::fromLocalFile(QString::fromStdString(ResolvePath(element))));
  // setSource returns before the file is loaded. A file still loading when the time is up is
  // accepted and shows as "not ready".
  WaitFor([d] {
    auto s = d->player->mediaStatus();
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::NoMedia;
  }, kOpenWaitMs);
  if (d->player->mediaStatus() == QMediaPlayer::InvalidMedia) return MCIERR_FILE_NOT_FOUND;
  Devices()[key] = std::move(device);
  return 0;
}

Device* Find(const std::string& alias) {
  auto it = Devices().find(Lower(alias));
  return it == Devices().end() ? nullptr : it->second.get();
}

// key must be in lower case. It may be the map's own key, as close all passes it, so it must not
// be used after the erase.
void Close(const std::string& key) {
  auto it = Devices().find(key);
  if (it == Devices().end()) return;
  it->second->player->stop();
  Devices().erase(it);
}

std::string Mode(const Device& d) {
  switch (d.player->playbackState()) {
    case QMediaPlayer::PlayingState: return "playing";
    case QMediaPlayer::PausedState: return d.stopped ? "stopped" : "paused";
    default: return d.player->mediaStatus() == QMediaPlayer::LoadingMedia ? "not ready" : "stopped";
  }
}

MCIERROR Play(Device& d, const std::vector<std::string>& words) {
  // An earlier play's end position must not cut this one short.
  QObject::disconnect(d.stopAt);
  if (Has(words, "from")) d.player->setPosition(Number(After(words, "from")));
  d.playTo = Has(words, "to") ? Number(After(words, "to")) : -1;
  if (d.playTo >= 0) {
    Device* dp = &d;
    // play a from 1000 to 3000 halts at the first reported position of 3000 or more, say 3040, so
    // it can run slightly over.
    d.stopAt = QObject::connect(d.player.get(), &QMediaPlayer::positionChanged, [dp](qint64 position) {
      if (dp->playTo >= 0 && position >= dp->playTo) {
        dp->player->pause();
        dp->stopped = true;
        dp->playTo = -1;
      }
    });
  }
  if (d.player->mediaStatus() == QMediaPlayer::EndOfMedia) d.player->setPosition(0);
  d.stopped = false;
  if (d.video && !d.hidden) d.video->show();
  d.player->play();
  // Returns once the end of the file or the end position has set stopped.
  if (Has(words, "wait")) WaitFor([&d] { return d.stopped; }, -1);
  return 0;
}

MCIERROR Status(Device& d, const std::vector<std::string>& words, std::string* reply) {
  if (words.size() < 3) return MCIERR_MISSING_PARAMETER;
  const std::string item = Lower(words[2]);
  std::string answer;
  if (item == "mode") {
    answer = Mode(d);
  } else if (item == "position") {
    answer = std::to_string(d.player->position());
  } else if (item == "length") {
    answer = std::to_string(d.player->duration());
  } else if (item == "ready") {
    auto s = d.player->mediaStatus();
    answer = s == QMediaPlayer::LoadingMedia || s == QMediaPlayer::NoMedia ? "false" : "true";
  } else {
    return MCIERR_UNSUPPORTED_FUNCTION;
  }
  if (reply) *reply = answer;
  return 0;
}

MCIERROR Seek(Device& d, const std::vector<std::string>& words) {
  std::string to = Lower(After(words, "to"));
  if (to.empty()) return MCIERR_MISSING_PARAMETER;
  d.player->pause();
  // Keeps a later resume from starting playback; that takes a play.
  d.stopped = true;
  d.player->setPosition(to == "start" ? 0 : to == "end" ? d.player->duration() : Number(to));
  return 0;
}

MCIERROR Window(Device& d, const std::vector<std::string>& words) {
  if (!d.video) return MCIERR_UNSUPPORTED_FUNCTION;
  std::string state = Lower(After(words, "state"));
  if (state == "hide") {
    // Remembered, so that a later play does not bring the window back.
    d.hidden = true;
    d.video->hide();
  } else if (state == "show") {
    d.hidden = false;
    d.video->show();
  } else {
    return MCIERR_UNSUPPORTED_FUNCTION;
  }
  return 0;
}

MCIERROR Put(Device& d, const std::vector<std::string>& words) {
  if (!d.video) return MCIERR_UNSUPPORTED_FUNCTION;
  // Starts behind verb and alias and needs four words after at: in put a window at 0 0 320 240 it
  // has index 3, and 3 + 4 < 8. They are left, top, width and height.
  for (size_t i = 2; i + 4 < words.size(); ++i)
    if (Lower(words[i]) == "at") {
      d.video->setGeometry(Number(words[i + 1]), Number(words[i + 2]), Number(words[i + 3]), Number(words[i + 4]));
      return 0;
    }
  return MCIERR_MISSING_PARAMETER;
}

}  // namespace

MCIERROR mciSendString(const std::string& command, std::string* reply) {
  // A failing command leaves an empty reply, not the one before.
  if (reply) reply->clear();
  std::vector<std::string> words = Tokens(command);
  if (words.empty()) return MCIERR_UNRECOGNIZED_COMMAND;
  const std::string verb = Lower(words[0]);
  if (verb == "open") return Open(words);
  if (verb == "sysinfo" || verb == "info" || verb == "capability" || verb == "record" || verb == "save" ||
      verb == "capture")
    return MCIERR_UNSUPPORTED_FUNCTION;
  if (words.size() < 2) return MCIERR_MISSING_PARAMETER;
  if (verb == "close") {
    if (Lower(words[1]) == "all") {
      while (!Devices().empty()) Close(Devices().begin()->first);
      return 0;
    }
    if (!Find(words[1])) return MCIERR_INVALID_DEVICE_NAME;
    Close(Lower(words[1]));
    return 0;
  }
  Device* d = Find(words[1]);
  if (!d) return MCIERR_INVALID_DEVICE_NAME;
  if (verb == "play") return Play(*d, words);
  if (verb == "pause") {
    // stopped is left alone, so resume goes on only with a device that was playing.
    d->player->pause();
    return 0;
  }
  if (verb == "resume") {
    if (!d->stopped) d->player->play();
    return 0;
  }
  if (verb == "stop") {
    QObject::disconnect(d->stopAt);
    // Pausing keeps the position, where the toolkit's stop would go back to the start.
    d->player->pause();
    d->stopped = true;
    return 0;
  }
  if (verb == "seek") return Seek(*d, words);
  if (verb == "status") return Status(*d, words, reply);
  if (verb == "set") {
    std::string format = Lower(After(words, "format"));
    // Nothing to set: the toolkit's positions are in milliseconds already.
    if (Has(words, "time") && (format == "milliseconds" || format == "ms")) return 0;
    return MCIERR_UNSUPPORTED_FUNCTION;
  }
  if (verb == "setaudio") {
    std::string to = After(words, "to");
    if (!Has(words, "volume") || to.empty()) return MCIERR_MISSING_PARAMETER;
    // The scale 0 to 1000 becomes 0 to 1: 250 gives 0.25, 1500 is cut to 1.
    d->audio->setVolume(std::clamp(Number(to), 0, 1000) / 1000.0f);
    return 0;
  }
  if (verb == "put") return Put(*d, words);
  if (verb == "window") return Window(*d, words);
  return MCIERR_UNRECOGNIZED_COMMAND;
}

uintptr_t WindowHandleValue(const CWnd* wnd) { return wnd && IsLiveWindow(wnd) ? reinterpret_cast<uintptr_t>(wnd) : 0; }

// The value is only compared with the live windows, never followed, so any number may be passed;
// one that matches none gives nullptr.
CWnd* WindowFromHandleValue(uintptr_t value) {
  for (CWnd* wnd : LiveWindows())
    if (reinterpret_cast<uintptr_t>(wnd) == value) return wnd;
  return nullptr;
}
