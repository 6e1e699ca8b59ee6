// Sample objects with every stored field away from its default, and the members each must come
// out with when read at a version, with the fix-ups of older versions.
#pragma once
#include <vector>

#include "document/page_object.h"
#include "tests/support/object_record_writer.h"

// Every type code that names a kind.
extern const std::vector<int> kAllTypes;

TestObject SampleObject(int type);
void ExpectAsWritten(const CPageObject& object, const TestObject& spec, int version);
