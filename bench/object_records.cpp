// Reading pages of 100 and of 10,000 objects: the time per object should not grow with the count.
// Baseline: copying the same record bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "document/page.h"
#include "platform/archive.h"
#include "support/document_writer.h"
#include "support/object_record_writer.h"

namespace {

// A page of n objects of the usual kinds: texts, buttons with scripts, small pictures.
std::vector<uint8_t> PageOfObjects(int n) {
  std::vector<TestObject> objects;
  for (int i = 0; i < n; ++i) {
    TestObject o;
    // Cycles through the types 1, 11 and 3, so 100 objects hold 34, 33 and 33 of them.
    o.type = i % 3 == 0 ? 1 : i % 3 == 1 ? 11 : 3;
    o.name = "Object " + std::to_string(i);
    o.content = "Some text of object " + std::to_string(i);
    // Each object gets these two commands, whatever its type, so script reading weighs equally on
    // all of them.
    o.scripts[1] = {StoredCommand(7, 1, "Page 2"), StoredCommand(30, 2, "x", "y")};
    if (o.type == 3)
      o.pictures[0] = TestObjectPicture::Solid(8, 8, 1, 2, 3, TestObjectPicture::kTaggedRaw);
    objects.push_back(std::move(o));
  }
  TestPage page;
  // Must equal the number of records written below, as it is set apart from them.
  page.objectCount = static_cast<uint32_t>(n);
  // The records, the page record and the reading archive all have to use the same version, 29.
  page.objectRecords = WriteObjectRecords(objects, 29);
  CArchiveWriter w;
  WritePageRecord(w, page, 29);
  return w.m_bytes;
}

void BM_ReadPage(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto bytes = std::make_shared<const std::vector<uint8_t>>(PageOfObjects(n));
  for (auto _ : state) {
    CArchive ar(bytes);
    // The bytes are a bare page record with no document around it, so the version is set by hand
    // before Serialize.
    ar.m_nDocVersion = 29;
    // Declared inside the loop: each pass starts with an empty page, and destroying its objects is
    // timed as well.
    CPage page;
    page.Serialize(ar);
    benchmark::DoNotOptimize(page.m_objects.size());
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes->size()));
}

void BM_CopyPageBytes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // PageOfObjects depends only on n, so these are the same bytes that the read benchmark parses.
  const std::vector<uint8_t> bytes = PageOfObjects(n);
  std::vector<uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

}  // namespace

// Items are objects, so the items rate at 100 and at 10,000 should stay close if reading is
// linear.
BENCHMARK(BM_ReadPage)->Arg(100)->Arg(10000);
BENCHMARK(BM_CopyPageBytes)->Arg(100)->Arg(10000);
