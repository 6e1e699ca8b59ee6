// The global atom table of the hand-over between instances: a number for a text, counted by
// reference. Texts are kept exactly (letter case included), since they carry paths.
#pragma once
#include <string>

#include "platform/win_types.h"

using ATOM = WORD;

// 0 for an empty text. Adding a text that is in the table already counts it once more.
ATOM GlobalAddAtom(const std::string& text);
// "" for an atom that is not in the table.
std::string GlobalGetAtomName(ATOM atom);
// 0 when the atom was in the table (its count goes down), the atom itself otherwise.
ATOM GlobalDeleteAtom(ATOM atom);
