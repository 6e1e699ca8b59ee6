/*
 * Checks which mount point FindOpticalMountPoint picks from the text of a mount table.
 */
#include <gtest/gtest.h>

#include "player/system_folders.h"

TEST(SystemFolders, FirstOpticalMountPoint) {
  struct Case {
    const char* table;
    const char* mountPoint;
  };
  // The first match wins, by device name or by file system type. Three octal digits are decoded,
  // so \040 becomes a space, but the incomplete \04 stays as written.
  const Case cases[] = {
      {"", ""},
      {"/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n", ""},
      {"/dev/sda1 / ext4 rw 0 0\n/dev/sr0 /media/cdrom0 iso9660 ro 0 0\n/dev/sr1 /media/cdrom1 udf ro 0 0\n",
       "/media/cdrom0"},
      {"/dev/loop3 /mnt/My\\040Disc udf ro 0 0\n", "/mnt/My Disc"},
      {"/dev/sr0 /media/back\\134slash auto ro 0 0\n", "/media/back\\slash"},
      {"/dev/sr0 /media/odd\\04 auto ro 0 0\n", "/media/odd\\04"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindOpticalMountPoint(c.table), c.mountPoint) << c.table;
}
