// A set of integers over a fixed range, one bit per value.
//
// Choices callers rely on:
// - Values outside the range are refused (add/remove/find answer 0 and touch
//   nothing); a range given high below low is taken the other way round.
// - clear and fill work on whole words, so fill also sets the unused bits
//   above the top of the range in the last word; GetCount and GetArray only
//   look at the range itself.
// - Sets of different ranges never combine: unionset, difference and
//   intersection answer null and leave this set unchanged; == is false.
// - <= and >= are subset and superset tests of sets of one range (false for
//   different ranges).
// - The range never changes after construction: assignment copies the other
//   set's words over this set's word count (words the other lacks are
//   cleared), so sets of one range copy exactly.
#pragma once

#include <cstdint>

#include "mfc/collections.h"

class CVrIntSet {
 public:
  // Range 0 .. n-1, at least 0 .. 31.
  explicit CVrIntSet(int n);
  CVrIntSet(int low, int high);
  CVrIntSet(const CVrIntSet& other);
  CVrIntSet& operator=(const CVrIntSet& other);
  ~CVrIntSet();

  int GetLow() const { return m_nLow; }
  int GetHigh() const { return m_nHigh; }
  int GetSize() const { return m_nHigh - m_nLow + 1; }
  int GetDwCount() const { return static_cast<int>(WordCount()); }
  // Word i; 0 outside 0 .. GetDwCount()-1.
  unsigned long GetDword(int i) const;

  // 1 done, 0 for a value outside the range.
  int add(int v);
  int remove(int v);
  // 1 when v is a member; 0 otherwise and outside the range.
  int find(int v) const;
  int clear();
  int fill();

  int GetCount() const;
  // Appends the members in ascending order; 0.
  int GetArray(CArray<int, int>* out) const;
  // Adds every element in the range; the number of elements refused (outside
  // the range), 0 when all were taken.
  int AddArray(const CArray<int, int>* values);

  CVrIntSet* unionset(const CVrIntSet* other);
  CVrIntSet* difference(const CVrIntSet* other);
  CVrIntSet* intersection(const CVrIntSet* other);

  CVrIntSet operator+(const CVrIntSet& o) const;
  CVrIntSet operator-(const CVrIntSet& o) const;
  CVrIntSet operator*(const CVrIntSet& o) const;
  CVrIntSet& operator+=(const CVrIntSet& o);
  CVrIntSet& operator-=(const CVrIntSet& o);
  CVrIntSet& operator*=(const CVrIntSet& o);

  int operator==(const CVrIntSet& o) const;
  int operator!=(const CVrIntSet& o) const { return !(*this == o); }
  // This set is a subset (<=) or superset (>=) of o.
  int operator<=(const CVrIntSet& o) const;
  int operator>=(const CVrIntSet& o) const { return o <= *this; }

 private:
  bool SameRange(const CVrIntSet* o) const { return o && o->m_nLow == m_nLow && o->m_nHigh == m_nHigh; }
  bool InRange(int v) const { return v >= m_nLow && v <= m_nHigh; }
  // Taken in unsigned arithmetic: a range spanning most of int must not
  // overflow the difference.
  size_t WordCount() const { return ((static_cast<unsigned>(m_nHigh) - static_cast<unsigned>(m_nLow)) >> 5) + 1; }
  int m_nHigh = 31;
  int m_nLow = 0;
  std::uint32_t* m_pBits = nullptr;  // owned, WordCount() words
};
