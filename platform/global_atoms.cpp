/*
 * Keeps counted texts in a map ordered by number, under one mutex that each of the three functions
 * takes before it touches the map. Adding searches by text, the other two by number; an entry goes
 * when its count reaches 0, which frees its number.
 */
#include "platform/global_atoms.h"

#include <map>
#include <mutex>

namespace {

struct Entry {
  std::string text;
  int count;
};

struct Table {
  std::mutex mutex;
  std::map<ATOM, Entry> atoms;
};

// Never deleted, so it can still be used while static objects are destroyed at exit.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

constexpr ATOM kFirst = 0xC000;

}  // namespace

ATOM GlobalAddAtom(const std::string& text) {
  if (text.empty()) return 0;
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (auto& [atom, entry] : t.atoms) {
    if (entry.text == text) {
      ++entry.count;
      return atom;
    }
  }
  // The lowest free number, so that numbers are reused as in the system's table.
  ATOM atom = kFirst;
  // With 0xC000 and 0xC002 in use, the walk stops at 0xC001.
  for (auto& [used, entry] : t.atoms) {
    if (used != atom) break;
    ++atom;
  }
  // Past 0xFFFF the 16-bit number has wrapped to 0.
  if (atom < kFirst) return 0;  // all 16384 in use
  t.atoms[atom] = Entry{text, 1};
  return atom;
}

std::string GlobalGetAtomName(ATOM atom) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.atoms.find(atom);
  return it == t.atoms.end() ? std::string() : it->second.text;
}

ATOM GlobalDeleteAtom(ATOM atom) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.atoms.find(atom);
  if (it == t.atoms.end()) return atom;
  if (--it->second.count == 0) t.atoms.erase(it);
  return 0;
}
