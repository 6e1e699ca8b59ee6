// The names of keys as key objects know them: the character of the key code, upper-cased, or a
// fixed name; an arrow key held down names every key.
#pragma once
#include <string>

// "" for the codes below 32 that have no fixed name.
std::string KeyName(int keyCode);
// KeyName, unless an arrow key is held: then "DOWN", "UP", "LEFT" or "RIGHT" (the last held of
// these, in this order).
std::string DispatchedKeyName(int keyCode);
