// The stored record of a page object, with the fix-ups that bring older records up to date.
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/archive.h"

namespace {

// Every u8 flag of the record reads as 0 or 1.
BYTE ReadFlag(CArchive& ar) { return ar.ReadByte() ? 1 : 0; }

// A count of items that each take at least minBytes must fit what remains, before anything is
// made for them.
uint32_t ReadCount(CArchive& ar, uint64_t minBytes) {
  uint32_t n = ar.ReadU32();
  // The product is taken in 64 bits: 0x20000000 points of 8 bytes make 2^32 bytes, which 32 bits
  // would turn into 0 and let pass.
  ar.Require(uint64_t{n} * minBytes);
  return n;
}

// Rectangle arithmetic on stored values wraps as the 32-bit original does, never overflows.
LONG Moved(LONG value, int by) {
  // A negative step works through unsigned wrap-around: -4 becomes 0xFFFFFFFC, and adding that to
  // 10 gives 6.
  return static_cast<LONG>(static_cast<uint32_t>(value) + static_cast<uint32_t>(by));
}

std::vector<POINT> ReadPoints(CArchive& ar) {
  // A point is stored as two 32-bit integers, hence 8 bytes each.
  uint32_t n = ReadCount(ar, 8);
  std::vector<POINT> points(n);
  for (POINT& p : points) {
    p.x = ar.ReadInt();
    p.y = ar.ReadInt();
  }
  return points;
}

}  // namespace

void CMetaFileRecord::Serialize(CArchive& ar) {
  ar.Read(m_header.data(), m_header.size());
  uint32_t n = ar.ReadU32();
  m_bits = ar.ReadBytes(n);
}

// Reads the fields in stored order. The record has no field markers, so a read that is added,
// dropped or moved shifts everything after it; fields of later versions are read only behind a
// version test. Fields that the version lacks keep the values they had, unless a fix-up sets them.
void CPageObject::Serialize(CArchive& ar) {
  const int v = ar.m_nDocVersion;
  m_bSizeSaved = 0;

  m_strActionTarget = ar.ReadString();
  m_strActionOptions = ar.ReadString();
  m_strAction3 = ar.ReadString();
  m_strAction4 = ar.ReadString();
  m_strAction5 = ar.ReadString();
  m_nAction = ar.ReadInt();
  m_nType = ar.ReadInt();
  // A negative number here is not the type but a mark that the real type follows. The same mark
  // decides further down whether the three mouse scripts are present, so it must be remembered
  // after m_nType is overwritten.
  const bool extended = m_nType < 0;
  if (extended) m_nType = ar.ReadInt();
  m_rect.left = ar.ReadInt();
  m_rect.top = ar.ReadInt();
  m_rect.right = ar.ReadInt();
  m_rect.bottom = ar.ReadInt();
  m_strName = ar.ReadString();
  m_nParam1 = ar.ReadInt();
  m_nParam2 = ar.ReadInt();
  m_nParam3 = ar.ReadInt();
  m_nParam4 = ar.ReadInt();
  m_nParam5 = ar.ReadInt();
  m_strHoverTarget = ar.ReadString();
  m_strPressTarget = ar.ReadString();
  m_nHoverMode = ar.ReadInt();
  m_nPressMode = ar.ReadInt();
  if (v > 1) {
    m_strPressTarget2 = ar.ReadString();
    m_nPressMode2 = ar.ReadInt();
  }
  m_bClickable = ar.ReadInt();
  m_bLinked = ar.ReadInt();
  // A linked object's record holds no pictures block; reading one would take the bytes of the
  // points for pictures.
  if (!m_bLinked) SerializeImages(ar);
  SerializePoints(ar);
  m_bHidden = ar.ReadInt();
  m_bHiddenAtStart = ar.ReadInt();
  m_bRender = ar.ReadInt();
  m_nExtra1 = ar.ReadInt();
  m_nExtra2 = ar.ReadInt();
  m_nExtra3 = ar.ReadInt();
  m_nExtra4 = ar.ReadInt();
  m_nExtra5 = ar.ReadInt();
  m_nExtra6 = ar.ReadInt();
  m_dOpacity = ar.ReadDouble();
  m_nOption4 = ar.ReadInt();
  m_clrColor4 = ar.ReadU32();
  m_strContent = ar.ReadString();

  m_astrMembers.clear();
  uint32_t members = ReadCount(ar, 1);  // a string takes at least its length byte
  for (uint32_t i = 0; i < members; ++i) m_astrMembers.push_back(ar.ReadString());

  ReadFont(ar);

  if (ar.ReadU32()) {
    auto metafile = std::make_unique<CMetaFileRecord>();
    metafile->Serialize(ar);
    // The member is set only after the metafile has been read whole.
    m_pMetaFile = std::move(metafile);
  }
  if (extended && v > 3) {
    m_scriptMouseDown.Serialize(ar);
    m_scriptClick.Serialize(ar);
    m_scriptEvent3.Serialize(ar);
  }
  if (v > 6 && m_nType == OBJ_ANIMATED_GIF) {
    m_nTimerId = ar.ReadInt();
    ReadGifBlock(ar);
  }
  if (v > 11) {
    m_bTip = ar.ReadInt();
    // The text is stored only when the flag is set, so reading it regardless would swallow the
    // scripts that follow.
    if (m_bTip) m_strTip = ar.ReadString();
  }
  if (v > 14) {
    m_scriptEvent4.Serialize(ar);
    m_scriptEvent5.Serialize(ar);
  }
  if (v > 15) m_scriptEvent6.Serialize(ar);

  FixUpBeforeViewFields(v);

  if (v > 22) {
    m_bStretch = ReadFlag(ar);
    m_nScrollX = ar.ReadInt();
    m_nScrollY = ar.ReadInt();
    m_bScrollBars = ReadFlag(ar);
    m_bDragScroll = ReadFlag(ar);
    m_bUsePercent = ReadFlag(ar);
    m_nPercent = ar.ReadInt();
    m_bStretchOption = ReadFlag(ar);
    m_bFillFrame = ReadFlag(ar);
    m_clrFrame = ar.ReadU32();
  }
  if (v > 23) m_bCenter = ReadFlag(ar);

  // This has to follow the view fields: input objects of versions 23 to 27 have just read
  // m_bDragScroll and m_bUsePercent from the record, and the fix-up replaces both.
  FixUpAfterViewFields(v);
}

void CPageObject::ReadFont(CArchive& ar) {
  m_logFont.lfHeight = ar.ReadInt();
  m_logFont.lfWidth = ar.ReadInt();
  m_logFont.lfEscapement = ar.ReadInt();
  m_logFont.lfOrientation = ar.ReadInt();
  m_logFont.lfWeight = ar.ReadInt();
  m_logFont.lfItalic = ar.ReadByte();
  m_logFont.lfUnderline = ar.ReadByte();
  m_logFont.lfStrikeOut = ar.ReadByte();
  m_logFont.lfCharSet = ar.ReadByte();
  m_logFont.lfOutPrecision = ar.ReadByte();
  m_logFont.lfClipPrecision = ar.ReadByte();
  m_logFont.lfQuality = ar.ReadByte();
  m_logFont.lfPitchAndFamily = ar.ReadByte();
  SetFaceName(m_logFont, ar.ReadString());
}

// The block is a 32-bit length and the GIF file; one too short for that gives no decoder.
void CPageObject::ReadGifBlock(CArchive& ar) {
  uint32_t n = ar.ReadU32();
  std::vector<BYTE> block = ar.ReadBytes(n);
  // An empty block leaves any earlier block and decoder in place.
  if (n == 0) return;
  // The bytes move into the member first, because the decoder is loaded from a pointer into
  // m_gifBlock and the local vector ends with this call.
  m_gifBlock = std::move(block);
  m_pGifDecoder.reset();
  if (m_gifBlock.size() < kMinGifBlockSize) return;
  CreateGifDecoder();
  if (m_pGifDecoder) m_pGifDecoder->LoadFromMemory(m_gifBlock.data(), m_gifBlock.size());
}

void CPageObject::SerializePoints(CArchive& ar) {
  m_points = ReadPoints(ar);
  // From version 22 a second set of points follows with its own width and height, which
  // GetImageSize returns for an object that has points but no picture.
  if (ar.m_nDocVersion >= 22) {
    m_pointsOrig = ReadPoints(ar);
    m_cxPointsOrig = ar.ReadInt();
    m_cyPointsOrig = ar.ReadInt();
  }
}

void CPageObject::FixUpBeforeViewFields(int v) {
  // The order of these lines matters: m_nParam1 is copied to m_nExtra4 before it is zeroed, and
  // m_nOption4 to m_nExtra2 before it is reused.
  if (v < 22 && m_nType == OBJ_VIDEO) {
    m_nExtra6 = m_nParam4;
    m_nExtra5 = m_nParam2;
    m_nExtra4 = m_nParam1;
    m_nParam1 = 0;
    m_nExtra2 = m_nOption4;
    // Here m_nOption4 becomes a flag for the presence of the third picture, so the pictures block
    // must have been read already.
    m_nOption4 = m_pImage3.empty() ? 0 : 1;
    m_dOpacity = 1.0;
    // The click script moves to the fourth event: it is copied first, then cleared, and replaces
    // whatever versions 15 to 21 stored there.
    m_scriptEvent4.CopyFrom(m_scriptClick);
    m_scriptClick.RemoveAll();
  }
  if (v < 24 && m_nType == OBJ_TEXT_BUTTON) {
    m_clrColor3 = 0x800000;
    m_clrColor4 = 0xFFFFFF;
  }
  if (v < 25 && m_nType == OBJ_LIST_VIEW) m_nExtra6 = 1;
}

void CPageObject::FixUpAfterViewFields(int v) {
  // The two line steps add up. A right edge of 100 becomes 96 and then 97 for version 24, but 101
  // for version 25, which takes only the second step.
  if (v < 25 && m_nType == OBJ_LINE) {
    m_rect.left = Moved(m_rect.left, 4);
    m_rect.top = Moved(m_rect.top, 4);
    m_rect.right = Moved(m_rect.right, -4);
    m_rect.bottom = Moved(m_rect.bottom, -4);
  }
  if (v < 26 && m_nType == OBJ_LINE) {
    m_rect.right = Moved(m_rect.right, 1);
    m_rect.bottom = Moved(m_rect.bottom, 1);
  }
  // Videos older than version 22 pass through here too, after the earlier fix-up.
  if (v < 27 && m_nType == OBJ_VIDEO && !m_pImage3.empty()) {
    SaveMask();
    FitImageToFrame();
    m_nOption4 = 1;
  }
  if (v < 28 && m_nType == OBJ_INPUT) {
    m_bDragScroll = 0;
    m_nParam1 = 3;
    m_clrColor3 = 0;
    m_nOption3 = 0;
    m_bUsePercent = 1;
  }
}
