#include "platform/application.h"
#include "player/player_app.h"

int main(int argc, char** argv) {
  // Naming theApp here links the application object in; the start-up runs the one that registered.
  CWinApp* app = &theApp;
  return app == AfxGetApp() ? AfxWinMain(argc, argv) : 1;
}
