// The stand-in for the named mutex of a project's instance GUID and for the hand-over of a later
// start to the instances that run. Every instance of a GUID holds a lock for its whole life; a
// later start learns from it that one runs, and hands its executable's file name and command line
// over a local socket that only the same user can reach (the peer's uid is checked both ways).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_ACCESS_DENIED = 5;

class CInstanceMutex {
 public:
  CInstanceMutex();
  ~CInstanceMutex();  // lets the lock go and stops accepting hand-overs
  CInstanceMutex(const CInstanceMutex&) = delete;
  CInstanceMutex& operator=(const CInstanceMutex&) = delete;

  // Takes the lock of the GUID (any text: it comes from the document and is made a safe name).
  // ERROR_SUCCESS when no other instance holds it, ERROR_ALREADY_EXISTS when one does; this
  // instance holds it in both cases. ERROR_ACCESS_DENIED when no private lock could be made.
  DWORD Create(std::string_view guid);
  bool IsHeld() const;

  // From now on later starts may hand over to this instance. Each hand-over arrives on the
  // user-interface thread, in whatever loop runs, as `message` sent to every top-level window:
  // wParam an atom of the sender's executable file name, lParam an atom of its command line. The
  // first atom is deleted after the message; the second belongs to the receiver.
  bool AcceptHandOvers(UINT message);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The later start's side: hands the executable's file name and the arguments (after the program
// name; a relative first argument, the document, is made absolute against this working directory)
// to every instance of the GUID that accepts hand-overs, waiting at most timeoutMs for them to be
// handled. False when none took it.
bool SendHandOver(std::string_view guid, const std::string& exeFileName,
                  std::vector<std::string> args, int timeoutMs);

// What the bytes an instance has received from a later start hold: too few yet, no hand-over, or
// one whole hand-over (the sender's executable file name and command line, filled in).
enum class HandOverBytes { kIncomplete, kBad, kComplete };
HandOverBytes DecodeHandOver(std::string_view bytes, std::string& fileName, std::string& commandLine);

// The safe name that stands for a GUID in file names: letters, digits and "-" as they are, every
// other byte as "_XX"; a long one becomes a hash of it.
std::string InstanceKey(std::string_view guid);
