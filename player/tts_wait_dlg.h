// The small black window shown while the speech engine starts.
#pragma once
#include "platform/window.h"

class CTtsWaitDlg : public CWnd {
 public:
  // Modeless, without a parent or caption, in the size of 152 x 26 dialog units.
  BOOL Create();

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd() override { return TRUE; }  // the paint covers it
};
