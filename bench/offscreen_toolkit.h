// The toolkit's application for benchmarks that make windows or draw text, on the offscreen
// platform, made once for the whole program.
#pragma once
#include <stdlib.h>

#include <memory>

#include "platform/application.h"

inline void NeedToolkit() {
  static std::unique_ptr<CToolkitApplication> toolkit = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "qelplayer-bench";
    static char* argv[] = {name, nullptr};
    return std::make_unique<CToolkitApplication>(argc, argv);
  }();
}
