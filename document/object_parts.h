// What an object holds of the modules that serve the special object types: their windows and
// renderers, the GIF decoder and the metafile picture. The object reads every byte its record
// holds for them and owns what they make; the modules themselves derive from these classes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win_types.h"

class CArchive;

// A window or renderer made for one object (Flash, browser, list view, effect, plug-in, edit
// field, text scroller, scroll bar); deleting it releases it.
class CObjectPart {
 public:
  virtual ~CObjectPart() = default;
};

// The window of a hosted program: the object's destructor closes the program before deleting it.
class CHostedProgramPart : public CObjectPart {
 public:
  virtual void CloseApp() = 0;   // the polite close
  virtual void Terminate() = 0;  // ends the program
};

// The video window: closed, then deleted.
class CVideoPart : public CObjectPart {
 public:
  virtual void Close() = 0;
};

// The decoder of an animated GIF. The block it loads is a 32-bit length, then the GIF file.
class CGifDecoderPart : public CObjectPart {
 public:
  virtual BOOL LoadFromMemory(const BYTE* block, size_t size) = 0;
};

// Makes an empty decoder; installed by the GIF module. Without one, objects keep their GIF block
// (CPageObject::m_gifBlock) and have no decoder.
using GifDecoderFactory = std::unique_ptr<CGifDecoderPart> (*)();
void SetGifDecoderFactory(GifDecoderFactory factory);
std::unique_ptr<CGifDecoderPart> MakeGifDecoder();

// The smallest GIF block that holds its 32-bit length and a "GIF87a"/"GIF89a" signature.
constexpr size_t kMinGifBlockSize = 4 + 6;

// The stored metafile of a Metafile object, kept as read for the module that plays it.
struct CMetaFileRecord {
  std::array<BYTE, 24> m_header{};  // placeable metafile header, as stored
  std::vector<BYTE> m_bits;         // enhanced metafile bits; empty: no metafile

  void Serialize(CArchive& ar);
};
