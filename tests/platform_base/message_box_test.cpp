/*
 * Checks which answer a message box gives for its type flags, and what it writes to the log named
 * by an environment variable. The first test asks for the default answer directly, the second
 * calls the boxes and compares the whole log, so field order, escaping and line ends all count.
 * The log variable has to be set before the first box is called.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/message_box.h"
#include "scratch.h"
#include "support/polling.h"

// A default button past the last one falls back to the first: MB_OKCANCEL has two buttons, so
// MB_DEFBUTTON3 gives IDOK.
TEST(MessageBoxDefault, TheChosenDefaultButtonOrTheFirst) {
  struct Case {
    UINT type;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OK | MB_DEFBUTTON2, IDOK},  // only one button
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, IDTRYAGAIN},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON4, IDCANCEL},
      {7, IDOK},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBoxDefaultAnswer(c.type), c.answer) << c.type;
}

TEST(MessageBoxLog, EachBoxIsOneJsonLineInUtf8AnsweredByItsDefault) {
  ScratchFolder dir;
  std::string log = dir / "messages.jsonl";
  ScopedEnv env("QELPLAYER_MESSAGE_LOG", log.c_str());

  EXPECT_EQ(MessageBox(nullptr, "Corrupted stand-alone file (1)", "Untitled", MB_ICONEXCLAMATION),
            IDOK);
  // Windows-1252 text, quotes, backslashes and control characters.
  EXPECT_EQ(MessageBox(nullptr, "Caf\xE9 \"x\"\r\n\\ \x01", "\x80 Title",
                       MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION),
            IDNO);
  // Starts as true so that the check below proves the call itself cleared it.
  bool timedOut = true;
  EXPECT_EQ(MessageBoxWithTimeout(nullptr, "t", "c", MB_RETRYCANCEL | MB_DEFBUTTON2, 50, &timedOut),
            IDCANCEL);
  EXPECT_FALSE(timedOut);

  // The type is logged as a decimal sum of its flags: MB_YESNO 4, MB_ICONQUESTION 32 and
  // MB_DEFBUTTON2 256 make 292.
  EXPECT_EQ(FileText(log),
            "{\"caption\":\"Untitled\",\"text\":\"Corrupted stand-alone file (1)\",\"type\":48,"
            "\"answer\":1}\n"
            "{\"caption\":\"\xE2\x82\xAC Title\",\"text\":\"Caf\xC3\xA9 \\\"x\\\"\\r\\n\\\\ "
            "\\u0001\",\"type\":292,\"answer\":7}\n"
            "{\"caption\":\"c\",\"text\":\"t\",\"type\":261,\"answer\":2}\n");
  struct stat st;
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}
