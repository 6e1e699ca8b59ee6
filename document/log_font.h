// The font description that objects store: the LOGFONT fields in their stored order, the face
// name a 32-character field including its terminator.
#pragma once
#include <cstring>
#include <string>

#include "platform/win_types.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

// Takes the name only when it fits the field with its terminator; otherwise the face name keeps
// what it held. Returns whether it was taken.
inline bool SetFaceName(LOGFONT& font, const std::string& name) {
  if (name.size() >= LF_FACESIZE) return false;
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  std::memcpy(font.lfFaceName, name.data(), name.size());
  return true;
}
