/*
 * Looks up the names of an object type and turns a numeric action code with its option text into a
 * description of what a mouse release does. Nothing is carried out here: the caller acts on the
 * returned ReleaseAction. The functions keep no state, and the type table is constant. Unknown
 * codes are normal input, answered with nullptr or with an action that only runs the click script.
 */
#include "document/page_object_types.h"

#include <iterator>

namespace {

// Searched by code from the top, so the order is free but a code must not appear twice.
constexpr PageObjectTypeInfo kTypes[] = {
    {OBJ_TEXT, "Text", "Text"},
    {OBJ_RECTANGLE, "Rectangle", "Rectangle"},
    {OBJ_BITMAP, "Bitmap", ""},
    {OBJ_HOTSPOT, "HotSpot", "HotSpot"},
    {OBJ_IMAGE_BUTTON, "image button", ""},
    {OBJ_LINE, "Line", "Line"},
    {OBJ_CIRCLE, "Circle", "Circle"},
    {OBJ_GROUP, "Group", ""},
    {OBJ_TEXT_BUTTON, "TextButton", "TextBTN"},
    {OBJ_VIDEO, "Video", ""},
    {OBJ_POLYGON, "Polygon", ""},
    {OBJ_METAFILE, "Metafile", ""},
    {OBJ_PARAGRAPH, "Paragraph", "Paragraph"},
    {OBJ_ANIMATED_GIF, "animated GIF", ""},
    {OBJ_SCRIPT, "Script", "Script"},
    {OBJ_PANORAMA, "panorama", ""},
    {OBJ_MATRIX, "Matrix", ""},
    {OBJ_EFFECT, "effect", ""},
    {OBJ_PLUGIN, "PlugIn", ""},
    {OBJ_INPUT, "Input", ""},
    {OBJ_MCI, "MCI object", ""},
    {OBJ_HOSTED_PROGRAM, "hosted program", ""},
    {OBJ_BROWSER, "Browser", ""},
    {OBJ_FLASH, "Flash", ""},
    {OBJ_OWN_TIMER, "own-timer object", ""},
    {OBJ_LIST_VIEW, "list view", ""},
    {OBJ_POLYGON_HOTSPOT, "polygon hot spot", ""},
};

}  // namespace

const PageObjectTypeInfo* FindPageObjectType(int code) {
  for (const PageObjectTypeInfo& info : kTypes)
    if (info.code == code) return &info;
  return nullptr;
}

bool IsNewWindowOption(const std::string& options) {
  // Text shorter than ten characters simply fails the comparison. "new_window,Intro" passes, while
  // "NEW_WINDOWS" fails because its eleventh character is not a comma.
  std::string word = options.substr(0, 10);
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return word == "NEW_WINDOW" && (options.size() == 10 || options[10] == ',');
}

ReleaseAction DescribeReleaseAction(int code, const std::string& options) {
  ReleaseAction action;
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      action.kind = RELEASE_LAUNCH;
      // The code itself serves as the launch mode, and runsClickScript keeps its default of true.
      action.launchMode = code;
      return action;
    case 5:
      action.kind = RELEASE_OPEN_PROJECT;
      if (IsNewWindowOption(options)) {
        action.newInstance = true;
        action.launchMode = 5;
      } else {
        size_t comma = options.find(',');
        // Without a comma the whole option text is taken as the start page.
        action.startPage = comma == std::string::npos ? options : options.substr(comma + 1);
      }
      action.runsClickScript = false;
      return action;
    case 6: action.kind = RELEASE_CLOSE; break;
    case 7: action.kind = RELEASE_FIRST_PAGE; break;
    case 8: action.kind = RELEASE_LAST_PAGE; break;
    case 9: action.kind = RELEASE_NEXT_PAGE; break;
    case 10: action.kind = RELEASE_PREVIOUS_PAGE; break;
    case 11: action.kind = RELEASE_PAGE_BY_NAME; break;
    case 12: action.kind = RELEASE_MINIMIZE; break;
    // Returns here so that the shared lines below do not switch off the click script.
    default: return action;
  }
  action.runsClickScript = false;
  return action;
}
