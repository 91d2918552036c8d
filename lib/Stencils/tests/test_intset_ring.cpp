#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "stencils/intset.h"
#include "stencils/random_array.h"
#include "stencils/ring.h"

namespace {

struct RangeCase {
  int n;
  int low, high, size, words;
};
const RangeCase kRanges[] = {
    {10, 0, 31, 32, 1},
    {32, 0, 31, 32, 1},
    {33, 0, 32, 33, 2},
    {64, 0, 63, 64, 2},
    {65, 0, 64, 65, 3},
};

TEST(IntSet, RangeAndWordCountFollowTheSize) {
  for (const auto& c : kRanges) {
    CVrIntSet s(c.n);
    EXPECT_EQ(s.GetLow(), c.low) << c.n;
    EXPECT_EQ(s.GetHigh(), c.high) << c.n;
    EXPECT_EQ(s.GetSize(), c.size) << c.n;
    EXPECT_EQ(s.GetDwCount(), c.words) << c.n;
  }
}

TEST(IntSet, MembersAreCountedAndListedInOrder) {
  CVrIntSet s(32);
  s.add(31);
  s.add(5);
  EXPECT_EQ(s.GetCount(), 2);
  CArray<int, int> out;
  out.Add(-7);  // appended to, not emptied
  s.GetArray(&out);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[1], 5);
  EXPECT_EQ(out[2], 31);
  s.remove(31);
  EXPECT_EQ(s.find(31), 0);
  EXPECT_EQ(s.find(5), 1);
}

TEST(IntSet, ValuesOutsideTheRangeAreRefusedAndTouchNothing) {
  CVrIntSet s(-3, 40);  // two words, the second half used
  const CVrIntSet before(s);
  EXPECT_EQ(s.add(41), 0);
  EXPECT_EQ(s.add(-4), 0);
  EXPECT_EQ(s.add(1000), 0);
  EXPECT_EQ(s.remove(-100), 0);
  EXPECT_EQ(s.find(41), 0);
  EXPECT_TRUE(s == before);
  EXPECT_EQ(s.add(40), 1);
  EXPECT_EQ(s.add(-3), 1);
  EXPECT_EQ(s.GetCount(), 2);
  CArray<int, int> values;
  for (int v : {0, 50, 7, -9}) values.Add(v);
  EXPECT_EQ(s.AddArray(&values), 2);  // 50 and -9 refused
  EXPECT_EQ(s.GetCount(), 4);
}

TEST(IntSet, ReversedRangeIsTakenTheOtherWayRound) {
  CVrIntSet s(20, 5);
  EXPECT_EQ(s.GetLow(), 5);
  EXPECT_EQ(s.GetHigh(), 20);
  EXPECT_EQ(s.add(12), 1);
}

TEST(IntSet, FillSetsWholeWordsSoItDiffersFromAddingEveryValue) {
  CVrIntSet filled(33), added(33);
  filled.fill();
  for (int v = 0; v <= 32; ++v) added.add(v);
  EXPECT_EQ(filled.GetCount(), 33);
  EXPECT_EQ(added.GetCount(), 33);
  EXPECT_FALSE(filled == added);
  EXPECT_EQ(filled.GetDword(1), 0xFFFFFFFFul);
  filled.clear();
  EXPECT_EQ(filled.GetCount(), 0);
}

TEST(IntSet, SetAlgebraOnOneRange) {
  CVrIntSet a(40), b(40);
  for (int v : {1, 2, 3, 35}) a.add(v);
  for (int v : {3, 4, 35}) b.add(v);
  CVrIntSet u = a + b, d = a - b, i = a * b;
  CArray<int, int> list;
  u.GetArray(&list);
  EXPECT_EQ(list.GetSize(), 5);
  EXPECT_EQ(d.GetCount(), 2);
  EXPECT_EQ(d.find(1) + d.find(2), 2);
  EXPECT_EQ(i.GetCount(), 2);
  EXPECT_EQ(i.find(35), 1);
  CVrIntSet c(a);
  c *= b;
  EXPECT_TRUE(c == i);
  c += a;
  EXPECT_TRUE(c == a);
  c -= a;
  EXPECT_EQ(c.GetCount(), 0);
}

TEST(IntSet, DifferentRangesNeverCombineNorCompareEqual) {
  CVrIntSet a(0, 31), b(1, 32);
  a.add(4);
  b.add(4);
  const CVrIntSet before(a);
  EXPECT_EQ(a.unionset(&b), nullptr);
  EXPECT_EQ(a.difference(&b), nullptr);
  EXPECT_EQ(a.intersection(&b), nullptr);
  EXPECT_TRUE(a == before);
  EXPECT_TRUE(a * b == a);
  // Same words, different ranges: not the same set.
  CVrIntSet c(1, 32);
  c.add(5);
  CVrIntSet e(0, 31);
  e.add(4);
  EXPECT_FALSE(c == e);
  EXPECT_FALSE(e <= c);
}

TEST(IntSet, SubsetAndSupersetAreTrueInclusionTests) {
  CVrIntSet small(64), big(64), other(64);
  small.add(3);
  big.add(3);
  big.add(60);
  other.add(9);
  EXPECT_TRUE(small <= big);
  EXPECT_FALSE(big <= small);
  EXPECT_TRUE(big >= small);
  EXPECT_FALSE(small <= other);  // disjoint is not a subset
  EXPECT_TRUE(small <= small);
  EXPECT_TRUE(CVrIntSet(64) <= other);  // the empty set
}

TEST(IntSet, AssignmentCopiesWordsAndKeepsTheRange) {
  CVrIntSet a(0, 63), b(0, 63);
  a.add(1);
  b.add(7);
  b.add(50);
  a = b;
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.find(1), 0);

  // Another range: this set's range stays and takes the other's words over
  // its own word count.
  CVrIntSet small(10), big(0, 100);
  big.add(5);
  big.add(99);
  small = big;
  EXPECT_EQ(small.GetLow(), 0);
  EXPECT_EQ(small.GetHigh(), 31);
  EXPECT_EQ(small.GetDwCount(), 1);
  EXPECT_EQ(small.find(5), 1);
  EXPECT_EQ(small.GetCount(), 1);

  // A shorter other leaves the words it lacks empty.
  CVrIntSet wide(0, 63), narrow(0, 31);
  wide.add(40);
  narrow.add(3);
  wide = narrow;
  EXPECT_EQ(wide.GetHigh(), 63);
  EXPECT_EQ(wide.find(3), 1);
  EXPECT_EQ(wide.find(40), 0);
}

TEST(IntSet, ACopyOwnsItsWords) {
  CVrIntSet a(0, 40);
  a.add(3);
  a.add(40);
  auto* copy = new CVrIntSet(a);
  EXPECT_TRUE(*copy == a);
  copy->add(7);
  a.remove(3);
  EXPECT_EQ(a.find(7), 0);
  EXPECT_EQ(copy->find(3), 1);
  delete copy;  // freeing the copy's words leaves the original's
  a.add(12);
  EXPECT_EQ(a.GetCount(), 2);
  EXPECT_EQ(a.GetDword(1), 1ul << 8);
}

TEST(Ring, InsertRemoveAndSplice) {
  Node a, b, c;
  EXPECT_EQ(a.next(), &a);
  a.insert(&b);
  EXPECT_EQ(a.next(), &b);
  EXPECT_EQ(a.prev(), &b);
  EXPECT_EQ(b.next(), &a);
  b.remove();
  EXPECT_EQ(a.next(), &a);
  EXPECT_EQ(b.next(), &b);
  EXPECT_EQ(b.prev(), &b);

  a.splice(&b);  // two rings of one become one ring of two
  EXPECT_EQ(a.next(), &b);
  EXPECT_EQ(b.next(), &a);
  EXPECT_EQ(a.prev(), &b);
  a.splice(&b);  // and apart again
  EXPECT_EQ(a.next(), &a);
  EXPECT_EQ(b.prev(), &b);

  a.insert(&b);
  b.insert(&c);  // a b c
  EXPECT_EQ(c.next(), &a);
  EXPECT_EQ(a.prev(), &c);
  a.splice(&c);  // cuts {a, b, c} into {a} and {b, c}
  EXPECT_EQ(a.next(), &a);
  EXPECT_EQ(b.next(), &c);
  EXPECT_EQ(c.next(), &b);
  EXPECT_EQ(b.prev(), &c);
}

bool IsPermutation(const std::vector<int>& v) {
  std::vector<int> s(v);
  std::sort(s.begin(), s.end());
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != static_cast<int>(i)) return false;
  return true;
}

TEST(RandomArray, GivesPermutationsOfEverySize) {
  for (int n : {1, 2, 7, 1000, 70000}) {
    std::vector<int> out(static_cast<size_t>(n), -1);
    EXPECT_EQ(RandomArray(n, out.data()), 0);
    EXPECT_TRUE(IsPermutation(out)) << n;
  }
  int one = -1;
  RandomArray(1, &one);
  EXPECT_EQ(one, 0);
}

// Runs f twice within one clock second (retrying across a second's turn).
template <class F>
void TwiceInOneSecond(F f) {
  for (;;) {
    const std::time_t before = std::time(nullptr);
    f(0);
    f(1);
    if (std::time(nullptr) == before) return;
  }
}

TEST(RandomArray, CallsWithinOneSecondGiveTheSamePermutation) {
  std::vector<int> a(50), b(50);
  TwiceInOneSecond([&](int k) { RandomArray(50, (k ? b : a).data()); });
  EXPECT_EQ(a, b);
  EXPECT_TRUE(IsPermutation(a));
  std::vector<int> identity(50);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_NE(a, identity);
}

TEST(RandomArray, SeedsTheCRunTimeGeneratorFromTheClock) {
  // Whatever the caller seeded before, the permutation comes from the clock.
  std::vector<int> a(100), b(100);
  TwiceInOneSecond([&](int k) {
    std::srand(k ? 456u : 123u);
    RandomArray(100, (k ? b : a).data());
  });
  EXPECT_EQ(a, b);
}

TEST(RandomArray, RefusesNothingToWrite) {
  EXPECT_EQ(RandomArray(5, nullptr), 0);
  int x = 42;
  RandomArray(0, &x);
  RandomArray(-3, &x);
  EXPECT_EQ(x, 42);
}

}  // namespace
