// One SetWindowPos call kept for later: the main window applies it once its modal loop runs.
#pragma once
#include "platform/window.h"

struct CWindowPosRequest {
  const CWnd* m_pInsertAfter = nullptr;
  int m_x = 0;
  int m_y = 0;
  int m_cx = 0;
  int m_cy = 0;
  UINT m_nFlags = 0;

  BOOL Apply(CWnd* wnd) const {
    return wnd ? wnd->SetWindowPos(m_pInsertAfter, m_x, m_y, m_cx, m_cy, m_nFlags) : FALSE;
  }
};
