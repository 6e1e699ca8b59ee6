// The face-name rule of the font that objects store: a 32-character field with its terminator.
#pragma once
#include <cstring>
#include <string>

#include "platform/drawing/gdi_types.h"

// Takes the name only when it fits the field with its terminator; otherwise the face name keeps
// what it held. Returns whether it was taken.
inline bool SetFaceName(LOGFONT& font, const std::string& name) {
  if (name.size() >= sizeof font.lfFaceName) return false;
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  std::memcpy(font.lfFaceName, name.data(), name.size());
  return true;
}
