// Builds the sample project as a stand-alone copy of the player: make_demo <player> <output>.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/document_writer.h"
#include "support/plain_objects_sample.h"
#include "support/standalone_copy.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_demo <player executable> <stand-alone copy to write>\n");
    return 2;
  }
  try {
    TestDocument doc = TestDocument::Simple("QEL Player sample", 480, 320, RGB(0x1E, 0x5A, 0x8C));
    // The first page shows one object of every plain type.
    const std::vector<TestObject> objects = PlainObjectsSample();
    doc.pageManager.pages[0].name = "Objects";
    doc.pageManager.pages[0].objectCount = static_cast<uint32_t>(objects.size());
    doc.pageManager.pages[0].objectRecords = WriteObjectRecords(objects, doc.version);
    TestPage second;
    second.name = "Second page";
    second.colour = RGB(0xF0, 0xC0, 0x30);
    doc.pageManager.pages.push_back(second);
    doc.pageManager.masterPage.name = "Master Page 000";
    doc.pageManager.masterLayer.name = "Master Layer 000";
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
