// JPEG data stored in a document, decoded into a picture of the record's own form.
#pragma once
#include <cstdint>
#include <vector>

// Decodes the JPEG file in jpeg into pixels (width x height x 3 RGB bytes, rows top-down); the
// decoded size replaces width and height. False, with nothing changed, when it does not decode.
bool DecodeJpegPicture(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& pixels, uint32_t& width,
                       uint32_t& height);
