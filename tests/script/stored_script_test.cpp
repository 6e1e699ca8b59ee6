/*
 * Writes script records with AppendScriptRecord, reads them back through CScript::Serialize and
 * compares each line field by field. The document version has to match on both sides, so ArchiveOf
 * sets it on the archive before the read and the same number goes to the writer. Further cases
 * feed cut, empty, negative and oversized records and check how far the archive has moved. The
 * last case copies a filled script and checks which state stays behind.
 */
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "script/script.h"
#include "tests/support/script_record_writer.h"

namespace {

std::vector<StoredScriptLine> SampleLines() {
  StoredScriptLine assignment;
  assignment.opcode = 99;
  assignment.arg2 = "x=1";
  StoredScriptLine loop;
  loop.opcode = 102;
  loop.arg2 = "i=1";
  loop.arg3 = "10";
  loop.arg4 = "kept";
  // A negative integer and a tiny negative double show that sign and exponent survive the round
  // trip.
  loop.value = -7;
  loop.number = -2.5e-300;
  // 300 characters exceed what a one-byte length can hold and 70000 exceed two bytes, so the
  // longer forms of a string length are exercised too.
  StoredScriptLine wide = StoredCommand(30, 2, std::string(300, 'a'), std::string(70000, 'b'));
  wide.value = 0x7FFFFFFF;
  StoredScriptLine ansi = StoredCommand(0, 1, "Caf\xE9 \x80\xFF");
  return {StoredCommand(7, 0), assignment, loop, wide, ansi};
}

void ExpectSameLines(const CScript& script, const std::vector<StoredScriptLine>& lines) {
  // A fatal failure here leaves only this helper, which is enough to keep the loop from indexing
  // past either list.
  ASSERT_EQ(script.m_pLines.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const CScriptLine& got = *script.m_pLines[i];
    const StoredScriptLine& want = lines[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(got.m_nOpcode, want.opcode);
    EXPECT_EQ(got.m_strArg1, want.arg1);
    EXPECT_EQ(got.m_strArg2, want.arg2);
    EXPECT_EQ(got.m_strArg3, want.arg3);
    EXPECT_EQ(got.m_strArg4, want.arg4);
    EXPECT_EQ(got.m_nValue, want.value);
    EXPECT_EQ(got.m_nArgShape, want.shape);
    EXPECT_EQ(got.m_dValue, want.number);
    // These two fields have no counterpart in StoredScriptLine, so after a read or a copy they
    // must still hold their initial values.
    EXPECT_EQ(got.m_bInComment, 0);
    EXPECT_EQ(got.m_strError, "");
  }
}

CArchive ArchiveOf(const std::vector<uint8_t>& bytes, int version) {
  CArchive ar(bytes.data(), bytes.size());
  ar.m_nDocVersion = version;
  return ar;
}

}  // namespace

TEST(StoredScript, ReadsWhatTheWriterWritesInEveryVersion) {
  for (int version : {1, 7, 13, 28, 29, 40}) {
    SCOPED_TRACE(version);
    std::vector<uint8_t> bytes;
    AppendScriptRecord(bytes, SampleLines(), version);
    bytes.push_back(0x5A);  // whatever the document holds next stays unread
    CArchive ar = ArchiveOf(bytes, version);
    CScript script;
    script.Serialize(ar);
    ExpectSameLines(script, SampleLines());
    EXPECT_EQ(ar.Remaining(), 1u);
  }
}

TEST(StoredScript, ReadingReplacesTheLinesHeldBefore) {
  std::vector<uint8_t> bytes;
  AppendScriptRecord(bytes, {StoredCommand(11, 1, "Page 2")}, 29);
  CScript script;
  script.AddLine(std::make_shared<CScriptLine>());
  // A null line is ignored: the count checked next stays at 1.
  script.AddLine(nullptr);
  ASSERT_EQ(script.m_pLines.size(), 1u);
  CArchive ar = ArchiveOf(bytes, 29);
  script.Serialize(ar);
  ExpectSameLines(script, {StoredCommand(11, 1, "Page 2")});
}

TEST(StoredScript, EmptyAndNegativeCountsHoldNoLines) {
  std::vector<uint8_t> empty;
  AppendScriptRecord(empty, {}, 29);
  EXPECT_EQ(empty.size(), 8u);
  // Little-endian, the first four bytes are a count of -2. All eight bytes must still be consumed,
  // as with the empty record.
  std::vector<uint8_t> negative = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (const auto* bytes : {&empty, &negative}) {
    CArchive ar = ArchiveOf(*bytes, 29);
    CScript script;
    script.Serialize(ar);
    EXPECT_TRUE(script.m_pLines.empty());
    EXPECT_TRUE(ar.AtEnd());
  }
}

TEST(StoredScript, EveryShortReadThrows) {
  std::vector<uint8_t> bytes;
  AppendScriptRecord(bytes, {StoredCommand(30, 2, "A", "b"), StoredCommand(12, 0)}, 29);
  // The full length is left out because only that read succeeds.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
    CArchive ar = ArchiveOf(part, 29);
    CScript script;
    EXPECT_THROW(script.Serialize(ar), CArchiveException);
  }
}

TEST(StoredScript, CountBeyondTheDataFailsBeforeMakingLines) {
  std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0x7F};  // two billion lines announced
  // Appended behind the four count bytes, so real data follows the false count. Position 4 below
  // shows that the read stopped right after the count.
  AppendScriptRecord(bytes, {StoredCommand(12, 0)}, 29);
  CArchive ar = ArchiveOf(bytes, 29);
  CScript script;
  EXPECT_THROW(script.Serialize(ar), CArchiveException);
  EXPECT_EQ(ar.Position(), 4u);
}

TEST(StoredScript, CopyFromCopiesStoredFieldsOnly) {
  std::vector<uint8_t> bytes;
  AppendScriptRecord(bytes, SampleLines(), 29);
  CArchive ar = ArchiveOf(bytes, 29);
  CScript source;
  source.Serialize(ar);
  source.m_strName = "Button";
  source.m_nIfDepth = 3;
  source.m_pLines[0]->m_bInComment = 1;
  source.m_pLines[0]->m_strError = "Unknown function x";
  CScript copy;
  // This line must be gone after CopyFrom, which replaces and does not append.
  copy.AddLine(std::make_shared<CScriptLine>());
  copy.CopyFrom(source);
  ExpectSameLines(copy, SampleLines());
  EXPECT_EQ(copy.m_strName, "");
  EXPECT_EQ(copy.m_nIfDepth, 0);
  // The copy owns line objects of its own, so a change to one script's line does not show in the
  // other.
  EXPECT_NE(copy.m_pLines[0], source.m_pLines[0]);
}
