// JPEG data stored in a document, decoded into a picture of the record's own form.
#pragma once
#include <cstdint>
#include <vector>

class CArchive;

// Decodes the JPEG file in jpeg into pixels (width x height x 3 RGB bytes, rows top-down); the
// decoded size replaces width and height. False, with nothing changed, when it does not decode.
// The pixels are taken from the picture budget of the document read through ar, before decoding
// when the frame header tells the size (the document is refused past the budget).
bool DecodeJpegPicture(CArchive& ar, const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& pixels,
                       uint32_t& width, uint32_t& height);
