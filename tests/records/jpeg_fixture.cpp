// The image tests' JPEG encoder and reference decoder, built into this program too so that object
// pictures can be stored as JPEG.
#include "tests/imaging/jpeg_writer.cpp"
