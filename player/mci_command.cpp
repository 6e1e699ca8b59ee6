/*
 * Turns a script's command text into an MCI call and the textual reply into one number: prepare,
 * send, then read.
 */
#include "player/mci_command.h"

#include <cstdint>

#include "platform/decimal.h"
#include "platform/mci.h"
#include "player/player_dlg.h"

std::string PrepareMciCommand(const std::string& command, CPlayerDlg* mainWindow) {
  std::string text = mainWindow ? mainWindow->ExpandPath(command) : command;
  static const std::string kThis = "<This>";
  if (size_t at = text.find(kThis); at != std::string::npos)
    text.replace(at, kThis.size(), std::to_string(WindowHandleValue(mainWindow)));
  return text;
}

int ReadMciReply(const std::string& reply) {
  if (size_t colon = reply.find(':'); colon != std::string::npos && colon >= 1) {
    // "3:25" gives 3 x 60 + 25 = 205, and "1:02:30" gives 62, since only the first colon splits
    // the text. A colon in first place does not count as a time.
    int64_t minutes = DoubleToInt(ReadDecimal(reply.substr(0, colon)));
    int64_t seconds = DoubleToInt(ReadDecimal(reply.substr(colon + 1, 2)));
    return static_cast<int>(minutes * 60 + seconds);  // wraps as the 32-bit sum does
  }
  if (reply == "playing") return -2;
  if (reply == "stopped") return -1;
  return DoubleToInt(ReadDecimal(reply));
}

int ExecuteMciCommand(const std::string& command, CPlayerDlg* mainWindow) {
  std::string reply;
  mciSendString(PrepareMciCommand(command, mainWindow), &reply);
  return ReadMciReply(reply);
}
