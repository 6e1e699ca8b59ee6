/*
 * Holds the cursor pictures as text and finds one by its number. An entry of kPictures ties a
 * number to a null-terminated array of rows, a hot spot given as column and row from 0 in the rows
 * as drawn, and a number of turns. The four direction cursors share one array and differ only in
 * number and turns, so a change to its rows changes all four. Nothing here turns or draws a
 * picture; an entry only says what is to be shown.
 */
#include "resources/cursor_pictures.h"

namespace {

// The hot spot 5, 0 is the left of the two black pixels that close the fingertip.
const char* const kPointingHand[] = {
    ".....##...........",
    "....#oo#..........",
    "....#oo#..........",
    "....#oo#..........",
    "....#oo#..........",
    "....#oo###........",
    "....#oo#oo###.....",
    "....#oo#oo#oo##...",
    ".##.#oo#oo#oo#o#..",
    "#oo##oooooooo#o#..",
    "#ooo#oooooooooo#..",
    ".#oooooooooooooo#.",
    "..#ooooooooooooo#.",
    "..#ooooooooooooo#.",
    "...#oooooooooooo#.",
    "...#ooooooooooo#..",
    "....#oooooooooo#..",
    "....#ooooooooo#...",
    ".....#oooooooo#...",
    ".....#oooooooo#...",
    ".....##########...",
    nullptr};

// The hot spot 8, 8 lies in the white of the palm.
const char* const kOpenHand[] = {
    ".......##.........",
    "...##.#oo###......",
    "..#oo##oo#oo#.....",
    "..#oo##oo#oo#.##..",
    "...#oo#oo#oo##oo#.",
    "...#oo#oo#oo#oo#..",
    ".##.#ooooooo#oo#..",
    "#oo##ooooooooooo#.",
    "#ooo#oooooooooo#..",
    ".#ooooooooooooo#..",
    "..#oooooooooooo#..",
    "..#ooooooooooo#...",
    "...#oooooooooo#...",
    "....#oooooooo#....",
    ".....#ooooooo#....",
    ".....#########....",
    nullptr};

// It has 11 rows against the 16 of the open hand, and its hot spot is in row 5 instead of 8; both
// lie in column 8, inside the palm.
const char* const kClosedHand[] = {
    "....##.##.##......",
    "...#oo#oo#oo##....",
    "...#oooooooo#o#...",
    "..##oooooooooo#...",
    ".#oo#ooooooooo#...",
    ".#oooooooooooo#...",
    "..#ooooooooooo#...",
    "..#oooooooooo#....",
    "...#ooooooooo#....",
    "....#ooooooo#.....",
    "....#########.....",
    nullptr};

// The tip is the single black pixel in the top left corner, hence the hot spot 0, 0.
const char* const kArrow[] = {
    "#...........",
    "##..........",
    "#o#.........",
    "#oo#........",
    "#ooo#.......",
    "#oooo#......",
    "#ooooo#.....",
    "#oooooo#....",
    "#ooooooo#...",
    "#oooooooo#..",
    "#ooooo#####.",
    "#oo#oo#.....",
    "#o#.#oo#....",
    "##..#oo#....",
    "#....#oo#...",
    ".....#oo#...",
    "......##....",
    nullptr};

// The first eleven columns repeat kArrow, so the tip and the hot spot are the same; the question
// mark starts in column 11. A change to the arrow has to be made in both.
const char* const kHelpArrow[] = {
    "#...................",
    "##..................",
    "#o#..........####...",
    "#oo#........#oooo#..",
    "#ooo#......#oo##oo#.",
    "#oooo#.....#o#..#o#.",
    "#ooooo#.........#o#.",
    "#oooooo#.......#oo#.",
    "#ooooooo#.....#oo#..",
    "#oooooooo#....#o#...",
    "#ooooo#####...#o#...",
    "#oo#oo#.......###...",
    "#o#.#oo#......#o#...",
    "##..#oo#......###...",
    "#....#oo#...........",
    ".....#oo#...........",
    "......##............",
    nullptr};

// Pointing left; the other directions are its quarter turns.
const char* const kDirectionArrow[] = {
    "......#..........",
    ".....##..........",
    "....#o#..........",
    "...#oo##########.",
    "..#ooooooooooooo#",
    ".#oooooooooooooo#",
    "#ooooooooooooooo#",
    ".#oooooooooooooo#",
    "..#ooooooooooooo#",
    "...#oo##########.",
    "....#o#..........",
    ".....##..........",
    "......#..........",
    nullptr};

// The hot spot 6, 5 is where the two bars of the plus sign cross, not the middle of the whole
// picture, which includes the handle.
const char* const kMagnifier[] = {
    "....#####.......",
    "..##ooooo##.....",
    ".#ooooooooo#....",
    ".#oooo#oooo#....",
    "#ooooo#ooooo#...",
    "#oo#######oo#...",
    "#ooooo#ooooo#...",
    ".#oooo#oooo#....",
    ".#ooooooooo#....",
    "..##ooooo####...",
    "....#####o#oo#..",
    "..........#ooo#.",
    "...........#ooo#",
    "............#oo#",
    ".............##.",
    nullptr};

// With 21 rows of 21 columns, the hot spot 10, 10 has ten pixels on every side.
const char* const kCrossHair[] = {
    "..........o..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........o..........",
    "o#########o.o#######o",
    "..........o..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........#..........",
    "..........o..........",
    nullptr};

// A picture of 18 by 18 has no middle pixel; the hot spot 9, 8 is one of the four around the
// centre, on the black edge of the bar.
const char* const kForbidden[] = {
    "......######......",
    "....##oooooo##....",
    "...#oo######oo#...",
    "..#o##......##o#..",
    ".#o#.........#o#..",
    ".#o#........#o#o#.",
    "#o#........#o#.#o#",
    "#o#.......#o#..#o#",
    "#o#......#o#...#o#",
    "#o#.....#o#....#o#",
    "#o#....#o#.....#o#",
    "#o#...#o#......#o#",
    ".#o#.#o#......#o#.",
    ".#o##o#.......#o#.",
    "..#oo#......##o#..",
    "...#oo######oo#...",
    "....##oooooo##....",
    "......######......",
    nullptr};

// The hot spot 7, 9 is the middle of 15 columns and 19 rows, at the waist of the glass.
const char* const kHourglass[] = {
    "###############",
    "#ooooooooooooo#",
    "###############",
    ".#ooooooooooo#.",
    ".#o#########o#.",
    ".#oo#######oo#.",
    "..#oo#####oo#..",
    "...#oo###oo#...",
    "....#oo#oo#....",
    ".....#ooo#.....",
    "....#oo#oo#....",
    "...#oooooooo#..",
    "..#ooooo#oooo#.",
    ".#oooo###oooo#.",
    ".#ooo#####ooo#.",
    ".#oo#######oo#.",
    "###############",
    "#ooooooooooooo#",
    "###############",
    nullptr};

// Hot spots are those of the unturned rows. The direction arrow is 17 by 13 with its tip at 0, 6;
// one clockwise turn takes the tip to 6, 0, two to 16, 6 and three to 6, 16.
const CursorPicture kPictures[] = {
    {18007, kArrow, 0, 0, 0},
    {18008, kHourglass, 7, 9, 0},
    {18015, kPointingHand, 5, 0, 0},
    {18026, kOpenHand, 8, 8, 0},
    {18027, kClosedHand, 8, 5, 0},
    {18028, kMagnifier, 6, 5, 0},
    {18029, kDirectionArrow, 0, 6, 0},  // left
    {18030, kDirectionArrow, 0, 6, 2},  // right
    {18031, kDirectionArrow, 0, 6, 1},  // up
    {18032, kDirectionArrow, 0, 6, 3},  // down
    {18033, kCrossHair, 10, 10, 0},
    {18034, kHelpArrow, 0, 0, 0},
    {18035, kForbidden, 9, 8, 0},
};

}  // namespace

// The search goes from the top and stops at the first match, so a second entry with the same
// number would not be reached. The result points into the constant table and is not the caller's
// to free.
const CursorPicture* FindCursorPicture(unsigned id) {
  for (const CursorPicture& p : kPictures)
    if (p.id == id) return &p;
  return nullptr;
}
