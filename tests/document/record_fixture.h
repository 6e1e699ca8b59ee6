// Reading one record that the test document writer wrote, at a given document version.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/archive.h"
#include "support/archive_writer.h"

inline CArchive ArchiveOf(const CArchiveWriter& w, int version) {
  CArchive ar(w.m_bytes.data(), w.m_bytes.size());
  ar.m_nDocVersion = version;
  return ar;
}
