/*
 * Identifies the processor through CPUID and estimates its clock. Identify does all the work
 * during construction: it reads the vendor, then family and model, measures the clock, and last
 * takes the name from the processor's brand string or from built-in tables. The order matters,
 * since the choice of measurement needs the feature bits, and the choice of name needs vendor,
 * family and model. Each step leaves its result in members, which keep their defaults when CPUID
 * is not available.
 */
#include "objects/cpu_info.h"

#include <chrono>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
// Without this macro ExecuteCpuid returns false and CCpuSpeed keeps its -1.
#define QEL_HAS_X86 1
#endif

namespace {

// The values are stored in the public m_nVendor, so their order counts; kOther has to stay 9, the
// default in the class.
enum Vendor { kAmd, kIntel, kNsc, kUmc, kCyrix, kNexGen, kCentaur, kRise, kTransmeta, kOther };

// Needs a terminated string and compares it whole, including blanks at the end as in "UMC UMC UMC
// ".
int VendorOf(const char* text) {
  static const std::pair<const char*, int> kVendors[] = {
      {"AuthenticAMD", kAmd},      {"AMD ISBETTER", kAmd},      {"GenuineIntel", kIntel},
      {"Geode By NSC", kNsc},      {"UMC UMC UMC ", kUmc},      {"CyrixInstead", kCyrix},
      {"NexGenDriven", kNexGen},   {"CentaurHauls", kCentaur},  {"RiseRiseRise", kRise},
      {"GenuineTMx86", kTransmeta}, {"TransmetaCPU", kTransmeta}};
  for (auto [name, vendor] : kVendors)
    if (std::strcmp(text, name) == 0) return vendor;
  return kOther;
}

struct ModelName {
  int model;
  const char* name;
};

// Returns one of the string literals passed in, so the result outlives the temporary list.
const char* Lookup(std::initializer_list<ModelName> names, int model, const char* unknown) {
  for (const ModelName& m : names)
    if (m.model == model) return m.name;
  return unknown;
}

// The time-stamp cycles spent in one busy wait of waitMs on the monotonic clock.
uint64_t CyclesOfWait(int waitMs) {
#ifdef QEL_HAS_X86
  using Clock = std::chrono::steady_clock;
  uint64_t start = __rdtsc();
  // The clock is read for a wait of 0 as well, so that CCpuSpeed can subtract the cost of this
  // call.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
  if (waitMs > 0)
    while (Clock::now() < end) {
    }
  return __rdtsc() - start;
#else
  (void)waitMs;
  return 0;
#endif
}

}  // namespace

bool ExecuteCpuid(uint32_t leaf, CpuidRegisters& out) {
#ifdef QEL_HAS_X86
  // Tells whether CPUID exists at all. The requested leaf is not compared with the highest one;
  // for the brand leaves Identify does that through MayReadExtendedLeaf.
  if (__get_cpuid_max(0, nullptr) == 0) return false;
  __cpuid(leaf, out.eax, out.ebx, out.ecx, out.edx);
  return true;
#else
  (void)leaf;
  (void)out;
  return false;
#endif
}

CCpuSpeed::CCpuSpeed() {
#ifdef QEL_HAS_X86
  const int64_t c1 = static_cast<int64_t>(CyclesOfWait(50));
  const int64_t c0 = static_cast<int64_t>(CyclesOfWait(0));
  // Cycles per millisecond, then per microsecond, which is MHz: a difference of 150000000 gives
  // 3000000 and then 3000.
  m_nMHz = static_cast<int>(((c1 - c0) / 50) / 1000);
#endif
}

CCpuInfo::CCpuInfo() : CCpuInfo(ExecuteCpuid) {}

// Construction takes at least 50 ms when the processor reports a time-stamp counter, because the
// measurement is a busy wait.
CCpuInfo::CCpuInfo(CpuidSource cpuid) { Identify(cpuid); }

CCpuInfo::~CCpuInfo() = default;

int CCpuInfo::GetMHz() const { return m_pSpeed ? m_pSpeed->m_nMHz : m_nMHz; }

void CCpuInfo::Identify(const CpuidSource& cpuid) {
  CpuidRegisters r;
  // The object then keeps vendor 9, an empty name and a clock of -1.
  if (!cpuid(0, r)) return;
  // The vendor text lies in EBX, EDX, ECX, in that order: "Genu", "ineI", "ntel".
  std::memcpy(m_szVendor, &r.ebx, 4);
  std::memcpy(m_szVendor + 4, &r.edx, 4);
  std::memcpy(m_szVendor + 8, &r.ecx, 4);
  m_szVendor[12] = 0;
  m_nVendor = VendorOf(m_szVendor);

  CpuidRegisters leaf1;
  cpuid(1, leaf1);
  // For EAX = 0x0F29 the family is 15, the model 2 and the extended family 0. The extended family
  // is kept apart and not added to m_nFamily, which therefore never exceeds 15.
  m_nFamily = static_cast<int>((leaf1.eax >> 8) & 0xF);
  m_nModel = static_cast<int>((leaf1.eax >> 4) & 0xF);
  m_nExtFamily = static_cast<int>((leaf1.eax >> 20) & 0xFF);
  m_bTsc = (leaf1.edx >> 4) & 1;

  if (m_bTsc)
    m_pSpeed = std::make_unique<CCpuSpeed>();
  else
    MeasureByLoop();

  CpuidRegisters ext;
  cpuid(0x80000000u, ext);
  // Without the top bit the number compares directly with 2, 3 and 4: 0x80000008 becomes 8.
  const uint32_t highest = ext.eax & 0x7FFFFFFFu;
  // The brand string is spread over three leaves of 16 bytes each, so it is read only when all
  // three may be.
  if (MayReadExtendedLeaf(2, highest) && MayReadExtendedLeaf(3, highest) &&
      MayReadExtendedLeaf(4, highest)) {
    // 48 bytes of text and a zero that is never overwritten, which ends a brand that fills all
    // three leaves.
    char brand[49] = {};
    for (uint32_t i = 0; i < 3; ++i) {
      CpuidRegisters part;
      cpuid(0x80000002u + i, part);
      // Unlike the vendor text, the brand uses the registers in the order EAX, EBX, ECX, EDX.
      std::memcpy(brand + 16 * i, &part.eax, 4);
      std::memcpy(brand + 16 * i + 4, &part.ebx, 4);
      std::memcpy(brand + 16 * i + 8, &part.ecx, 4);
      std::memcpy(brand + 16 * i + 12, &part.edx, 4);
    }
    const char* start = brand;
    // Intel pads its brand on the left; a name of nothing else is empty.
    if (m_nVendor == kIntel)
      while (start < brand + 48 && (*start == ' ' || *start == 0)) ++start;
    // At most 63 characters are copied; m_szName starts zeroed, so its last byte still ends the
    // string.
    std::strncpy(m_szName, start, sizeof m_szName - 1);
  } else {
    std::string name = NameFromTables();
    std::strncpy(m_szName, name.c_str(), sizeof m_szName - 1);
  }
}

// The processor's own limit comes first, then a list of families for each vendor. An Intel
// processor of family 6 is refused whatever its limit, so its name comes from NameFromTables.
bool CCpuInfo::MayReadExtendedLeaf(uint32_t n, uint32_t highest) const {
  if (highest < n) return false;
  const int f = m_nFamily, m = m_nModel;
  switch (m_nVendor) {
    case kAmd: return (f == 5 && m >= 6) || f >= 6;
    case kIntel: return f >= 15;
    case kCyrix: return (f == 5 && m >= 4) || (f == 6 && m >= 5) || f >= 7;
    case kCentaur: return (f == 5 && m >= 8) || f >= 6;
    case kTransmeta: return f >= 5;
    default: return true;
  }
}

// The names are Windows-1252 bytes: \xB5 is the micro sign, \x99 the trademark sign and \xAE the
// registered sign. A hex escape swallows every hex digit after it, so a new name must not put a
// digit or a letter from a to f directly behind one.
std::string CCpuInfo::NameFromTables() const {
  const int f = m_nFamily, m = m_nModel;
  switch (m_nVendor) {
    case kAmd:
      switch (f) {
        case 4:
          return Lookup({{3, "80486DX2"}, {7, "80486DX2 WriteBack"}, {8, "80486DX4"},
                         {9, "80486DX4 WriteBack"}, {14, "5x86"}, {15, "5x86WB"}},
                        m, "Unknown 80486 family");
        case 5:
          return Lookup({{0, "SSA5 (PR75, PR90, PR100)"}, {1, "5k86 (PR120, PR133)"},
                         {2, "5k86 (PR166)"}, {3, "5k86 (PR200)"}, {6, "K6 (0.30 \xB5m)"},
                         {7, "K6 (0.25 \xB5m)"}, {8, "K6-2"}, {9, "K6-III"},
                         {13, "K6-2+ or K6-III+ (0.18 \xB5m)"}},
                        m, "Unknown 80586 family");
        case 6:
          return Lookup({{1, "Athlon\x99 (0.25 \xB5m)"}, {2, "Athlon\x99 (0.18 \xB5m)"},
                         {3, "Duron\x99 (SF core)"}, {4, "Athlon\x99 (Thunderbird core)"},
                         {6, "Athlon\x99 (Palomino core)"}, {7, "Duron\x99 (Morgan core)"},
                         {8, "Athlon\x99 XP (Thoroughbred core)"}},
                        m, "Unknown K7 family");
        default: return "Unknown AMD family";
      }
    case kIntel:
      switch (f) {
        case 3: return "Newer i80386 family";
        case 4:
          return Lookup({{0, "i80486DX-25/33"}, {1, "i80486DX-50"}, {2, "i80486SX"},
                         {3, "i80486DX2"}, {4, "i80486SL"}, {5, "i80486SX2"},
                         {7, "i80486DX2 WriteBack"}, {8, "i80486DX4"}, {9, "i80486DX4 WriteBack"}},
                        m, "Unknown 80486 family");
        case 5:
          return Lookup({{0, "P5 A-Step"}, {1, "P5"}, {2, "P54C"}, {7, "P54C"},
                         {3, "P24T OverDrive"}, {4, "P55C"}, {8, "P55C (0.25\xB5m)"}},
                        m, "Unknown Pentium\xAE family");
        case 6:
          return Lookup(
              {{0, "P6 A-Step"}, {1, "P6"}, {3, "Pentium\xAE II (0.28 \xB5m)"},
               {5, "Pentium\xAE II (0.25 \xB5m)"}, {6, "Pentium\xAE II With On-Die L2 Cache"},
               {7, "Pentium\xAE III (0.25 \xB5m)"},
               {8, "Pentium\xAE III (0.18 \xB5m) With 256 KB On-Die L2 Cache "},
               {10, "Pentium\xAE III (0.18 \xB5m) With 1 Or 2 MB On-Die L2 Cache "},
               {11, "Pentium\xAE III (0.13 \xB5m) With 256 Or 512 KB On-Die L2 Cache "}},
              m, "Unknown P6 family");
        case 7: return "Intel Merced (IA-64)";
        case 15:
          // Family 15 is shared, and the extended family tells its members apart: 0 goes on to the
          // model table, 1 has a fixed name, and any other value gives an empty name.
          if (m_nExtFamily == 0)
            return Lookup({{0, "Pentium\xAE IV (0.18 \xB5m)"}, {1, "Pentium\xAE IV (0.18 \xB5m)"},
                           {2, "Pentium\xAE IV (0.13 \xB5m)"}},
                          m, "Unknown Pentium 4 family");
          if (m_nExtFamily == 1) return "Intel McKinley (IA-64)";
          return "";
        default: return "Unknown Intel family";
      }
    // The same name for every family and model of this vendor.
    case kNsc: return "Cx486SLC \\ DLC \\ Cx486S A-Step";
    case kUmc:
      if (f == 4) return Lookup({{1, "U5D"}, {2, "U5S"}}, m, "Unknown UMC family");
      return "Unknown UMC family";
    case kCyrix:
      switch (f) {
        case 4: return Lookup({{4, "MediaGX GX, GXm"}, {9, "5x86"}}, m, "Unknown Cx5x86 family");
        case 5: return Lookup({{2, "Cx6x86"}, {4, "MediaGX GXm"}}, m, "Unknown Cx6x86 family");
        case 6:
          return Lookup({{0, "6x86MX"}, {5, "Cyrix M2 Core"}, {6, "WinChip C5A Core"},
                         {7, "WinChip C5B\\C5C Core"}, {8, "WinChip C5C-T Core"}},
                        m, "Unknown 6x86MX\\Cyrix III family");
        default: return "Unknown Cyrix family";
      }
    case kNexGen:
      return f == 5 && m == 0 ? "Nx586 or Nx586FPU" : "Unknown NexGen family";
    case kCentaur:
      if (f == 5) return Lookup({{4, "C6"}, {8, "C2"}, {9, "C3"}}, m, "Unknown IDT\\Centaur family");
      if (f == 6 && m == 6) return "VIA Cyrix III - Samuel";
      return "Unknown IDT\\Centaur family";
    case kRise:
      if (f == 5) return Lookup({{0, "mP6 (0.25 \xB5m)"}, {2, "mP6 (0.18 \xB5m)"}}, m, "Unknown Rise family");
      return "Unknown Rise family";
    case kTransmeta:
      if (f == 5) return m == 4 ? "Crusoe TM3x00 and TM5x00" : "Unknown Crusoe family";
      return "Unknown Transmeta family";
    default: return "Unknown family";
  }
}

// Used when there is no time-stamp counter: the time of a fixed loop is turned into MHz with a
// factor for the family. Other families return before the loop and keep -1.
void CCpuInfo::MeasureByLoop() {
  double k;
  switch (m_nFamily) {
    case 3: k = 1150000000.0; break;
    case 4: k = 470000000.0; break;
    case 5: k = 430000000.0; break;
    default: return;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  volatile uint32_t sink = 0;
  for (int i = 0; i < 10000000; ++i) {
    // Volatile forces a load and a store on every pass; otherwise the compiler could drop the loop
    // and nothing would be timed. The value must not be zero, for which __builtin_ctz is
    // undefined; here the result is 31.
    volatile uint32_t value = 0x80000000u;
    sink = static_cast<uint32_t>(__builtin_ctz(value));
  }
  (void)sink;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The clock falls as the time rises: for family 5 and 2 seconds, 430000000 / 2 / 1048576 gives
  // 205. A time of zero would divide by zero, so m_nMHz then stays -1.
  if (seconds > 0) m_nMHz = static_cast<int>(k / seconds / 1048576.0);
}
