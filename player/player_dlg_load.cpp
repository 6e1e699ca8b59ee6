// Loading documents: the stand-alone executable's tail, ZLD files and the top-level record.
#include <cstring>
#include <memory>

#include "document/jpeg_picture.h"
#include "document/record_reading.h"
#include "document/zlib_block.h"
#include "platform/archive.h"
#include "platform/decimal.h"
#include "platform/file_system.h"
#include "platform/app_message.h"
#include "player/backdrop.h"
#include "player/player_app.h"
#include "player/player_dlg.h"

namespace {

constexpr char kMagicWord[] = "Qelstudio";
// The terminating zero is not counted, which leaves 9 characters to compare.
constexpr size_t kMagicLength = sizeof kMagicWord - 1;
constexpr size_t kTailFields = 11 + 38;  // the instance field and the GUID before "STANDALONE"
// From the end of the executable backwards: the length takes 4 bytes, "STANDALONE" 10, the GUID 38
// and the instance field 11. That makes 63, so these fields start at e-4, e-14, e-52 and e-63.
constexpr size_t kTailLength = kTailFields + 10 + 4;
// A packed document inside a packed document is allowed, a chain of them is not.
constexpr int kMaxPackedNesting = 4;

// The class library's file-exception causes that an open failure reports.
constexpr char kCauseGeneric = 1;
constexpr char kCauseFileNotFound = 2;

std::string VersionText(std::string magic) {
  // Each pass shortens the text, so the loop ends. "Qelstudio13" leaves "13", which ReadDocument
  // turns into the version number.
  for (size_t at; (at = magic.find(kMagicWord)) != std::string::npos;) magic.erase(at, kMagicLength);
  return magic;
}

std::string CorruptedMessage(const CArchive& ar) {
  if (ar.GetFileName().empty()) return "The document is damaged: it ends inside a record and cannot be read.";
  return "The file " + ar.GetFileName() + " is damaged: it ends inside a record and cannot be read.";
}

}  // namespace

BOOL CPlayerDlg::LoadStandalone(const std::string& exePath, const std::string& documentPath) {
  std::vector<uint8_t> exe;
  if (!ReadFileBytes(exePath, exe)) {
    char cause = FileExists(exePath) ? kCauseGeneric : kCauseFileNotFound;
    AfxMessageBox("Cannot Open " + exePath + "\n" + std::string(1, cause));
    return FALSE;
  }
  const size_t e = exe.size();
  // The size is tested first, as an executable shorter than the tail would make the offsets
  // counted back from its end wrap around.
  if (e < kTailLength || std::memcmp(&exe[e - 14], "STANDALONE", 10) != 0) {
    AfxMessageBox("Corrupted stand-alone file (1)");
    return FALSE;
  }
  m_bOneInstance = std::memcmp(&exe[e - 63], "ONEINSTANCE", 11) == 0;
  std::memcpy(m_szInstanceGuid, &exe[e - 52], 38);
  // The 38 characters in the file carry no terminating zero, so it is added here before the text
  // names the mutex.
  m_szInstanceGuid[38] = 0;
  // The length is stored with its lowest byte first. It covers the container together with the
  // instance field and the GUID: with e of 1000 and l of 600 the container is bytes 386 to 985,
  // and the magic word is expected at 387.
  uint32_t l = static_cast<uint32_t>(exe[e - 4]) | (static_cast<uint32_t>(exe[e - 3]) << 8) |
               (static_cast<uint32_t>(exe[e - 2]) << 16) | (static_cast<uint32_t>(exe[e - 1]) << 24);
  // The container starts at E-14-L and holds at least its length byte and the magic word.
  if (uint64_t{l} + 14 > e || l < kTailFields + 1 + kMagicLength ||
      std::memcmp(&exe[e - 13 - l], kMagicWord, kMagicLength) != 0) {
    AfxMessageBox("Corrupted stand-alone file (2)");
    return FALSE;
  }
  auto appended = std::make_shared<const std::vector<uint8_t>>(exe.begin() + static_cast<ptrdiff_t>(e - 14 - l),
                                                               exe.begin() + static_cast<ptrdiff_t>(e - 14));
  // The container has been copied out, so the executable's bytes are released before the document
  // is loaded.
  exe = {};
  g_dwMutexError = m_instanceMutex.Create(m_szInstanceGuid);
  // When another instance holds the mutex, a one-instance document gives up here without a
  // message, unless a new window was asked for.
  if (!m_bNewWindow && m_bOneInstance && g_dwMutexError == ERROR_ALREADY_EXISTS) return FALSE;
  // A document named by the caller comes first; the appended one is loaded when none is named or
  // when it fails to open.
  if (!documentPath.empty() && OpenDocument(documentPath)) return TRUE;
  CArchive ar(appended);
  Serialize(ar);
  return !m_bLoadError;
}

BOOL CPlayerDlg::OpenDocument(const std::string& path) {
  std::vector<uint8_t> bytes;
  // The file is read before anything is given up, so one that cannot be read leaves the current
  // document in place.
  if (!ReadFileBytes(path, bytes, kMaxDocumentBytes)) {
    if (!m_bQuiet) AfxMessageBox("Cannot find the file\n" + path);
    return FALSE;
  }
  AbortAllWaits();
  // The objects of the document being replaced go.
  m_pInputObject = nullptr;
  m_pVideoObject = nullptr;
  m_pendingDeletions.clear();
  if (IsWindow()) {
    // The script timers and the pending action belong to the document being replaced.
    KillTimer(0);
    KillTimer(4);
    for (uintptr_t id = 1001; id <= 2000; ++id) KillTimer(id);
  }
  RemoveInstalledFonts();
  m_pages.RemoveAllPages();
  CArchive ar(std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), path);
  Serialize(ar);
  return !m_bLoadError;
}

void CPlayerDlg::Serialize(CArchive& ar) {
  if (!ar.IsLoading()) return;
  // Both flags start afresh with each load: a record too old to hold the display mode must not
  // inherit the first, and the second would make a good document look refused after a failed one.
  m_bChangeModeAlways = 0;
  m_bLoadError = 0;
  try {
    StartDocumentBudgets(ar);
    ReadDocument(ar, 0, kMaxDocumentBytes);
  } catch (const CDocumentRefused&) {
    m_bLoadError = 1;
  } catch (const CArchiveException&) {
    AfxMessageBox(CorruptedMessage(ar));
    m_bLoadError = 1;
  }
  // Nothing of a refused document stays half read.
  if (m_bLoadError) m_pages.RemoveAllPages();
}

void CPlayerDlg::ReadDocument(CArchive& ar, int depth, uint64_t bytesLeft) {
  std::string magic;
  try {
    magic = ar.ReadString();
  } catch (const CArchiveException&) {
    // A file too short for even its first string is reported as not being a ZLD file, not as a
    // damaged one.
    magic.clear();
  }
  if (magic.find(kMagicWord) == std::string::npos) {
    if (!m_bQuiet) AfxMessageBox("The file " + ar.GetFileName() + " is not a ZLD file!");
    m_bLoadError = 1;
    if (!m_bLoading) OnCancel();
    return;
  }
  const int version = ReadInt(VersionText(magic));
  theApp.m_nDocVersion = version;
  // ReadTopLevelRecord takes the version from its archive. A packed document has a magic word of
  // its own, so both values are set again for each layer.
  ar.m_nDocVersion = version;
  if (version == 0) {
    AfxMessageBox("This file is corrupted or it was created for new version of QEL player.");
    // Refused: at start-up the program then ends without a window.
    m_bLoadError = 1;
    OnOK();
    return;
  }
  // Older documents have no such field, so the version is tested first; reading it there would
  // shift everything that follows by four bytes.
  if (version >= 13 && ar.ReadU32() != 0) {
    const uint32_t unpacked = ar.ReadU32();
    if (unpacked == 0) return;  // an empty document
    const uint32_t packed = ar.ReadU32();
    // Refused before anything is inflated: the packed documents inside each other may not take
    // more than one document may.
    if (static_cast<int32_t>(unpacked) < 0 || depth >= kMaxPackedNesting || unpacked > bytesLeft)
      RefuseDocument("Uncompression failed (Secure layer)");
    std::vector<uint8_t> inner;
    if (packed == 0) {
      // A packed size of 0 means the inner document is stored as it is, so the unpacked size is
      // the number of bytes to read.
      inner = ar.ReadBytes(unpacked);
    } else {
      if (!InflateFromArchive(ar, packed, unpacked, inner))
        RefuseDocument("Uncompression failed (Secure layer)");
    }
    CArchive innerAr(std::make_shared<const std::vector<uint8_t>>(std::move(inner)), ar.GetFileName());
    // The inner archive goes on with what is left of both budgets; with fresh ones, each layer of
    // packing would renew them.
    innerAr.m_nPictureBytesLeft = ar.m_nPictureBytesLeft;
    innerAr.m_nHeldBytesLeft = ar.m_nHeldBytesLeft;
    // This cannot go below zero, as a larger unpacked size was refused above. With 100 bytes
    // allowed and 60 taken by this layer, the next may unpack to at most 40.
    ReadDocument(innerAr, depth + 1, bytesLeft - unpacked);
    return;
  }
  ReadTopLevelRecord(ar);
}

void CPlayerDlg::ReadTopLevelRecord(CArchive& ar) {
  // The fields carry no names or lengths, so each must be read in this order and under its version
  // test, even when the value is dropped. One read too many or too few shifts all that follow.
  const int v = ar.m_nDocVersion;
  BOOL backdropPicture = FALSE;
  if (v > 7) {
    m_bDragWindow = ar.ReadInt();
    m_nBackdropPictureMode = ar.ReadInt();
    m_bBackdrop = ar.ReadInt();
    m_crBackdrop = ar.ReadU32();
    m_cxBackdropPicture = ar.ReadInt();
    m_cyBackdropPicture = ar.ReadInt();
    m_nAlwaysOnTop = ar.ReadInt();
    // The value 2 stands for desktop mode, not for a window on top, so it is split into its own
    // flag and the field goes back to 0.
    m_bDesktopMode = m_nAlwaysOnTop == 2;
    if (m_bDesktopMode) m_nAlwaysOnTop = 0;
  }
  if (v > 9) m_bBackdropFullScreen = ar.ReadInt();
  if (v > 7) {
    m_bKiosk = ar.ReadInt();
    backdropPicture = ar.ReadInt();
    if (m_bBackdrop) {
      m_bDesktopMode = 0;
      // The picture lies in the archive at just this point, so it has to be read here, before the
      // title.
      ShowBackdrop(ar, backdropPicture);
    }
  }
  m_strTitle = ar.ReadString();
  m_bCaption = ar.ReadInt();
  m_bBorder = ar.ReadInt();
  ar.ReadU32();
  m_bShaped = ar.ReadInt();
  if (v > 6) ar.ReadString();
  m_pages.Serialize(ar);
  ar.ReadU32();
  m_cxPage = ar.ReadInt();
  m_cyPage = ar.ReadInt();
  m_nPaletteAlternate = ar.ReadInt();
  m_strAltDocument = ar.ReadString();
  m_strAltPage = ar.ReadString();
  for (int i = 0; i < 3; ++i) ar.ReadString();
  ar.ReadU32();
  if (v > 4) {
    m_nAlwaysOnTop = ar.ReadInt();
    m_bRememberPosition = ar.ReadInt();
    m_strProfileSection = ar.ReadString();
    if (m_strProfileSection.empty()) m_strProfileSection = "QEL";
  }
  if (v > 5) m_bNoPalette = ar.ReadInt();
  if (v > 8) m_bNoBackground = ar.ReadInt();
  if (v > 11) ar.Skip(2 * 4);
  if (v > 12) {
    m_bChangeDisplayMode = ar.ReadInt();
    // Values above 1 carry a second meaning and are split: 2 becomes m_bChangeModeAlways 1 and
    // m_bChangeDisplayMode 1.
    if (m_bChangeDisplayMode > 1) {
      m_bChangeModeAlways = 1;
      m_bChangeDisplayMode = 1;
    }
    m_nDisplayMode = ar.ReadInt();
    m_nPriority = ar.ReadInt();
  }
  if (v > 13) {
    for (int list = 0; list < 2; ++list) {
      uint32_t n = ar.ReadU32();
      // Each list is a count followed by that many four-byte entries. The product is formed in 64
      // bits, since a count of 0x40000000 would wrap to 0 in 32 bits and nothing would be skipped.
      ar.Skip(uint64_t{n} * 4);
    }
  }
  if (v > 16)
    for (int i = 0; i < 6; ++i) ar.ReadString();
  if (v > 28) ar.ReadString();
  if (v > 17) m_bMinimizeBox = ar.ReadInt();
  if (v > 18) {
    m_bFlashQuiet = ar.ReadInt();
    ar.Skip(2 * 4);
  }
  if (v > 19) ar.ReadU32();
  // Decided last, because the three fields are read in different places and under different
  // version tests.
  if (m_nAlwaysOnTop || m_bCaption) m_bNoBackground = 0;
}

void CPlayerDlg::ShowBackdrop(CArchive& ar, BOOL withPicture) {
  // The backdrop window is kept from one document to the next. The constructor's values serve only
  // the first, so colour and picture mode are set again below for a window that already exists.
  if (!m_backdrop) {
    m_backdrop = std::make_unique<CBackdrop>(m_bBackdropFullScreen, m_crBackdrop, m_nBackdropPictureMode);
    m_pBackdropWnd = m_backdrop.get();
    if (IsWindow()) SetOwner(&m_backdrop->m_dlg);
  }
  m_backdrop->m_dlg.m_clrBack = m_crBackdrop;
  m_backdrop->m_dlg.m_nPictureMode = m_nBackdropPictureMode;
  if (withPicture && ReadBackdropImage(ar))
    m_backdrop->SetPicture(m_pBackdropBits.data(), m_cxBackdropPicture, m_cyBackdropPicture);
  m_pBackdropBits.clear();
  m_backdrop->Repaint();
}

BOOL CPlayerDlg::ReadBackdropImage(CArchive& ar) {
  uint32_t n = ar.ReadU32();
  // The stored size is checked before that many bytes are read.
  if (n > kMaxStoredPictureBytes) RefuseDocument("This file is corrupted");
  m_pBackdropBits.clear();
  if (n == 0) {
    // A size of 0 marks raw pixels of three bytes each, whose amount follows from the size in the
    // record: 640 by 480 takes 921600 bytes.
    uint64_t size = uint64_t{static_cast<uint32_t>(m_cxBackdropPicture)} *
                    static_cast<uint32_t>(m_cyBackdropPicture) * 3;
    ar.Require(size);
    ChargePictureBytes(ar, size);
    m_pBackdropBits = ar.ReadBytes(size);
    return TRUE;
  }
  std::vector<uint8_t> jpeg = ar.ReadBytes(n);
  uint32_t w = 0, h = 0;
  // On failure the JPEG's bytes have already been read, so the record continues at the right place
  // and ShowBackdrop just sets no picture.
  if (!DecodeJpegPicture(ar, jpeg, m_pBackdropBits, w, h)) return FALSE;
  // The decoded size replaces the one from the record, so SetPicture gets the measures that match
  // the pixels.
  m_cxBackdropPicture = static_cast<int>(w);
  m_cyBackdropPicture = static_cast<int>(h);
  return TRUE;
}
