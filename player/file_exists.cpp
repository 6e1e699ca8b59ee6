/*
 * Refuses overlong names before the file system is asked.
 */
#include "player/file_exists.h"

#include "platform/file_system.h"

BOOL FileExists(const std::string& name) {
  if (name.size() > 250) return FALSE;
  // The string_view picks the platform's overload; a plain name would call this function again
  // without end.
  return FileExists(std::string_view(name)) ? TRUE : FALSE;
}
