// MatrixSet and MatrixGet on a Matrix of 3 columns and 2 rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "object_commands_fixture.h"

namespace {

// Puts a matrix named M on page One beside the fixture's own objects, so that scripts find it by
// name. Its m_nParam1 holds the columns and m_nParam2 the rows.
class MatrixCommands : public ObjectCommandsTest {
 protected:
  void SetUp() override {
    ObjectCommandsTest::SetUp();
    auto matrix = std::make_unique<CPageObject>();
    matrix->m_nType = OBJ_MATRIX;
    matrix->m_strName = "M";
    matrix->m_nParam1 = 3;
    matrix->m_nParam2 = 2;
    // The pointer is taken before the move, since the page owns the matrix afterwards. It is valid
    // only while the object stays in the page's list.
    m_matrix = matrix.get();
    PageNamed("One").m_objects.push_back(std::move(matrix));
  }
  // The cells row by row.
  std::vector<int> Cells() {
    std::vector<int> cells;
    // Cells count from 1 and the column is the first argument, so the list reads (1,1), (2,1),
    // (3,1), (1,2), (2,2), (3,2).
    for (int row = 1; row <= 2; ++row)
      for (int col = 1; col <= 3; ++col) cells.push_back(m_matrix->MatrixGet(col, row));
    return cells;
  }
  CPageObject* m_matrix = nullptr;
};

TEST_F(MatrixCommands, MatrixSetAsATable) {
  struct Case {
    const char* script;
    // The expected values are bytes: 300 is stored as 300 - 256 = 44. Indexes may be expressions,
    // so with i = 2 the text "i+1 , i" means column 3, row 2, the last cell.
    std::vector<int> cells;
  } cases[] = {
      {"MatrixSet(\"M[0,2]\",\"300\")", {0, 0, 0, 44, 44, 44}},  // the whole row, the low byte
      {"MatrixSet(\"M[2,0]\",\"7\")", {0, 7, 0, 0, 7, 0}},        // the whole column
      {"MatrixSet(\"M[0,0]\",\"1\")", {1, 1, 1, 1, 1, 1}},
      {"MatrixSet(\"M[3,1]\",\"9\")", {0, 0, 9, 0, 0, 0}},
      {"i=2\nMatrixSet(\"M[ i+1 , i ]\",\"5\")", {0, 0, 0, 0, 0, 5}},
      {"MatrixSet(\"M[,]\",\"2\")", {2, 2, 2, 2, 2, 2}},          // empty halves count 0
      {"MatrixSet(\"M[4,1]\",\"9\")", {0, 0, 0, 0, 0, 0}},        // outside
      {"MatrixSet(\"M[1e20,1]\",\"9\")", {0, 0, 0, 0, 0, 0}},     // out of range: truncated to INT_MIN
      {"MatrixSet(\"M\",\"9\")", {0, 0, 0, 0, 0, 0}},              // no bracket, no object
      {"MatrixSet(\"N[1,1]\",\"9\")", {0, 0, 0, 0, 0, 0}},
      {"MatrixSet(\"M[1,1]\",\"\")", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Column 0 and row 0 stand for all columns and rows, so this clears what the previous case
    // left.
    m_matrix->MatrixSet(0, 0, 0);
    Run(c.script);
    EXPECT_EQ(Cells(), c.cells) << c.script;
  }
}

TEST_F(MatrixCommands, MatrixGetSetsTheVariableNamedAsWritten) {
  m_matrix->MatrixSet(2, 1, 77);
  // The second argument names the variable to set. A cell outside the matrix sets it to -1, but a
  // name without a bracket leaves it unset.
  Run("MatrixGet(\"M[2,1]\",\"a\")\nMatrixGet(\"M[5,1]\",\"b\")\nMatrixGet(\"M[1,1]\",\"c\")\nMatrixGet(\"M\",\"d\")");
  EXPECT_EQ(Number("a"), 77);
  EXPECT_EQ(Number("b"), -1);
  EXPECT_EQ(Number("c"), 0);
  EXPECT_EQ(Number("d"), -999);  // not set
}

}  // namespace
