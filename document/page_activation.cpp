// A page becoming the current page, and a page being left: its objects are put in their start
// state with their timers and windows, and released again.
#include "document/page.h"
#include "document/page_display_host.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "document/page_timers.h"
#include "imaging/img_lib.h"
#include "platform/decimal.h"
#include "platform/window.h"
#include "script/script_text.h"

namespace {

// The types that ShowWindowOf shows and releases; a type added here needs its case there and in
// WindowOf too. A video also has a window but is not listed, and the panorama's window belongs to
// the page manager.
bool IsWindowedType(int type) {
  return type == OBJ_HOSTED_PROGRAM || type == OBJ_BROWSER || type == OBJ_FLASH || type == OBJ_LIST_VIEW;
}

// main is null when CloseObjectWindows releases the windows.
void ShowWindowOf(CPageObject& o, CPageDisplayHost* main, BOOL show) {
  switch (o.m_nType) {
    case OBJ_HOSTED_PROGRAM: o.ShowAppWindow(main, show); break;
    case OBJ_BROWSER: o.ShowBrowser(main, show); break;
    case OBJ_FLASH: o.ShowFlash(main, show); break;
    case OBJ_LIST_VIEW: o.ShowListView(main, show); break;
    default: break;
  }
}

// The object keeps ownership of the window; the result is null while it has none.
CChildWindowPart* WindowOf(const CPageObject& o) {
  switch (o.m_nType) {
    case OBJ_VIDEO: return o.m_pVideo.get();
    case OBJ_HOSTED_PROGRAM: return o.m_pAppHost.get();
    case OBJ_BROWSER: return o.m_pBrowser.get();
    case OBJ_FLASH: return o.m_pFlash.get();
    case OBJ_LIST_VIEW: return o.m_pListView.get();
    default: return nullptr;
  }
}

// Pictures kept beside the executable: the file named by the object in the images folder.
void LoadOutsidePicture(CPageObject& o, const std::string& path) {
  UINT w = 0, h = 0;
  // The last four characters choose the decoder: "Photo.BMP" is read as BMP, any other ending as
  // JPEG. The length test comes first because a shorter name would make the start of substr wrap
  // round.
  const bool bmp = o.m_strContent.size() >= 4 && AsciiLower(o.m_strContent.substr(o.m_strContent.size() - 4)) == ".bmp";
  CRgbBuffer picture = bmp ? ImgLoadBmpFile(path.c_str(), &w, &h) : ImgLoadJpegFile(path.c_str(), &w, &h);
  // A failed load leaves the object as it was, with its image still empty, so the next activation
  // tries again.
  if (picture.IsEmpty() || w == 0 || h == 0) return;
  o.m_pImage.assign(picture.Bytes(), picture.Bytes() + picture.Size());
  o.m_cxImage = static_cast<int>(w);
  o.m_cyImage = static_cast<int>(h);
  // The rectangle keeps its left and top and takes the picture's size: left 10 and width 200 give
  // right 210.
  o.m_rect.right = o.m_rect.left + o.m_cxImage;
  o.m_rect.bottom = o.m_rect.top + o.m_cyImage;
  o.m_nParam1 = 0;
}

}  // namespace

// The period in milliseconds: delay counts hundredths of a second, and m_nExtra4 scales it as a
// percentage. A delay of 10 gives 100 ms at 100 and 50 ms at 50.
UINT GifTimerPeriod(const CPageObject& o, int delay) {
  return static_cast<UINT>(DoubleToInt(o.m_nExtra4 * 0.01 * delay * 10));
}

// position must be the object's own place in the list, since the objects above it are found from
// there.
void CPage::SetClipOfWindow(CPageObject& o, int position, CPageManager* manager) {
  CChildWindowPart* window = WindowOf(o);
  if (window) window->SetClipRegion(GetClipRegion(position, manager), o.m_rect.left, o.m_rect.top, TRUE);
}

void CPage::Activate(CPageDisplayHost* main, CPageManager* manager) {
  if (main) {
    // The old timers are stopped before the loop, which starts new ones; stopping them afterwards
    // could end those as well.
    KillObjectTimers(main);
    main->KillTimer(kParagraphRepeatTimer);
    main->KillTimer(kVideoTimeTimer);
  }
  m_pHoverObject = m_pHoverShown = m_pPressShown = m_pPressShown2 = nullptr;
  m_pMouseDownObject = m_pPressedParagraph = nullptr;
  m_bMouseDown = FALSE;
  for (size_t i = 0; i < m_objects.size(); ++i) {
    CPageObject& o = *m_objects[i];
    o.m_nState = 0;
    // Undoes any showing or hiding from an earlier visit; it must come before the switch, whose
    // cases test m_bHidden.
    o.m_bHidden = o.m_bHiddenAtStart;
    switch (o.m_nType) {
      case OBJ_ANIMATED_GIF:
        if (!o.m_bHidden && o.m_nOption2 && main && IsGifTimerId(o.m_nTimerId)) {
          const int delay = o.GetGifFrameDelay(0);
          // A first frame with a delay below 1 starts no timer here.
          if (delay >= 1) main->SetTimer(o.m_nTimerId, GifTimerPeriod(o, delay));
        }
        break;
      case OBJ_EFFECT:
        if (!o.m_bHidden && main) main->SetTimer(kEffectTimer, static_cast<UINT>(o.m_nParam2));
        break;
      case OBJ_MCI:
        if (o.m_nParam1 == 0) o.MciObjectCommand(main ? main->Window() : nullptr, "play");
        break;
      case OBJ_PANORAMA:
        // The manager holds one panorama for all its pages, so while it exists a further panorama
        // object makes no window.
        if (manager && !manager->m_pPanorama && main && ObjectWindows().panorama) {
          PanoramaSettings settings;
          // The drawing offset moves both edges alike and keeps the size: left 10 and right 110
          // with an offset of 5 become 15 and 115.
          settings.rect = RECT{o.m_rect.left + o.m_nDrawDx, o.m_rect.top + o.m_nDrawDy,
                               o.m_rect.right + o.m_nDrawDx, o.m_rect.bottom + o.m_nDrawDy};
          settings.hotspot = o.m_strHoverTarget;
          settings.hotspotX = o.m_nExtra3;
          settings.hotspotWidth = o.m_nExtra4;
          manager->m_pPanorama = ObjectWindows().panorama(settings, *main);
          // The factory may answer null, and then nothing is loaded.
          if (CPanoramaPart* panorama = manager->m_pPanorama.get()) {
            main->TakeFocus();
            panorama->LoadPicture(main->ExpandPath(o.m_strContent), o.m_nParam1, o.m_nParam2);
            // A panorama hidden at the start is still made and loaded; only its window is hidden.
            if (o.m_bHidden) panorama->ShowWindow(SW_HIDE);
          }
        }
        break;
      case OBJ_BITMAP: {
        const CRgn covering = GetCoveringRegion(static_cast<int>(i), manager);
        o.CreateScrollBars(&covering);
        // Only an empty image is loaded; CloseObjectWindows empties it again, so the file is read
        // anew on each visit.
        if (o.m_nParam2 == 1 && o.m_pImage.empty() && manager)
          LoadOutsidePicture(o, m_strProgramDir + "/" + manager->m_strImagesFolder + "/" + o.m_strContent);
        break;
      }
      default:
        if (IsWindowedType(o.m_nType)) {
          // The window is shown first because SetClipOfWindow does nothing for an object without
          // one.
          ShowWindowOf(o, main, TRUE);
          SetClipOfWindow(o, static_cast<int>(i), manager);
        }
        break;
    }
  }
}

// Unlike Activate, this leaves the objects' states, hidden flags and timers alone, so it can run
// while the page is in use.
void CPage::PositionChildWindows(CPageDisplayHost* main, CPageManager* manager) {
  for (size_t i = 0; i < m_objects.size(); ++i) {
    CPageObject& o = *m_objects[i];
    if (o.m_nType == OBJ_BITMAP) {
      const CRgn covering = GetCoveringRegion(static_cast<int>(i), manager);
      o.CreateScrollBars(&covering);
    }
    if (IsWindowedType(o.m_nType)) ShowWindowOf(o, main, TRUE);
  }
}

void CPage::CloseObjectWindows() {
  // A fade does not outlive its page: the next visit starts from the saved opacity.
  for (const auto& object : m_objects) {
    // The saved opacity counts only during a fade; copying it to the other objects could bring
    // back an old value.
    if (!object->m_bFading) continue;
    object->m_bFading = 0;
    object->m_dOpacity = object->m_dFadeSaved;
  }
  // Must agree with the flags just cleared, as it counts the objects fading out.
  m_nFading = 0;
  for (const auto& object : m_objects) {
    CPageObject& o = *object;
    o.DestroyScrollBars();
    if (o.m_nType == OBJ_EFFECT) o.m_pEffect.reset();
    if (o.m_nType == OBJ_MCI) o.MciObjectCommand(nullptr, "close");
    if (IsWindowedType(o.m_nType)) ShowWindowOf(o, nullptr, FALSE);
    if (o.m_nType == OBJ_BITMAP && o.m_nParam2 == 1) {
      // Only pictures loaded from outside files are dropped, since Activate can load them again;
      // one stored in the document has to stay. The swap hands the old data to a temporary that
      // frees it at once.
      CPicture().swap(o.m_pImage);
      o.m_cxImage = o.m_cyImage = 0;
    }
  }
}

void CPage::RefreshVideos() {
  for (const auto& object : m_objects)
    if (object->m_nType == OBJ_VIDEO) object->VideoCommand(4, nullptr);
}
