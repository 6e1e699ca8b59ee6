/*
 * Clears the old maximum before noting starts, and stops noting on return and on a throw.
 */
#include "support/largest_size_probe.h"

size_t CLargestSizeProbe::During(const std::function<void()>& code) {
  m_largest = 0;
  m_probing = true;
  try {
    code();
  } catch (...) {
    m_probing = false;
    throw;
  }
  m_probing = false;
  return m_largest;
}
