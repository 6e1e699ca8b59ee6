#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/allocation_probe.h"
#include "document/embedded_store.h"
#include "document/record_reading.h"
#include "record_fixture.h"
#include "support/document_writer.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 7);
  return b;
}

void ReadStore(CEmbeddedSoundList& store, const std::vector<TestEmbeddedItem>& items, int v) {
  CArchiveWriter w;
  WriteEmbeddedStore(w, items, v);
  CArchive ar = ArchiveOf(w, v);
  store.Serialize(ar);
  EXPECT_TRUE(ar.AtEnd());
}

}  // namespace

// Files are written with exactly their bytes while the store lives and removed with it; sounds stay
// in memory. Version 10 stores raw bytes with one size, version 11 adds the packed size.
TEST(EmbeddedStore, FilesLiveAsLongAsTheStore) {
  for (int v : {10, 11, 29}) {
    SCOPED_TRACE(v);
    CTestFolder folder;
    std::vector<TestEmbeddedItem> items = {
        {1, Bytes(40, 1), "click.wav"},
        {10, Bytes(5000, 2), "notes.txt", v >= 11},
        {12, Bytes(300, 3), "CURSOR_1.CUR"},
        {10, {}, "empty.bin"},
    };
    {
      CEmbeddedSoundList store(folder.Path());
      ReadStore(store, items, v);
      ASSERT_EQ(store.m_pItems.size(), 4u);
      EXPECT_EQ(store.m_pItems[0]->m_pData, items[0].data);
      EXPECT_EQ(store.m_pItems[0]->m_nSize, 40u);
      EXPECT_TRUE(store.m_pItems[1]->m_pData.empty());
      EXPECT_EQ(ReadTestFile(folder.File("notes.txt")), items[1].data);
      EXPECT_EQ(ReadTestFile(folder.File("CURSOR_1.CUR")), items[2].data);
      EXPECT_FALSE(fs::exists(folder.File("empty.bin")));
      EXPECT_FALSE(fs::exists(folder.File("click.wav")));
      EXPECT_EQ(store.FindByName("cursor_1.cur"), store.m_pItems[2].get());
      EXPECT_EQ(store.FindByName("CLICK.WAV"), store.m_pItems[0].get());
      EXPECT_EQ(store.FindByName("click.wa"), nullptr);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
  }
}

TEST(EmbeddedStore, SecondItemOfTheSameNameOverwrites) {
  CTestFolder folder;
  CEmbeddedSoundList store(folder.Path());
  ReadStore(store, {{10, Bytes(10, 1), "a.dat"}, {11, Bytes(4, 9), "a.dat"}}, 29);
  EXPECT_EQ(ReadTestFile(folder.File("a.dat")), Bytes(4, 9));
}

// A name that is not one plain component writes nothing and deletes nothing, also not when a file
// of that name exists where the name points.
TEST(EmbeddedStore, NamesThatAreNotOnePlainComponent) {
  CTestFolder outside;
  CTestFolder folder;
  fs::create_directory(folder.File("sub"));
  WriteTestFile(outside.File("victim"), {7, 7, 7});
  WriteTestFile(folder.File("sub/kept"), {8});
  std::string up = "../" + fs::path(outside.Path()).filename().string() + "/victim";
  for (std::string name : {std::string(""), std::string("."), std::string(".."), up, std::string("sub/kept"),
                           std::string("sub\\kept"), std::string("c:x"), std::string("bell\x07"),
                           std::string("nul\0x", 5), outside.File("victim")}) {
    SCOPED_TRACE(name);
    {
      CEmbeddedSoundList store(folder.Path());
      ReadStore(store, {{10, Bytes(3, 1), name}}, 29);
      EXPECT_EQ(store.m_pItems.size(), 1u);
    }
    EXPECT_EQ(ReadTestFile(outside.File("victim")), (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(ReadTestFile(folder.File("sub/kept")), (std::vector<uint8_t>{8}));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// A symbolic link planted under a file's name is not followed; a file that cannot be created (the
// link, a name too long for the file system) is left out without a message.
TEST(EmbeddedStore, LinkAtTheNameIsNotFollowed) {
  CMessageLogCapture log;
  CTestFolder outside;
  CTestFolder folder;
  WriteTestFile(outside.File("target"), {1});
  fs::create_symlink(outside.File("target"), folder.File("x.txt"));
  {
    CEmbeddedSoundList store(folder.Path());
    ReadStore(store, {{10, Bytes(3, 1), "x.txt"}, {10, Bytes(3, 1), std::string(300, 'n')}}, 29);
  }
  EXPECT_EQ(ReadTestFile(outside.File("target")), (std::vector<uint8_t>{1}));
  EXPECT_TRUE(log.Texts().empty());
}

// The folder is the one named when the store was made: swapped for a link to another folder
// later, neither the files written nor those deleted at the end go through the link.
TEST(EmbeddedStore, TheFolderSwappedForALinkRedirectsNothing) {
  CTestFolder parent;
  CTestFolder other;
  const std::string path = parent.File("QELPlayer");
  fs::create_directory(path);
  CMessageLogCapture log;
  {
    CEmbeddedSoundList store(path);
    fs::rename(path, parent.File("moved"));
    fs::create_symlink(other.Path(), path);
    WriteTestFile(other.File("victim.txt"), {5});
    ReadStore(store, {{10, Bytes(3, 1), "new.txt"}, {10, Bytes(2, 2), "victim.txt"}}, 29);
    EXPECT_FALSE(fs::exists(other.File("new.txt")));
    EXPECT_EQ(ReadTestFile(parent.File("moved/new.txt")), Bytes(3, 1));
  }
  EXPECT_EQ(ReadTestFile(other.File("victim.txt")), (std::vector<uint8_t>{5}));
  EXPECT_TRUE(fs::is_empty(parent.File("moved")));
}

TEST(EmbeddedStore, SizesLargerThanTheDataAreRefusedWithoutAllocating) {
  for (int v : {10, 29}) {
    SCOPED_TRACE(v);
    CTestFolder folder;
    TestEmbeddedItem item{10, Bytes(16, 1), "big.bin"};
    item.declaredSize = 0xFFFFFFF0;
    CArchiveWriter w;
    WriteEmbeddedStore(w, {item}, v);
    size_t largest = LargestAllocationDuring([&] {
      CArchive ar = ArchiveOf(w, v);
      CEmbeddedSoundList store(folder.Path());
      EXPECT_THROW(store.Serialize(ar), CArchiveException);
    });
    EXPECT_LT(largest, 1u << 20);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
  }
}

TEST(EmbeddedStore, PackedItemOfAnotherSize) {
  CMessageLogCapture log;
  CTestFolder folder;
  TestEmbeddedItem item{10, Bytes(100, 1), "p.bin", true};
  item.declaredSize = 101;
  CArchiveWriter w;
  WriteEmbeddedStore(w, {item}, 29);
  CArchive ar = ArchiveOf(w, 29);
  CEmbeddedSoundList store(folder.Path());
  EXPECT_THROW(store.Serialize(ar), CDocumentRefused);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Uncompression failed (Embedded Sound)"});
}
