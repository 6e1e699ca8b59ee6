// The type codes of page objects and the release actions an object carries out.
#pragma once
#include <string>

enum PageObjectType {
  OBJ_TEXT = 1,
  OBJ_RECTANGLE = 2,
  OBJ_BITMAP = 3,
  OBJ_HOTSPOT = 4,
  OBJ_IMAGE_BUTTON = 5,
  OBJ_LINE = 6,
  OBJ_CIRCLE = 7,
  OBJ_GROUP = 10,
  OBJ_TEXT_BUTTON = 11,
  OBJ_VIDEO = 12,
  OBJ_POLYGON = 13,
  OBJ_METAFILE = 14,
  OBJ_PARAGRAPH = 15,
  OBJ_ANIMATED_GIF = 16,
  OBJ_SCRIPT = 17,
  OBJ_PANORAMA = 18,
  OBJ_MATRIX = 19,
  OBJ_EFFECT = 20,
  OBJ_PLUGIN = 21,
  OBJ_INPUT = 22,
  OBJ_MCI = 23,
  OBJ_HOSTED_PROGRAM = 24,
  OBJ_BROWSER = 25,
  OBJ_FLASH = 27,
  OBJ_OWN_TIMER = 28,
  OBJ_LIST_VIEW = 29,
  OBJ_POLYGON_HOTSPOT = 30,
};

struct PageObjectTypeInfo {
  int code;
  const char* kind;
  const char* defaultName;  // "" for kinds that have none
};

// The entry of a type code, or nullptr for a code that names no kind (8, 9, 26 and the rest).
const PageObjectTypeInfo* FindPageObjectType(int code);

enum ReleaseActionKind {
  RELEASE_NONE,          // the click script runs
  RELEASE_LAUNCH,        // launch mode 1..4, then the click script runs as well
  RELEASE_OPEN_PROJECT,  // in this window or, with "NEW_WINDOW", in a new instance (launch mode 5)
  RELEASE_CLOSE,
  RELEASE_FIRST_PAGE,
  RELEASE_LAST_PAGE,
  RELEASE_NEXT_PAGE,
  RELEASE_PREVIOUS_PAGE,
  RELEASE_PAGE_BY_NAME,  // the page named by the action target
  RELEASE_MINIMIZE,
};

struct ReleaseAction {
  ReleaseActionKind kind = RELEASE_NONE;
  int launchMode = 0;        // 1..5 where the action launches, else 0
  bool newInstance = false;  // open project: the options begin with "NEW_WINDOW"
  std::string startPage;     // open project in this window: the text after the options' first comma
  bool runsClickScript = true;
};

// Whether an open-project action's options (trimmed) ask for a new instance: "NEW_WINDOW" in any
// letter case, alone or followed by a comma and the start page.
bool IsNewWindowOption(const std::string& options);

// What releasing the mouse over an object with this action code and these options does.
ReleaseAction DescribeReleaseAction(int code, const std::string& options);
