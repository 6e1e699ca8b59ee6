// The image library's working state, one block per calling thread: the last result code, the JPEG
// comments and density, the nesting depth of library operations and the progress callback.
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"

// Asked once per row by the outermost row-by-row operation; returns non-zero to go on.
using ImgProgressProc = BOOL (*)(int nCurrent, int nTotal);

class CImgThreadState {
 public:
  ImgProgressProc m_pfnProgress = nullptr;
  int m_nDepth = 0;
  // JFIF density of the last JPEG decoded on this thread (unit 0 none, 1 dots per inch, 2 per cm).
  int m_nDensityX = 1;
  int m_nDensityY = 1;
  int m_nDensityUnit = 0;
  // Comment texts of the last JPEG decoded on this thread, in file order.
  std::vector<std::string> m_comments;
  // Result code of the last recording call on this thread.
  int m_nLastCode = 0;

  // False when the progress callback asks to stop. Only the outermost operation of the thread asks;
  // operations that run inside another one (or inside the callback) always go on.
  bool ContinueAfterProgress(int nCurrent, int nTotal) const {
    return m_nDepth != 1 || !m_pfnProgress || m_pfnProgress(nCurrent, nTotal);
  }
};

// Thrown when a thread's state block cannot be had (the process is already tearing the library down).
struct TlsException {
  DWORD m_dwError;
};

// Holds every thread's state block; the blocks live until process exit, where all are freed.
class CImgTlsSlot {
 public:
  // The calling thread's block, made on its first use.
  static CImgThreadState* GetThreadState();
};

// Stores a call's result code as the calling thread's last code.
void ImgRecordResult(int nCode);

// One library operation in progress on this thread: adds 1 to the nesting depth for its lifetime.
class CImgDepthScope {
 public:
  CImgDepthScope() : m_pState(CImgTlsSlot::GetThreadState()) { ++m_pState->m_nDepth; }
  ~CImgDepthScope() { --m_pState->m_nDepth; }
  CImgDepthScope(const CImgDepthScope&) = delete;
  CImgDepthScope& operator=(const CImgDepthScope&) = delete;

  CImgThreadState* State() const { return m_pState; }

 private:
  CImgThreadState* m_pState;
};
