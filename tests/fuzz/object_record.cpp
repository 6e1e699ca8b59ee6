// One object record: the first byte is the document version, the rest the record.
#include "document/page_object.h"
#include "document/record_reading.h"
#include "platform/archive.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietMessages();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  CArchive ar(data + 1, size - 1);
  ar.m_nDocVersion = data[0] % 40;
  CPageObject object;
  try {
    object.Serialize(ar);
  } catch (const CDocumentRefused&) {
  } catch (const CArchiveException&) {
  }
  return 0;
}
