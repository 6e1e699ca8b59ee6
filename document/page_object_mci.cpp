// The MCI object: a media file played through an MCI device under the object's name.
#include <cstdio>

#include "document/page_object.h"
#include "platform/mci.h"
#include "script/script_text.h"

std::vector<std::string> CPageObject::MciCommandStrings(const std::string& command, uintptr_t parentHandle) {
  std::vector<std::string> out;
  const std::string verb = AsciiLower(command);
  if (m_strContent.empty()) return out;
  const std::string& alias = m_strName;
  if (verb == "close") {
    if (m_nParam2 == 1) {
      out.push_back("stop " + alias);
      out.push_back("close " + alias);
    }
    m_nParam2 = 0;
    return out;
  }
  if (m_nParam2 != 1) {
    std::string file = ExpandObjectPath(m_strContent);
    // In quotes, so that a folder or file name with blanks stays one word of the command.
    if (file.find(' ') != std::string::npos) file = "\"" + file + "\"";
    const size_t wav = AsciiLower(m_strContent).find(".wav");
    if (wav != std::string::npos && wav >= 2) {
      out.push_back("open " + file + " alias " + alias);
    } else {
      out.push_back("open " + file + " alias " + alias + " style child parent " + std::to_string(parentHandle));
      char at[64];
      std::snprintf(at, sizeof at, "%d %d %d %d", m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height());
      out.push_back("put " + alias + " window at " + at);
      out.push_back("window " + alias + " state hide");
    }
    m_nParam2 = 1;
  }
  if (verb == "play" || verb == "pause" || verb == "stop") out.push_back(verb + " " + alias);
  return out;
}

void CPageObject::MciObjectCommand(CWnd* parentWindow, const std::string& command) {
  // The device's answers are not looked at.
  for (const std::string& text : MciCommandStrings(command, WindowHandleValue(parentWindow)))
    mciSendString(text, nullptr);
}
