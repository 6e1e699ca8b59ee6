/*
 * Makes sure a QGuiApplication exists, creating and owning one only when the process has none, and
 * falls back to the offscreen platform when the environment names neither a platform nor a
 * display.
 */
#include "platform/drawing/gui_scope.h"

#include <QGuiApplication>

struct CGuiScope::Application {
  // QGuiApplication keeps referring to argc and argv, so they are declared before app and
  // destroyed after it.
  int argc = 1;
  char name[16] = "qelplayer";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
};

CGuiScope::CGuiScope() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  m_app = std::make_unique<Application>();
}

CGuiScope::~CGuiScope() = default;
