// Text input fields of a stand-alone copy under a test X server, typed into with real keys and
// clicks (xdotool): the typed text and its value reach the fields' variables, Tab moves on, Escape
// ends the input, the clipboard keys and the right-press menu copy and paste between fields.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/player_on_x_test.h"
#include "support/polling.h"
#include "support/script_record_writer.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWindowTimeoutMs = 60000;  // a loaded machine starts the copy slowly
constexpr uint32_t kInput = 22, kHotSpot = 4, kScript = 17;

// A one-line field with a single-line border at (20, top), its text in "<name>$" and its value in
// "<name>".
TestObject Field(const std::string& name, int top, int inputType, const std::string& content = "") {
  TestObject o;
  o.type = kInput;
  o.name = name;
  o.rect = RECT{20, top, 220, top + 20};
  o.clickable = 1;
  o.extras[2] = inputType;
  o.actionTarget = name + "$";
  o.actionOptions = name;
  o.options = {1, 0, 0};  // fixed width, no fill, no scrolling
  o.params[0] = 0;        // border style: a single line
  o.colours = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)};  // text, background, border
  o.dragScroll = 0;       // no password
  o.usePercent = 1;       // the clipboard allowed
  o.content = content;
  return o;
}

class Typing : public CPlayerOnXTest {
 protected:
  void SetUp() override {
    TestDocument doc = TestDocument::Simple("Typing", 320, 200, RGB(255, 255, 255));
    TestObject save;
    save.type = kHotSpot;
    save.name = "Save";
    save.rect = RECT{240, 20, 300, 60};
    save.clickable = 1;
    // The text of each field into a file of its name; the integer field's value as that many x.
    for (const char* name : {"Amount", "Second", "Third"})
      save.scripts[1].push_back(StoredAssignment("r=strtofile('" + m_folder.File(name) + "'," + name + "$,'0','0')"));
    save.scripts[1].push_back(StoredAssignment("x$=strofchar('x',Amount)"));
    save.scripts[1].push_back(StoredAssignment("r=strtofile('" + m_folder.File("AmountValue") + "',x$,'0','0')"));
    // The key Q adds a line to a file.
    TestObject key;
    key.type = kScript;
    key.name = "Key Q";
    key.hoverTarget = "Q";
    key.options = {1, 'Q', 0};  // bound to the key without modifiers
    key.scripts[1] = {StoredAssignment("r=strtofile('" + m_folder.File("keys") + "','Q','1','1')")};
    const std::vector<TestObject> objects = {Field("Amount", 20, 1), Field("Second", 60, 0),
                                             Field("From", 100, 0, "copied"), Field("Third", 140, 0), save, key};
    doc.pageManager.pages[0].objectCount = static_cast<uint32_t>(objects.size());
    doc.pageManager.pages[0].objectRecords = WriteObjectRecords(objects, doc.version);
    // Escape asks to close: this object answers instead, and the copy goes on.
    TestObject exit;
    exit.type = kHotSpot;
    exit.name = "CBK_EXIT";
    exit.rect = RECT{0, 0, 1, 1};
    exit.hidden = 1;
    exit.scripts[1] = {StoredAssignment("r=strtofile('" + m_folder.File("exit") + "','asked','0','0')")};
    doc.pageManager.masterLayer.objectCount = 1;
    doc.pageManager.masterLayer.objectRecords = WriteObjectRecords({exit}, doc.version);
    m_exe = MakeStandaloneCopy(m_folder.File("typing"), WriteDocument(doc, TestContainerForm::kPackedZlib));
  }
  void TearDown() override {
    if (!m_player) return;
    m_player->Signal(SIGTERM);
    ASSERT_TRUE(m_player->WaitForExit(10000));
    EXPECT_EQ(m_player->ExitCode(), 0) << m_player->Output();
    ExpectNoSanitizerReport(*m_player);
  }
  void Start() {
    m_player = std::make_unique<CTestProcess>(m_exe, std::vector<std::string>{}, Environment());
    m_window = s_server->FindWindow(m_player->Pid(), kWindowTimeoutMs);
    ASSERT_NE(m_window, 0u) << m_player->Output();
    // The fields are made when they are first drawn: wait for the white page with the border of
    // the last field.
    const SIZE size{320, 200};
    ASSERT_TRUE(Eventually([&] {
      std::vector<uint8_t> pixels = s_server->Screenshot(m_window, size);
      auto colour = [&](int x, int y) {
        const size_t at = (size_t(y) * size.cx + x) * 3;
        return at + 2 < pixels.size() ? RGB(pixels[at], pixels[at + 1], pixels[at + 2]) : COLORREF(-1);
      };
      return colour(10, 5) == RGB(255, 255, 255) && colour(20, 150) == RGB(0, 0, 0);
    }, kWindowTimeoutMs)) << m_player->Output();
    Xdotool({"windowfocus", "--sync", std::to_string(m_window)});
  }
  void Click(int x, int y, const std::string& button = "1", const std::string& repeat = "1") const {
    Xdotool({"mousemove", "--window", std::to_string(m_window), std::to_string(x), std::to_string(y)});
    Xdotool({"click", "--repeat", repeat, "--delay", "80", button});
  }
  void Type(const std::string& text) const { Xdotool({"type", "--delay", "60", text}); }
  void Key(const std::string& key) const { Xdotool({"key", "--delay", "60", key}); }
  // The Save object writes every field's text; true once the files hold what is expected.
  bool Saved(const std::vector<std::pair<std::string, std::string>>& expected) {
    for (const auto& [name, text] : expected) fs::remove(m_folder.File(name));
    Click(270, 40);
    return Eventually([&] {
      for (const auto& [name, text] : expected)
        if (FileText(m_folder.File(name)) != text) return false;
      return true;
    });
  }
  std::string Saved(const std::string& name) const { return FileText(m_folder.File(name)); }

  std::string m_exe;
  std::unique_ptr<CTestProcess> m_player;
  unsigned long m_window = 0;
};

TEST_F(Typing, DigitsReachTheVariablesTabMovesOnEscapeEndsTheInput) {
  Start();
  Click(40, 30);
  Type("1.5");  // the integer field refuses the point
  Key("Tab");
  Type("abc");  // the next field, all of it selected, takes the text
  Key("Escape");
  EXPECT_TRUE(Eventually([&] { return Saved("exit") == "asked"; }));  // the close request went on
  Type("z");  // no field has the input now
  EXPECT_TRUE(Saved({{"Amount", "15"}, {"AmountValue", std::string(15, 'x')}, {"Second", "abc"}}))
      << Saved("Amount") << " " << Saved("AmountValue") << " " << Saved("Second");
}

TEST_F(Typing, ClipboardKeysAndTheRightPressMenuCopyAndPaste) {
  Start();
  Click(40, 110, "1", "2");  // a double click selects all of "copied"
  Key("ctrl+c");
  Click(40, 70);
  Key("ctrl+v");
  Click(40, 150, "3");  // the edit menu of the third field
  Key("p");            // its "&Paste"
  Type("!");           // the field of the menu has the input now, and no other
  EXPECT_TRUE(Saved({{"Second", "copied"}, {"Third", "copied!"}})) << Saved("Second") << " " << Saved("Third");
}

TEST_F(Typing, KeyObjectsHearTheKeysAlsoWhileAFieldTakesTheirCharacters) {
  Start();
  Key("q");
  EXPECT_TRUE(Eventually([&] { return Saved("keys") == "Q"; })) << Saved("keys");
  Click(40, 70);
  Type("q");
  EXPECT_TRUE(Saved({{"Second", "q"}})) << Saved("Second");
  EXPECT_EQ(Saved("keys"), "Q\r\nQ");  // appended on a new line
}

}  // namespace
