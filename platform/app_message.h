// The class library's application message box: captioned with the application's name.
#pragma once
#include <string>

#include "platform/message_box.h"

int AfxMessageBox(const std::string& text, UINT type = MB_OK);
