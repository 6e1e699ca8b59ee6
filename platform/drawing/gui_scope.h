// A Qt GUI application for programs that draw text without a window of their own (tests, tools).
// Text drawing needs one; when the program already has one, this does nothing.
#pragma once
#include <memory>

class CGuiScope {
 public:
  CGuiScope();
  ~CGuiScope();
  CGuiScope(const CGuiScope&) = delete;
  CGuiScope& operator=(const CGuiScope&) = delete;

 private:
  struct Application;
  std::unique_ptr<Application> m_app;
};
