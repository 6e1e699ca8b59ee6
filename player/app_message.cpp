/*
 * Shows a message box that has no owner window and is titled with the application's name.
 */
#include "player/app_message.h"

#include "player/player_app.h"

int AfxMessageBox(const std::string& text, UINT type) {
  return MessageBox(nullptr, text, theApp.m_strAppName, type);
}
