// Processor identification: vendor, family, model, name and clock, measured once. The CPUID
// instruction is reached through a source that tests can replace.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct CpuidRegisters {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// Executes CPUID for a leaf; false when the processor has no CPUID instruction.
using CpuidSource = std::function<bool(uint32_t leaf, CpuidRegisters& out)>;

// The processor's own CPUID (GCC's cpuid.h); false on processors without it.
bool ExecuteCpuid(uint32_t leaf, CpuidRegisters& out);

// The clock measured with the time-stamp counter: the cycles of a 50 ms busy wait on the
// monotonic clock, less those of the same call without the wait.
class CCpuSpeed {
 public:
  CCpuSpeed();
  int m_nMHz = -1;
};

class CCpuInfo {
 public:
  CCpuInfo();  // the processor that runs this program
  explicit CCpuInfo(CpuidSource cpuid);
  virtual ~CCpuInfo();
  CCpuInfo(const CCpuInfo&) = delete;
  CCpuInfo& operator=(const CCpuInfo&) = delete;

  const char* GetName() const { return m_szName; }  // Windows-1252
  // The time-stamp counter's measurement when there is one, else the loop measurement (-1: none).
  int GetMHz() const;

  int m_nVendor = 9;  // 0 AMD ... 8 Transmeta, 9 other
  uint8_t m_bTsc = 0;
  int m_nMHz = -1;
  std::unique_ptr<CCpuSpeed> m_pSpeed;
  int m_nFamily = 0;
  int m_nModel = 0;
  int m_nExtFamily = 0;
  char m_szName[64] = {};
  char m_szVendor[13] = {};

 private:
  void Identify(const CpuidSource& cpuid);
  bool MayReadExtendedLeaf(uint32_t n, uint32_t highestExtended) const;
  std::string NameFromTables() const;
  void MeasureByLoop();
};
