// Numeric tables of the design codes that are a grid of values by two indices
// (a material grade down, a second grade across), such as the masonry strength
// tables of the retaining-wall library.
//
// Each table is a file "<name>.csv" of the program folder's "Table/" subfolder,
// compiled into the library as well; a file in the folder takes the place of the
// compiled-in copy when it reads as a table. Format (text, GBK or UTF-8): lines
// starting with '#' are comments, the first of them naming the code and clause
// the values come from; the first other line names the columns ("row,<column
// names>"); then one row per line: a label and as many numbers as there are columns.
#pragma once

#include <string>
#include <vector>

namespace codebook {

class GridTable {
 public:
  int Rows() const { return static_cast<int>(m_values.size()); }
  int Cols() const { return static_cast<int>(m_columns.size()); }
  // The value at (row, col), counted from 0; 0 outside the table.
  float At(int row, int col) const;
  const std::string& RowLabel(int row) const;
  const std::string& Source() const { return m_source; }
  // Parses a table text; 0 when sound, else the number of the faulty line.
  int Parse(const std::string& text);

 private:
  std::string m_source;
  std::vector<std::string> m_columns;
  std::vector<std::string> m_labels;
  std::vector<std::vector<float>> m_values;
};

// The table of that name (without ".csv"); null when there is none.
const GridTable* FindGridTable(const char* name);
// The value of a named table; 0 when the table or the cell does not exist.
float GridValue(const char* name, int row, int col);

}  // namespace codebook
