// Whether a picture of the object holds the pixels its sizes promise.
#pragma once
#include <cstdint>

#include "document/page_object.h"

inline bool HasPixels(const CPicture& picture, int w, int h) {
  return w > 0 && h > 0 && picture.size() >= uint64_t(w) * uint64_t(h) * 3;
}
