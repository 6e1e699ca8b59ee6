/*
 * Keeps the program's single factory table, built on the first call.
 */
#include "document/object_windows.h"

ObjectWindowFactories& ObjectWindows() {
  static ObjectWindowFactories factories;
  return factories;
}
