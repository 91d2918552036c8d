/*
 * Keeps a set of integers from a fixed range as an array of 32-bit words, where bit k stands for
 * the value m_nLow + k. Single values are checked against the range, while union, difference,
 * intersection and comparison work on whole words and need equal ranges. The operators are built
 * on the named methods, the binary ones working on a copy.
 */
#include "stencils/intset.h"

#include <algorithm>
#include <bit>
#include <utility>

// The range starts at 0 and covers at least one full word: n = 10 gives 0..31, n = 40 gives 0..39.
CVrIntSet::CVrIntSet(int n) : CVrIntSet(0, (n < 32 ? 32 : n) - 1) {}

CVrIntSet::CVrIntSet(int low, int high) {
  if (high < low) std::swap(low, high);
  // The bounds must be set before WordCount is used for the allocation. The trailing parentheses
  // zero the words, so the set starts empty.
  m_nLow = low;
  m_nHigh = high;
  m_pBits = new std::uint32_t[WordCount()]();
}

CVrIntSet::CVrIntSet(const CVrIntSet& other) : m_nHigh(other.m_nHigh), m_nLow(other.m_nLow) {
  m_pBits = new std::uint32_t[WordCount()];
  std::copy(other.m_pBits, other.m_pBits + WordCount(), m_pBits);
}

CVrIntSet::~CVrIntSet() { delete[] m_pBits; }

// The target keeps its own range and storage. Words are taken over by position; those beyond the
// target's length are dropped, and those the source lacks become 0.
CVrIntSet& CVrIntSet::operator=(const CVrIntSet& other) {
  if (this == &other) return *this;
  const size_t n = WordCount(), theirs = other.WordCount();
  for (size_t i = 0; i < n; ++i) m_pBits[i] = i < theirs ? other.m_pBits[i] : 0u;
  return *this;
}

unsigned long CVrIntSet::GetDword(int i) const {
  if (i < 0 || i >= GetDwCount()) return 0;
  return m_pBits[static_cast<size_t>(i)];
}

int CVrIntSet::add(int v) {
  if (!InRange(v)) return 0;
  // The subtraction is unsigned so that a range wider than INT_MAX cannot overflow. With m_nLow =
  // -5, v = 30 gives k = 35: word 1, bit 3.
  const unsigned k = static_cast<unsigned>(v) - static_cast<unsigned>(m_nLow);
  m_pBits[k >> 5] |= 1u << (k & 31);
  return 1;
}

int CVrIntSet::remove(int v) {
  if (!InRange(v)) return 0;
  const unsigned k = static_cast<unsigned>(v) - static_cast<unsigned>(m_nLow);
  m_pBits[k >> 5] &= ~(1u << (k & 31));
  return 1;
}

int CVrIntSet::find(int v) const {
  if (!InRange(v)) return 0;
  const unsigned k = static_cast<unsigned>(v) - static_cast<unsigned>(m_nLow);
  return (m_pBits[k >> 5] >> (k & 31)) & 1u ? 1 : 0;
}

int CVrIntSet::clear() {
  std::fill(m_pBits, m_pBits + WordCount(), 0u);
  return 0;
}

int CVrIntSet::fill() {
  // This also sets the unused bits above m_nHigh in the last word; GetCount masks them and find
  // never reaches them.
  std::fill(m_pBits, m_pBits + WordCount(), ~0u);
  return 0;
}

int CVrIntSet::GetCount() const {
  // For the range 0..39, span is 39: word 0 is counted whole, and word 1 through the mask 0xFF, as
  // topBit is 7.
  const unsigned span = static_cast<unsigned>(m_nHigh) - static_cast<unsigned>(m_nLow);
  const size_t last = span >> 5;
  int count = 0;
  for (size_t i = 0; i < last; ++i) count += std::popcount(m_pBits[i]);
  const unsigned topBit = span & 31;
  // A full last word needs its own case, because shifting a 32-bit value by 32 is undefined.
  const std::uint32_t mask = topBit == 31 ? ~0u : ((1u << (topBit + 1)) - 1u);
  return count + std::popcount(m_pBits[last] & mask);
}

int CVrIntSet::GetArray(CArray<int, int>* out) const {
  if (!out) return 0;
  // The wider counter can step past m_nHigh even when that is INT_MAX. Values are appended in
  // ascending order after whatever out already holds.
  for (long long v = m_nLow; v <= m_nHigh; ++v)
    if (find(static_cast<int>(v))) out->Add(static_cast<int>(v));
  return 0;
}

int CVrIntSet::AddArray(const CArray<int, int>* values) {
  if (!values) return 0;
  // The result counts the values outside the range; the others are still added.
  int refused = 0;
  for (int i = 0; i < values->GetSize(); ++i)
    if (!add((*values)[i])) ++refused;
  return refused;
}

CVrIntSet* CVrIntSet::unionset(const CVrIntSet* o) {
  // Bits match by position, so they mean the same values only when the ranges agree. Otherwise
  // this set stays as it was and null is returned.
  if (!SameRange(o)) return nullptr;
  for (size_t i = 0; i < WordCount(); ++i) m_pBits[i] |= o->m_pBits[i];
  return this;
}

CVrIntSet* CVrIntSet::difference(const CVrIntSet* o) {
  if (!SameRange(o)) return nullptr;
  for (size_t i = 0; i < WordCount(); ++i) m_pBits[i] &= ~o->m_pBits[i];
  return this;
}

CVrIntSet* CVrIntSet::intersection(const CVrIntSet* o) {
  if (!SameRange(o)) return nullptr;
  for (size_t i = 0; i < WordCount(); ++i) m_pBits[i] &= o->m_pBits[i];
  return this;
}

CVrIntSet CVrIntSet::operator+(const CVrIntSet& o) const {
  // unionset's null result is not passed on: with differing ranges the answer is a plain copy of
  // the left operand.
  CVrIntSet r(*this);
  r.unionset(&o);
  return r;
}
CVrIntSet CVrIntSet::operator-(const CVrIntSet& o) const {
  CVrIntSet r(*this);
  r.difference(&o);
  return r;
}
CVrIntSet CVrIntSet::operator*(const CVrIntSet& o) const {
  CVrIntSet r(*this);
  r.intersection(&o);
  return r;
}
CVrIntSet& CVrIntSet::operator+=(const CVrIntSet& o) {
  unionset(&o);
  return *this;
}
CVrIntSet& CVrIntSet::operator-=(const CVrIntSet& o) {
  difference(&o);
  return *this;
}
CVrIntSet& CVrIntSet::operator*=(const CVrIntSet& o) {
  intersection(&o);
  return *this;
}

int CVrIntSet::operator==(const CVrIntSet& o) const { return SameRange(&o) && std::equal(m_pBits, m_pBits + WordCount(), o.m_pBits) ? 1 : 0; }

// Subset test: a bit set here but not in o ends it. Sets with different ranges give 0.
int CVrIntSet::operator<=(const CVrIntSet& o) const {
  if (!SameRange(&o)) return 0;
  for (size_t i = 0; i < WordCount(); ++i)
    if (m_pBits[i] & ~o.m_pBits[i]) return 0;
  return 1;
}
