// Builds the sample project as a stand-alone copy of the player: make_demo <player> <output>.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/document_writer.h"
#include "support/object_record_writer.h"
#include "support/script_record_writer.h"
#include "support/plain_objects_sample.h"
#include "support/standalone_copy.h"

namespace {

StoredScriptLine Assignment(const std::string& text) {
  StoredScriptLine line;
  line.opcode = 99;
  line.arg2 = text;
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_demo <player executable> <stand-alone copy to write>\n");
    return 2;
  }
  try {
    TestDocument doc = TestDocument::Simple("QEL Player sample", 480, 320, RGB(0x1E, 0x5A, 0x8C));
    // The first page shows one object of every plain type; its push button goes to the second
    // page through a page timer.
    std::vector<TestObject> objects = PlainObjectsSample();
    for (TestObject& object : objects)
      if (object.name == "Push button") object.scripts[1] = {StoredCommand(28, 2, "1", "Second page")};
    doc.pageManager.pages[0].name = "Objects";
    doc.pageManager.pages[0].objectCount = static_cast<uint32_t>(objects.size());
    doc.pageManager.pages[0].objectRecords = WriteObjectRecords(objects, doc.version);
    // Scripts run: the first page's start script starts the clock of the master layer, which counts
    // the seconds it is shown and winds itself up again; the second page goes back after 5 seconds.
    doc.pageManager.pages[0].openScript = {Assignment("visits=visits+1"),
                                           StoredCommand(36, 2, "Master Layer::Clock", "1000")};
    TestPage second;
    second.name = "Second page";
    second.colour = RGB(0xF0, 0xC0, 0x30);
    second.openScript = {StoredCommand(28, 2, "5000", "Objects")};
    doc.pageManager.pages.push_back(second);
    doc.pageManager.masterPage.name = "Master Page 000";
    doc.pageManager.masterLayer.name = "Master Layer 000";
    TestObject clock;
    clock.type = 17;
    clock.name = "Clock";
    clock.rect = {0, 0, 1, 1};
    clock.scripts[1] = {Assignment("seconds=seconds+1"), StoredCommand(36, 2, "Master Layer::Clock", "1000")};
    doc.pageManager.masterLayer.objectCount = 1;
    doc.pageManager.masterLayer.objectRecords = WriteObjectRecords({clock}, doc.version);
    std::string readme = "This file travelled inside the sample project.\n";
    doc.pageManager.embedded.push_back({10, {readme.begin(), readme.end()}, "readme.txt", true});
    TestTail tail;
    tail.guid = "{5A3C8F10-2B47-4D1E-9C60-7E21B4D0A9F3}";
    MakeStandaloneCopy(argv[2], WriteDocument(doc, TestContainerForm::kPackedZlib), tail, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_demo: %s\n", e.what());
    return 1;
  }
  return 0;
}
