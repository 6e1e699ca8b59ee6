/*
 * Shows an ownerless message box, its caption empty when no application object exists.
 */
#include "platform/app_message.h"

#include "platform/application.h"

int AfxMessageBox(const std::string& text, UINT type) {
  const CWinApp* app = AfxGetApp();
  return MessageBox(nullptr, text, app ? app->m_strAppName : std::string(), type);
}
