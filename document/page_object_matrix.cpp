// The cells of Matrix objects.
#include <cstdint>

#include "document/page_object.h"

void CPageObject::MatrixAlloc(int columns, int rows) {
  std::vector<BYTE>().swap(m_pMatrixCells);
  m_nMatrixColumns = m_nMatrixRows = 0;
  if (columns < 1 || rows < 1) return;
  const uint64_t cells = uint64_t(columns) * uint64_t(rows);
  if (cells > kMaxMatrixCells) return;
  m_pMatrixCells.assign(cells, static_cast<BYTE>(m_nParam4 & 0xFF));
  m_nMatrixColumns = columns;
  m_nMatrixRows = rows;
}
