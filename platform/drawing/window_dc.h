// Device contexts of a window: they draw into the window's client-sized paint buffer, in client
// coordinates. Invalid when the window does not exist.
#pragma once
#include "platform/drawing/dc.h"

class CWnd;

// For OnPaint: clipped to the part of the client area being painted.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
};

// Anywhere else: the whole client area; what was drawn is shown when the DC ends.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  CWnd* m_pWnd;
};
