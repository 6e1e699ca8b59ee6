// A page of objects made in the test, with the recording main window.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/page.h"
#include "document/page_manager.h"
#include "document/page_object_types.h"
#include "recording_input_host.h"

// Puts objects on a page in memory and sends it mouse moves, presses and releases, with a
// recording host in the main window's place. A test adds objects, calls Move, Down or Up, then
// reads host.Take() for what the page asked and code and text for what a release answered. Objects
// are appended, and a later one lies above an earlier one.
inline CPageObject& AddObject(CPage& page, int type, const std::string& name, RECT rect, bool clickable = true) {
  auto object = std::make_unique<CPageObject>();
  object->m_nType = type;
  object->m_strName = name;
  object->m_rect = rect;
  object->m_bClickable = clickable;
  page.m_objects.push_back(std::move(object));
  return *page.m_objects.back();
}

class PageInputTest : public testing::Test {
 protected:
  PageInputTest() { host.page = &page; }

  CPageObject& Add(int type, const std::string& name, RECT rect, bool clickable = true) {
    return AddObject(page, type, name, rect, clickable);
  }
  // A hidden target far from the buttons.
  CPageObject& Target(const std::string& name, int slot) {
    // Slot 0 spans 500 to 510 and slot 1 spans 520 to 530, so targets in different slots do not
    // overlap.
    CPageObject& t = Add(OBJ_RECTANGLE, name, RECT{500 + 20 * slot, 500, 510 + 20 * slot, 510}, false);
    t.m_bHidden = TRUE;
    return t;
  }
  CPageObject* Move(int x, int y, bool scripts = true) { return page.OnMouseMove(&host, 0, x, y, nullptr, scripts); }
  CPageObject* Down(int x, int y) { return page.OnLButtonDown(&host, x, y, nullptr); }
  CPageObject* Up(int x, int y) { return page.OnLButtonUp(&host, x, y, &code, &text); }

  CPage page;
  CRecordingInputHost host;
  // These differ from the empty answer of a release, 0 and "", so an output that was not written
  // shows.
  int code = -1;
  std::string text = "not set";
};

using Events = std::vector<std::string>;
