// Objects added to a page for a test.
#pragma once
#include <memory>
#include <string>

#include "document/page.h"

inline CPageObject& AddObject(CPage& page, int type, const std::string& name, RECT rect = {10, 10, 50, 50}) {
  page.m_objects.push_back(std::make_unique<CPageObject>());
  CPageObject& o = *page.m_objects.back();
  o.m_nType = type;
  o.m_strName = name;
  o.m_rect = rect;
  return o;
}
