#include "imaging/img_thread_state.h"

#include <atomic>
#include <mutex>

namespace {

// ERROR_INVALID_HANDLE: the slot is gone.
constexpr DWORD kErrorSlotGone = 6;

struct CStateNode {
  CImgThreadState m_state;
  CStateNode* m_pNext;
};

// Constant-initialised, so it is destroyed after every object that was initialised at run time,
// which may still call the library from its destructor.
class CStateList {
 public:
  constexpr CStateList() = default;
  ~CStateList() {
    std::lock_guard lock(m_lock);
    m_bTornDown.store(true);
    while (m_pHead) {
      CStateNode* next = m_pHead->m_pNext;
      delete m_pHead;
      m_pHead = next;
    }
  }

  CImgThreadState* Add() {
    std::lock_guard lock(m_lock);
    if (m_bTornDown.load()) throw TlsException{kErrorSlotGone};
    m_pHead = new CStateNode{CImgThreadState(), m_pHead};
    return &m_pHead->m_state;
  }

  bool IsTornDown() const { return m_bTornDown.load(); }

 private:
  std::mutex m_lock;
  CStateNode* m_pHead = nullptr;
  std::atomic<bool> m_bTornDown{false};
};

constinit CStateList g_stateList;
constinit thread_local CImgThreadState* t_pState = nullptr;

}  // namespace

CImgThreadState* CImgTlsSlot::GetThreadState() {
  if (g_stateList.IsTornDown()) throw TlsException{kErrorSlotGone};
  if (!t_pState) t_pState = g_stateList.Add();
  return t_pState;
}

void ImgRecordResult(int nCode) { CImgTlsSlot::GetThreadState()->m_nLastCode = nCode; }
