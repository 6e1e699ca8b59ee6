// The cells of Matrix objects.
#include <cstdint>

#include "document/page_object.h"

// Keeps a grid of byte cells, stored row after row, whose columns and rows are numbered from 1.
// MatrixSet and MatrixGet first make sure that cells exist, allocating them from m_nParam1 and
// m_nParam2 when there are none. MatrixCellFromPoint works from the picture's size and those two
// parameters, so it needs no cells. A new allocation drops the old values, and a size below 1 or
// above the limit leaves the grid empty.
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

namespace {

bool EnsureCells(CPageObject& object) {
  if (object.m_pMatrixCells.empty()) object.MatrixAlloc(object.m_nParam1, object.m_nParam2);
  return !object.m_pMatrixCells.empty();
}

}  // namespace

void CPageObject::MatrixSet(int column, int row, int value) {
  if (!EnsureCells(*this)) return;
  const int cols = m_nMatrixColumns, rows = m_nMatrixRows;
  // Column or row 0 passes on purpose and stands for the whole range: with 3 columns, column 0 and
  // row 2 fill indexes 3, 4 and 5.
  if (column < 0 || row < 0 || column > cols || row > rows) return;
  const BYTE byte = static_cast<BYTE>(value & 0xFF);
  for (int r = 1; r <= rows; ++r) {
    if (row != 0 && r != row) continue;
    for (int c = 1; c <= cols; ++c)
      if (column == 0 || c == column) m_pMatrixCells[size_t(c - 1) + size_t(cols) * size_t(r - 1)] = byte;
  }
}

int CPageObject::MatrixGet(int column, int row) {
  if (!EnsureCells(*this)) return -1;
  if (column < 1 || row < 1 || column > m_nMatrixColumns || row > m_nMatrixRows) return -1;
  // A cell reads as 0 to 255, so -1 can only mean failure.
  return m_pMatrixCells[size_t(column - 1) + size_t(m_nMatrixColumns) * size_t(row - 1)];
}

POINT CPageObject::MatrixCellFromPoint(int x, int y) const {
  // A matrix without a picture has no cell size: no cell is under any point.
  auto cell = [](int64_t offset, int size, int count) -> LONG {
    int64_t index = size > 0 ? offset / size + 1 : 0;
    return index >= 1 && index <= count ? static_cast<LONG>(index) : -1;
  };
  return POINT{cell(int64_t(x) + m_nDrawDx - m_rect.left, m_cxImage, m_nParam1),
               cell(int64_t(y) + m_nDrawDy - m_rect.top, m_cyImage, m_nParam2)};
}
