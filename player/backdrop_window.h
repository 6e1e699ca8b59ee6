// What the main window asks of the backdrop window that covers the screen behind the project.
#pragma once
#include <string>

#include "platform/win_types.h"

class CBackdropWindow {
 public:
  virtual ~CBackdropWindow() = default;
  // pixels: width x height x 3 RGB bytes, rows top-down; the window keeps its own copy.
  virtual void SetPicture(const BYTE* pixels, int width, int height) = 0;
  virtual void DeletePicture() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Repaint() = 0;
  // The scripts' "minimised" state of a project with a backdrop.
  virtual bool IsMinimized() const = 0;
};
