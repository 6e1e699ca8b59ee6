// What an object holds of the modules that serve the special object types: their windows and
// renderers, the GIF decoder and the metafile picture. The object reads every byte its record
// holds for them and owns what they make; the modules themselves derive from these classes and
// install their factories at start-up. Without a factory the object has no part, and drawing it
// draws nothing.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/object_windows.h"
#include "platform/win_types.h"

class CArchive;
class CDC;
class CPageObject;
class CWnd;

// A window or renderer made for one object (Flash, browser, list view); deleting it releases it.
class CObjectPart {
 public:
  virtual ~CObjectPart() = default;
};

// One image of an animated GIF, relative to the GIF's logical screen.
struct GifFrameInfo {
  WORD left = 0;
  WORD top = 0;
  WORD width = 0;
  WORD height = 0;
  WORD delay = 0;                 // hundredths of a second
  WORD transparentIndex = 0xFFFF;  // 0xFFFF: none
  short disposal = 0;             // 0, 4 keep, 8 restore to background, 12 restore to previous
  int transparent = 0;
};

// The decoder of an animated GIF. The block it loads is a 32-bit length, then the GIF file.
class CGifDecoderPart : public CObjectPart {
 public:
  virtual BOOL LoadFromMemory(const BYTE* block, size_t size) = 0;
  virtual int GetFrameCount() const = 0;
  // FALSE for a frame at or beyond the count.
  virtual BOOL GetFrameInfo(int frame, GifFrameInfo* info) const = 0;
  // Take transparency and key colour from the GIF itself rather than from the object.
  virtual void SetUseOwnKey(BOOL useOwnKey) = 0;
  // Draws the frame with its left-top at (x, y) of the GIF's screen, disposing of the previous one.
  virtual void DrawFrame(CDC& dc, int x, int y, int frame, BOOL transparent, COLORREF key) = 0;
};

// Makes an empty decoder; installed by the GIF module. Without one, objects keep their GIF block
// (CPageObject::m_gifBlock) and have no decoder.
using GifDecoderFactory = std::unique_ptr<CGifDecoderPart> (*)();
void SetGifDecoderFactory(GifDecoderFactory factory);
std::unique_ptr<CGifDecoderPart> MakeGifDecoder();

// The smallest GIF block that holds its 32-bit length and a "GIF87a"/"GIF89a" signature.
constexpr size_t kMinGifBlockSize = 4 + 6;

// The played picture of a metafile record.
class CMetaFilePart {
 public:
  virtual ~CMetaFilePart() = default;
  // Plays the picture scaled into the rectangle; a rectangle with left and right (top and bottom)
  // exchanged mirrors it.
  virtual void Draw(CDC& dc, const RECT& rect) = 0;
};

// The stored metafile of a Metafile object, kept as read for the module that plays it.
struct CMetaFileRecord {
  std::array<BYTE, 24> m_header{};  // placeable metafile header, as stored
  std::vector<BYTE> m_bits;         // enhanced metafile bits; empty: no metafile

  void Serialize(CArchive& ar);

  // Made from the record on its first draw; stays null when no module plays metafiles or the bits
  // make no picture (m_bPlayerMade then keeps it from being tried on every paint).
  std::unique_ptr<CMetaFilePart> m_pPlayer;
  bool m_bPlayerMade = false;
};

// Makes the picture of a record, null when its bits make none; installed by the metafile module.
using MetaFilePartFactory = std::unique_ptr<CMetaFilePart> (*)(const CMetaFileRecord& record);
void SetMetaFilePartFactory(MetaFilePartFactory factory);
std::unique_ptr<CMetaFilePart> MakeMetaFilePart(const CMetaFileRecord& record);

// The layout of a Paragraph: words wrapped to the box, the lines that fit drawn, and its own
// 15-pixel scroll bar right of the box when they do not all fit.
class CTextScrollerPart : public CObjectPart {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual void SetAlign(int align) = 0;  // 0 left, 1 centre, 2 right, 3 justified
  virtual void SetOrigin(int x, int y) = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  // In the DC's font and text colour; style 1 draws a flat bar.
  virtual void Draw(CDC& dc, int style) = 0;
  virtual void PageUp() = 0;
  virtual void PageDown() = 0;
  // The line a point of the bar's track stands for, y from the box's top.
  virtual int LineAt(int y) = 0;

  // What the page's mouse handling reads and sets between drawings.
  int m_nFirstLine = 0;
  RECT m_rcThumb{};
  BOOL m_bUpPressed = FALSE;
  BOOL m_bDownPressed = FALSE;
  BOOL m_bPageUpPressed = FALSE;
  BOOL m_bPageDownPressed = FALSE;
  BOOL m_bThumbPressed = FALSE;
};

using TextScrollerFactory = std::unique_ptr<CTextScrollerPart> (*)();
void SetTextScrollerFactory(TextScrollerFactory factory);
std::unique_ptr<CTextScrollerPart> MakeTextScroller();

// The main window as a text input field sees it.
class CEditFieldHost {
 public:
  virtual ~CEditFieldHost() = default;
  // Invalidation, the client width and the clipboard go through the window itself.
  virtual CWnd& Window() = 0;
  // Registers (or unregisters) a hot key of the window: ids 1, 2, 3 are Ctrl+C, Ctrl+V, Ctrl+X.
  virtual void SetHotKey(BOOL registerKey, int id, UINT modifiers, UINT key) = 0;
  // After a cut or a paste: the window publishes the text and runs the change script.
  virtual void OnInputFieldChanged(CPageObject& object) = 0;
};

// What an Input object hands its field on every draw.
struct EditFieldSettings {
  COLORREF text = 0;
  COLORREF back = 0xFFFFFF;
  COLORREF border = 0;
  BOOL fillBack = FALSE;
  int borderStyle = 3;  // 0 single line, 1 raised, 2 sunken, 3 none
  int inputType = 0;    // 0 any text, 1 integer, 2 number
  BOOL fixedWidth = TRUE;
  BOOL scroll = FALSE;
  BOOL password = FALSE;
  BOOL clipboard = FALSE;
};

// The one-line text field of an Input object, drawn by the player itself on the page.
class CEditFieldPart : public CObjectPart {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
  virtual void SetSettings(const EditFieldSettings& settings) = 0;
  // The field's rectangle in window coordinates; Draw may move its right edge.
  virtual void SetRect(const RECT& rect) = 0;
  virtual RECT GetRect() const = 0;
  // The window whose client width bounds a growing field (null until the first change).
  virtual void SetOwner(CEditFieldHost* owner) = 0;
  // In the DC's font and background mode.
  virtual void Draw(CDC& dc) = 0;

  virtual void OnLButtonDown(CEditFieldHost& main, int x, int y, BOOL keepSelection) = 0;
  virtual void OnMouseMove(CEditFieldHost& main, int x, int y, UINT keys) = 0;
  // FALSE when the character is refused.
  virtual BOOL OnChar(CEditFieldHost& main, UINT ch) = 0;
  // FALSE when the field has no focus; edit becomes 1 for the field's editing keys.
  virtual BOOL OnKeyDown(BYTE* edit, CEditFieldHost& main, UINT vk) = 0;
  virtual void DeleteRange(int from, int to) = 0;
  virtual void SelectAll(CEditFieldHost& main) = 0;
  virtual void KillFocus(CEditFieldHost& main) = 0;
  // 1 copy, 2 paste, 3 cut.
  virtual void ClipboardCommand(CEditFieldHost& main, int command) = 0;
  virtual BOOL IsFocused() const = 0;
  // Ends the tracking of a press without changing the focus.
  virtual void EndTracking() = 0;
};

using EditFieldFactory = std::unique_ptr<CEditFieldPart> (*)(CPageObject& owner);
void SetEditFieldFactory(EditFieldFactory factory);
std::unique_ptr<CEditFieldPart> MakeEditField(CPageObject& owner);

// The renderer of an animated effect object. Drawing sets it up once (resolution, colours, modes,
// speeds, picture), then Init with the effect type and one Step for the first frame.
class CEffectPart : public CObjectPart {
 public:
  virtual void SetResolution(int cx, int cy) = 0;
  virtual void SetColors(COLORREF first, COLORREF second) = 0;
  virtual void SetColorMode(int mode) = 0;
  virtual void SetSpeeds(const std::array<int, 9>& speeds) = 0;
  // RGB, 3 bytes a pixel, rows top-down; copied.
  virtual void SetPicture(const BYTE* rgb, int width, int height) = 0;
  virtual void Init(int type) = 0;
  virtual void Step() = 0;
  // The current frame into the rectangle, stretched when it differs from the resolution.
  virtual void Draw(CDC& dc, int x, int y, int width, int height) = 0;
};

using EffectFactory = std::unique_ptr<CEffectPart> (*)();
void SetEffectFactory(EffectFactory factory);
std::unique_ptr<CEffectPart> MakeEffect();

// The host of one plug-in library. Every call does nothing (a getter answers 0 or "") while no
// library is loaded or the library lacks the operation.
class CPluginPart : public CObjectPart {
 public:
  // path as the object names it (path macros expanded); folder: the program's own folder.
  virtual BOOL Load(const std::string& path, const std::string& folder) = 0;
  virtual BOOL IsLoaded() const = 0;
  virtual void Draw(CDC& dc, int x, int y, int width, int height) = 0;

  // 0 no mouse events, 1 buttons, 2 buttons and moves; points relative to the object's top-left.
  virtual int GetCaptureMouse() const = 0;
  virtual void MouseDown(int x, int y) = 0;
  virtual void MouseUp(int x, int y) = 0;
  virtual void RMouseDown(int x, int y) = 0;
  virtual void RMouseUp(int x, int y) = 0;
  virtual void MouseMove(int x, int y) = 0;

  virtual void SetString(const std::string& text) = 0;
  virtual void SetIntString(const std::string& text) = 0;
  virtual void SetFile(const std::string& name) = 0;
  virtual void SetPath(const std::string& folder) = 0;
  virtual void SetData(int value) = 0;
  virtual int GetData() = 0;
  virtual std::string GetFile() = 0;
  virtual std::string GetTargetName() = 0;
  // The object's own RGB pictures, not copies; null with sizes 0 when absent.
  virtual void SetImage(BYTE* pixels, int width, int height) = 0;
  virtual void SetSecondImage(BYTE* pixels, int width, int height) = 0;
  virtual void SetMaskImage(BYTE* pixels, int width, int height) = 0;
  virtual void SetBounds(int width, int height, int left, int top, int a, int b) = 0;
  virtual void SetFloat(float value) = 0;
  // A rectangle that stays valid and current while its object exists.
  virtual void SetTargetRect(RECT* rect) = 0;
  virtual void SetParentWindow(CWnd* window) = 0;
  // Calls an export without arguments by name (PluginRun).
  virtual void CallExport(const std::string& name) = 0;
};

using PluginFactory = std::unique_ptr<CPluginPart> (*)();
void SetPluginFactory(PluginFactory factory);
std::unique_ptr<CPluginPart> MakePlugin();
