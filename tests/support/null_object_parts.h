// Parts of special objects that do nothing, for tests to derive from and override what they watch.
#pragma once
#include <string>

#include "document/object_parts.h"

// Accepts any data but then has no frames to offer. GetFrameInfo fails for every index, in keeping
// with the count of 0, so a test that overrides one of them will usually need the other as well.
class NullGifDecoder : public CGifDecoderPart {
 public:
  BOOL LoadFromMemory(const BYTE*, size_t) override { return TRUE; }
  int GetFrameCount() const override { return 0; }
  // Leaves the caller's structure untouched.
  BOOL GetFrameInfo(int, GifFrameInfo*) const override { return FALSE; }
  void SetUseOwnKey(BOOL) override {}
  void DrawFrame(CDC&, int, int, int, BOOL, COLORREF) override {}
};

// Holds no text and no geometry, so LineAt gives 0 for every argument; a test that depends on
// which line was hit must override it.
class NullTextScroller : public CTextScrollerPart {
 public:
  void SetText(const std::string&) override {}
  void SetAlign(int) override {}
  void SetOrigin(int, int) override {}
  void SetWidth(int) override {}
  void SetHeight(int) override {}
  void Draw(CDC&, int) override {}
  void PageUp() override {}
  void PageDown() override {}
  int LineAt(int) override { return 0; }
};

// Keeps no state, so nothing that is set can be read back: GetText stays empty after SetText, and
// the mouse and key handlers change neither text nor focus.
class NullEditField : public CEditFieldPart {
 public:
  void SetText(const std::string&) override {}
  std::string GetText() const override { return ""; }
  void SetSettings(const EditFieldSettings&) override {}
  void SetRect(const RECT&) override {}
  // All four sides are 0, whatever SetRect was given.
  RECT GetRect() const override { return {}; }
  void SetOwner(CEditFieldHost*) override {}
  void Draw(CDC&) override {}
  void OnLButtonDown(CEditFieldHost&, int, int, BOOL) override {}
  void OnMouseMove(CEditFieldHost&, int, int, UINT) override {}
  // FALSE for every character, as OnKeyDown is for every key; override them to test code that acts
  // on the result.
  BOOL OnChar(CEditFieldHost&, UINT) override { return FALSE; }
  BOOL OnKeyDown(BYTE*, CEditFieldHost&, UINT) override { return FALSE; }
  void DeleteRange(int, int) override {}
  void SelectAll(CEditFieldHost&) override {}
  void KillFocus(CEditFieldHost&) override {}
  void ClipboardCommand(CEditFieldHost&, int) override {}
  // Stays FALSE even after a click or SelectAll.
  BOOL IsFocused() const override { return FALSE; }
  void EndTracking() override {}
};

// Takes every setting and drops it; no method gives anything back. The picture pointer is neither
// read nor kept, so a test may pass null or a buffer that dies right after the call.
class NullEffect : public CEffectPart {
 public:
  void SetResolution(int, int) override {}
  void SetColors(COLORREF, COLORREF) override {}
  void SetColorMode(int) override {}
  void SetSpeeds(const std::array<int, 9>&) override {}
  void SetPicture(const BYTE*, int, int) override {}
  void Init(int) override {}
  void Step() override {}
  void Draw(CDC&, int, int, int, int) override {}
};

// Load fails and IsLoaded agrees with it. A test that wants its host to treat the plug-in as
// present has to override both, or the two answers contradict each other.
class NullPlugin : public CPluginPart {
 public:
  BOOL Load(const std::string&, const std::string&) override { return FALSE; }
  BOOL IsLoaded() const override { return FALSE; }
  void Draw(CDC&, int, int, int, int) override {}
  int GetCaptureMouse() const override { return 0; }
  void MouseDown(int, int) override {}
  void MouseUp(int, int) override {}
  void RMouseDown(int, int) override {}
  void RMouseUp(int, int) override {}
  void MouseMove(int, int) override {}
  void SetString(const std::string&) override {}
  void SetIntString(const std::string&) override {}
  void SetFile(const std::string&) override {}
  void SetPath(const std::string&) override {}
  void SetData(int) override {}
  // Not linked to SetData, just as GetFile does not return what SetFile was given.
  int GetData() override { return 0; }
  std::string GetFile() override { return ""; }
  std::string GetTargetName() override { return ""; }
  // The three image setters neither read nor write the buffers they are handed, so the pixels stay
  // as they were.
  void SetImage(BYTE*, int, int) override {}
  void SetSecondImage(BYTE*, int, int) override {}
  void SetMaskImage(BYTE*, int, int) override {}
  void SetBounds(int, int, int, int, int, int) override {}
  void SetFloat(float) override {}
  void SetTargetRect(RECT*) override {}
  void SetParentWindow(CWnd*) override {}
  void CallExport(const std::string&) override {}
};

// A child window that exists and keeps no region.
template <class Part>
class NullChildWindow : public Part {
 public:
  // TRUE at all times, even after a derived class was told to close or terminate, since no
  // lifetime is tracked.
  BOOL IsWindow() const override { return TRUE; }
  // For the Win32 function of this name, FALSE means that the window was hidden before, not that
  // the call failed.
  BOOL ShowWindow(int) override { return FALSE; }
  // The region is neither applied nor kept.
  int SetClipRegion(CRgn, int, int, BOOL) override { return 0; }
  BOOL MoveWindow(const RECT&) override { return TRUE; }
};

// Both ways of ending the program do nothing, so IsWindow goes on saying TRUE afterwards.
class NullHostedProgram : public NullChildWindow<CHostedProgramPart> {
 public:
  void CloseApp() override {}
  void Terminate() override {}
};

// Drops the address, so no page is ever loaded; override Navigate to record where the code wanted
// to go.
class NullBrowser : public NullChildWindow<CBrowserPart> {
 public:
  void Navigate(const std::string&) override {}
};

// Movie, settings and play state are all dropped, and there is no getter to ask for them.
class NullFlash : public NullChildWindow<CFlashPart> {
 public:
  void LoadMovie(int, const std::string&) override {}
  void ApplySettings(const FlashSettings&) override {}
  void SetPlaying(BOOL) override {}
};

using NullListView = NullChildWindow<CListViewPart>;

// A video window with nothing opened (state 4).
class NullVideo : public NullChildWindow<CVideoPart> {
 public:
  void Close() override {}
  CPageDisplayHost* GetOwner() const override { return nullptr; }
  // A constant, so Open, Play, Pause, Stop and Close do not move it; a test that follows state
  // changes must override it together with them.
  int GetState() const override { return 4; }
  BOOL HasGraph() const override { return FALSE; }
  BOOL HasMediaControl() const override { return FALSE; }
  BOOL IsAudioOnly() const override { return FALSE; }
  void Show(int) override {}
  // Fails for every file, which fits HasGraph and HasMediaControl being FALSE.
  bool Open(const std::string&, BOOL) override { return false; }
  void Play() override {}
  void Pause(const char*) override {}
  void Stop() override {}
  void Seek(int, BOOL, BOOL) override {}
  void SetRate(double) override {}
  void ChangeRate(double) override {}
  // Stays at 1.0 whatever SetRate or ChangeRate was given.
  double GetRate() override { return 1.0; }
  void SetSize(int, int) override {}
  // Width and height are 0, so code that divides by the video size must check it first.
  SIZE GetVideoSize() const override { return {}; }
  void SetFullScreen(BOOL) override {}
  void SetMute(BOOL) override {}
  void SetLoop(BOOL) override {}
  void SetTimeFormat(BOOL) override {}
  // This switch, mute and loop read FALSE even after their setters were given TRUE.
  BOOL GetFullScreen() const override { return FALSE; }
  BOOL GetMute() const override { return FALSE; }
  BOOL GetLoop() const override { return FALSE; }
  VideoTimeFormat GetTimeFormat() const override { return VideoTimeFormat::None; }
  RECT GetRect() const override { return {}; }
  void SetRect(const RECT&) override {}
  // Null rather than an empty region, so the pointer has to be tested before use.
  const CRgn* GetShape() const override { return nullptr; }
  // This and GetPosition fail without filling the structure, so its contents count only after a
  // true result.
  bool GetInfo(VideoTimeInfo&) override { return false; }
  bool GetPosition(VideoTimeInfo&) override { return false; }
};
