// A symmetric system A·x = b factorised by a supernodal sparse Cholesky with
// a fill-reducing ordering, where the build has one. The upper triangle is
// held column by column (0-based, rows ascending, the diagonal in every
// column). The pattern is laid out once; its values may be refilled and
// factorised again, and the ordering and symbolic analysis of the first
// factorisation serve the later ones, as an iteration on one mesh needs.
#pragma once

#include <memory>
#include <vector>

class CSparseCholesky {
 public:
  CSparseCholesky();
  ~CSparseCholesky();
  CSparseCholesky(const CSparseCholesky&) = delete;
  CSparseCholesky& operator=(const CSparseCholesky&) = delete;

  // Whether this build has the sparse solver; without it nothing else here works.
  static bool Available();

  // The upper triangle of an n x n matrix from (row, column, value) entries
  // (0-based, row <= column; entries below are ignored, duplicates summed).
  // Every diagonal is in the pattern. 0 when the solver is absent or memory fails.
  int SetTriplets(int n, const std::vector<int>& rows, const std::vector<int>& cols,
                  const std::vector<double>& vals);

  // The pattern alone, column by column: column c holds the rows
  // rows[columnStarts[c]] .. rows[columnStarts[c + 1] - 1], ascending and
  // ending on its diagonal; every value 0. A caller that knows its pattern
  // saves the sort of a triplet list. 0 when the solver is absent, the
  // pattern is not of that form or memory fails.
  int SetPattern(int n, const std::vector<int>& columnStarts, const std::vector<int>& rows);

  int Size() const { return m_nSize; }
  // Column c holds the entries ColumnStart(c) .. ColumnStart(c + 1) - 1.
  const int* ColumnStarts() const;
  const int* RowIndices() const;
  double* Values();
  // The place of (r, c), r <= c, among the values; -1 when it is not in the pattern.
  int Position(int r, int c) const;

  // Factorises the current values. The pivot test is the skyline's: a pivot
  // below tolerance, or at most relTolerance of its diagonal before reduction,
  // makes the system singular; SingularEquation then names its equation
  // (1-based). 1 factorised; 0 singular or failed (Failed() tells which).
  int Factorize(double tolerance, double relTolerance);
  int SingularEquation() const { return m_nSingular; }
  bool Failed() const { return m_bFailed; }
  // Solves for `cases` right-hand sides of Size() values each, in place. 1 solved.
  int Solve(double* rhs, int cases);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  int m_nSize = 0;
  int m_nSingular = 0;
  bool m_bFailed = false;
};
