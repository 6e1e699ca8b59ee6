// Processor identification from injected CPUID leaves, and on this machine.
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "objects/cpu_info.h"
#include "player/main_window_script_host.h"
#include "player/player_dlg.h"

namespace {

// A processor described by its leaves; leaves it does not list read as zero.
struct FakeCpu {
  // Source copies 12 bytes without looking at the length, so a shorter string must not be given.
  std::string vendor;  // 12 characters
  uint32_t leaf1eax = 0;
  bool tsc = false;
  uint32_t highestExtended = 0;  // 0x8000000n
  std::string brand = {};        // 48 characters at most

  // The returned function holds a copy of the whole description, so it can outlive the FakeCpu.
  // The clock test relies on this when it calls Source on a temporary.
  CpuidSource Source() const {
    return [cpu = *this](uint32_t leaf, CpuidRegisters& r) {
      r = CpuidRegisters{};
      if (leaf == 0) {
        // CPUID returns the vendor in the order EBX, EDX, ECX: "GenuineIntel" becomes "Genu",
        // "ineI" and "ntel".
        std::memcpy(&r.ebx, cpu.vendor.data(), 4);
        std::memcpy(&r.edx, cpu.vendor.data() + 4, 4);
        std::memcpy(&r.ecx, cpu.vendor.data() + 8, 4);
      } else if (leaf == 1) {
        r.eax = cpu.leaf1eax;
        // Bit 4 of EDX announces the time stamp counter.
        r.edx = cpu.tsc ? 0x10 : 0;
      } else if (leaf == 0x80000000u) {
        r.eax = cpu.highestExtended;
      } else if (leaf >= 0x80000002u && leaf <= 0x80000004u) {
        char part[16] = {};
        // Each of the three leaves carries 16 characters. A brand of 26 characters fills leaf
        // 0x80000002, puts 10 characters and six zero bytes into 0x80000003, and leaves 0x80000004
        // all zero because its offset of 32 lies past the end.
        size_t at = (leaf - 0x80000002u) * 16;
        if (at < cpu.brand.size()) std::memcpy(part, cpu.brand.data() + at, std::min<size_t>(16, cpu.brand.size() - at));
        std::memcpy(&r.eax, part, 4);
        std::memcpy(&r.ebx, part + 4, 4);
        std::memcpy(&r.ecx, part + 8, 4);
        std::memcpy(&r.edx, part + 12, 4);
      }
      return true;
    };
  }
};

// Packs the fields as CPUID leaf 1 does, with the stepping in the low four bits left at zero.
// Leaf1(15, 9, 2) gives 0x200F90.
uint32_t Leaf1(int family, int model, int extFamily = 0) {
  return static_cast<uint32_t>((extFamily << 20) | (family << 8) | (model << 4));
}

// No case here offers extended leaves, so the names come from the tables. Two vendor strings may
// share one number, as both AMD spellings give 0, and an unknown vendor gives 9. An Intel of
// family 15 with a nonzero extended family gets an empty name.
TEST(CpuInfo, IdentifiesVendorFamilyAndName) {
  struct Case {
    FakeCpu cpu;
    int vendor;
    std::string name;
  } cases[] = {
      {{"AMD ISBETTER", Leaf1(5, 8)}, 0, "K6-2"},
      {{"AuthenticAMD", Leaf1(6, 2)}, 0, "Athlon\x99 (0.18 \xB5m)"},
      {{"TransmetaCPU", Leaf1(5, 4)}, 8, "Crusoe TM3x00 and TM5x00"},
      {{"GenuineTMx86", Leaf1(6, 0)}, 8, "Unknown Transmeta family"},
      {{"GenuineIntel", Leaf1(15, 9, 2)}, 1, ""},
      {{"GenuineIntel", Leaf1(15, 2)}, 1, "Pentium\xAE IV (0.13 \xB5m)"},
      {{"GenuineIntel", Leaf1(6, 11)}, 1, "Pentium\xAE III (0.13 \xB5m) With 256 Or 512 KB On-Die L2 Cache "},
      {{"GenuineIntel", Leaf1(5, 12)}, 1, "Unknown Pentium\xAE family"},
      {{"CyrixInstead", Leaf1(6, 7)}, 4, "WinChip C5B\\C5C Core"},
      {{"Geode By NSC", Leaf1(4, 0)}, 2, "Cx486SLC \\ DLC \\ Cx486S A-Step"},
      {{"SomeoneElse!", Leaf1(6, 0)}, 9, "Unknown family"},
  };
  for (const Case& c : cases) {
    // Vendors repeat in the table, so the trace adds the leaf value to tell the cases apart.
    SCOPED_TRACE(c.cpu.vendor + " " + std::to_string(c.cpu.leaf1eax));
    CCpuInfo info(c.cpu.Source());
    EXPECT_EQ(info.m_nVendor, c.vendor);
    EXPECT_STREQ(info.m_szVendor, c.cpu.vendor.c_str());
    EXPECT_EQ(info.GetName(), c.name);
  }
}

// The brand is spread over leaves 0x80000002 to 0x80000004, so it is used only if the processor
// reports at least 0x80000004. Otherwise the name falls back to the tables.
TEST(CpuInfo, BrandStringFollowsTheVendorsRules) {
  struct Case {
    FakeCpu cpu;
    std::string name;
  } cases[] = {
      // Intel pads on the left; the blanks go. Other vendors keep them.
      {{"GenuineIntel", Leaf1(15, 2), false, 0x80000004u, "      Intel(R) Xeon(R) CPU"}, "Intel(R) Xeon(R) CPU"},
      {{"AuthenticAMD", Leaf1(6, 2), false, 0x80000004u, "  AMD Athlon(tm)"}, "  AMD Athlon(tm)"},
      // An Intel of family 6 may not read the extended leaves: the tables name it.
      {{"GenuineIntel", Leaf1(6, 1), false, 0x80000004u, "ignored"}, "P6"},
      // Too few extended leaves.
      {{"AuthenticAMD", Leaf1(6, 2), false, 0x80000003u, "ignored"}, "Athlon\x99 (0.18 \xB5m)"},
      // AMD family 5 only from model 6.
      {{"AuthenticAMD", Leaf1(5, 3), false, 0x80000004u, "ignored"}, "5k86 (PR200)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CCpuInfo(c.cpu.Source()).GetName(), c.name);
  }
}

TEST(CpuInfo, ClockWithoutTimeStampCounter) {
  // Family 6 has no loop constant: no clock.
  CCpuInfo family6(FakeCpu{"GenuineIntel", Leaf1(6, 1), false}.Source());
  EXPECT_EQ(family6.m_pSpeed, nullptr);
  EXPECT_EQ(family6.GetMHz(), -1);
  // Family 5 times its loop.
  CCpuInfo family5(FakeCpu{"GenuineIntel", Leaf1(5, 4), false}.Source());
  // The result depends on the machine that runs the loop, so only its sign can be checked.
  EXPECT_GT(family5.GetMHz(), 0);
  EXPECT_EQ(family5.m_pSpeed, nullptr);
}

TEST(CpuInfo, WithoutCpuidNothingIsKnown) {
  // A source that returns false stands for a processor without CPUID. The vendor is 9 as for an
  // unknown one, but the name is empty and not "Unknown family".
  CCpuInfo none([](uint32_t, CpuidRegisters&) { return false; });
  EXPECT_STREQ(none.GetName(), "");
  EXPECT_EQ(none.GetMHz(), -1);
  EXPECT_EQ(none.m_nVendor, 9);
}

// Text of blanks alone becomes empty: the first erase removes it all, and npos + 1 wraps to 0 for
// the second.
std::string Trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  return s;
}

TEST(CpuInfo, ThisMachinesProcessor) {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, model;
  while (std::getline(cpuinfo, line))
    if (line.rfind("model name", 0) == 0) {
      model = Trimmed(line.substr(line.find(':') + 1));
      break;
    }
  // An unreadable file ends here as well, since the loop then never runs.
  if (model.empty()) GTEST_SKIP() << "/proc/cpuinfo names no model";
  CCpuInfo info;
  EXPECT_EQ(Trimmed(info.GetName()), model);
  EXPECT_GT(info.GetMHz(), 0);

  // What scripts read of the main window.
  CPlayerDlg dlg;
  CMainWindowScriptHost host(dlg);
  dlg.m_evaluator.SetOwner(&host);
  // Evaluate returns a number, so the text goes through the variable s$ to be read back.
  dlg.m_evaluator.Evaluate("s$=proctype()");
  std::string name;
  dlg.m_evaluator.GetStringVariable("s$", name);
  EXPECT_EQ(Trimmed(name), model);
  EXPECT_GT(dlg.m_evaluator.Evaluate("procfreq()"), 0);
  EXPECT_EQ(dlg.m_evaluator.Evaluate("isminimized()"), 0);
  // The host is declared after the dialog and so is destroyed first. The evaluator must let go of
  // it before that.
  dlg.m_evaluator.SetOwner(nullptr);
}

}  // namespace
