// The column cache against a plain sorted list that halves its keys the way
// the lookup and the store are meant to: long random call sequences, equal
// keys, keys at the ends, tolerance changes, a full cache, copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "slopemodel/SlipcalFuZa.h"

namespace {

// The columns stored are told apart by a tag: counts and records follow from it.
void FillColumn(CSlipcalData_FuZa& d, int tag) {
  d.m_nShangCengShu = tag % 9;
  for (int i = 0; i < d.m_nShangCengShu; ++i) {
    d.m_ShangCeng[i].m_fHouDu = float(tag) + 0.25f * float(i);
    d.m_ShangCeng[i].m_nQiangDuLeiXing = tag % 2;
  }
  d.m_nXiaCengShu = (tag / 9) % 7;
  for (int i = 0; i < d.m_nXiaCengShu; ++i) d.m_XiaCeng[i].m_fZhongDu = -float(tag) - float(i);
}

constexpr float kPoison = -12345.0f;

void Poison(CSlipcalData_FuZa& d) {
  d.m_nShangCengShu = d.m_nXiaCengShu = -7;
  for (int i = 0; i < 12; ++i) d.m_ShangCeng[i].m_fHouDu = d.m_XiaCeng[i].m_fZhongDu = kPoison;
}

// The column handed back is the tagged one, its records and no more.
::testing::AssertionResult HoldsColumn(const CSlipcalData_FuZa& d, int tag) {
  const int up = tag % 9, lo = (tag / 9) % 7;
  if (d.m_nShangCengShu != up || d.m_nXiaCengShu != lo)
    return ::testing::AssertionFailure() << "counts " << d.m_nShangCengShu << "/" << d.m_nXiaCengShu << " for tag "
                                         << tag;
  for (int i = 0; i < up; ++i)
    if (d.m_ShangCeng[i].m_fHouDu != float(tag) + 0.25f * float(i) || d.m_ShangCeng[i].m_nQiangDuLeiXing != tag % 2)
      return ::testing::AssertionFailure() << "upper record " << i << " of tag " << tag;
  for (int i = 0; i < lo; ++i)
    if (d.m_XiaCeng[i].m_fZhongDu != -float(tag) - float(i))
      return ::testing::AssertionFailure() << "lower record " << i << " of tag " << tag;
  if (d.m_ShangCeng[up].m_fHouDu != kPoison || d.m_XiaCeng[lo].m_fZhongDu != kPoison)
    return ::testing::AssertionFailure() << "records past the counts written for tag " << tag;
  return ::testing::AssertionSuccess();
}

// The lookup and the store written out on a plain list, step by step.
struct Reference {
  float tol = 0.1f;
  std::vector<float> keys;
  std::vector<int> tags;
  int stores = 0, hits = 0;
  int evictions = 0;  // over the whole sequence, emptyings included

  int Find(float x) const {
    const int n = int(keys.size());
    if (n == 0) return -1;
    auto matches = [&](int i) { return std::fabs(keys[size_t(i)] - x) < tol; };
    int lo = 0, hi = n - 1;
    if (hi != 1) {
      do {
        const int mid = (lo + hi) / 2;
        if (matches(mid)) return mid;
        if (keys[size_t(mid)] > x) hi = mid;
        else lo = mid;
        if (lo == hi) return -1;
      } while (hi - lo != 1);
    }
    if (matches(lo)) return lo;
    if (matches(hi)) return hi;
    return -1;
  }

  int Add(float x, int tag) {
    if (tol == 0.0f) return 0;
    ++stores;
    if (keys.size() == CTuCengColumnCache::kCapacity) {
      ++evictions;
      keys.pop_back();
      tags.pop_back();
      keys.erase(keys.begin());
      tags.erase(tags.begin());
    }
    const int n = int(keys.size());
    auto put = [&](int at) {
      keys.insert(keys.begin() + at, x);
      tags.insert(tags.begin() + at, tag);
      return 1;
    };
    if (n == 0 || x < keys.front()) return put(0);
    if (x > keys.back()) return put(n);
    int lo = 0, hi = n - 1;
    for (int round = 0; round < n; ++round) {
      if (hi - lo == 1) return put(hi);
      const int mid = (lo + hi) / 2;
      if (keys[size_t(mid)] > x) hi = mid;
      else lo = mid;
      if (lo >= hi) return 0;
    }
    return 0;
  }
};

// With `keys` false only the size and the counters: a lookup changes no key.
::testing::AssertionResult SameKeys(const CTuCengColumnCache& cache, const Reference& ref, bool keys = true) {
  if (cache.Size() != ref.keys.size())
    return ::testing::AssertionFailure() << "size " << cache.Size() << " against " << ref.keys.size();
  for (size_t i = 0; keys && i < ref.keys.size(); ++i)
    if (cache.KeyAt(int(i)) != ref.keys[i])
      return ::testing::AssertionFailure() << "place " << i << ": " << cache.KeyAt(int(i)) << " against "
                                           << ref.keys[i];
  if (cache.StoreCount() != ref.stores || cache.HitCount() != ref.hits)
    return ::testing::AssertionFailure() << "counts " << cache.StoreCount() << "/" << cache.HitCount() << " against "
                                         << ref.stores << "/" << ref.hits;
  return ::testing::AssertionSuccess();
}

// Drives a cache and the reference with the same calls: mostly the column
// routine's find-else-store, besides stores of keys already held (which is how
// equal keys arise), bursts of one key, lookups at and around held keys and at
// the tolerance's edge, index errors, copies, an emptying; the tolerance
// changes on the way. Everything the cache tells is compared after each call.
void Drive(unsigned seed, int steps, const std::vector<float>& tolerances) {
  std::mt19937 rng(seed);
  auto uniform = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  auto cache = std::make_unique<CTuCengColumnCache>();
  Reference ref;
  CSlipcalData_FuZa source, out;
  int tag = 0, burst = 0;
  float burstKey = 0.0f;
  size_t phase = 0;
  cache->SetTolerance(ref.tol = tolerances[0]);

  auto heldKey = [&]() { return ref.keys[size_t(uniform(int(ref.keys.size())))]; };
  auto nextKey = [&]() -> float {
    if (burst > 0) {
      --burst;
      return burstKey;
    }
    const int kind = uniform(20);
    if (ref.keys.empty() || kind < 9) return std::round(std::uniform_real_distribution<float>(-60.0f, 60.0f)(rng) / 0.003f) * 0.003f;
    if (kind < 11) return heldKey();
    if (kind == 11) return ref.keys.front();
    if (kind == 12) return ref.keys.back();
    if (kind == 13) return heldKey() + ref.tol;  // exactly the tolerance off
    if (kind == 14) return heldKey() - 0.5f * ref.tol;
    if (kind == 15) return ref.keys.back() + std::uniform_real_distribution<float>(0.0f, 5.0f)(rng);
    if (kind == 16) return ref.keys.front() - std::uniform_real_distribution<float>(0.0f, 5.0f)(rng);
    if (kind == 17) return std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(rng);
    return std::nextafter(heldKey(), 1e9f);
  };
  auto store = [&](float x) {
    FillColumn(source, ++tag);
    const int got = cache->Add(x, source);
    ASSERT_EQ(got, ref.Add(x, tag)) << "store " << x;
  };
  auto use = [&](int place) {
    Poison(out);
    ASSERT_EQ(cache->Use(place, out), 1);
    ++ref.hits;
    ASSERT_TRUE(HoldsColumn(out, ref.tags[size_t(place)])) << "place " << place;
  };

  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step << " tolerance " << ref.tol);
    if (step > 0 && step % (steps / int(tolerances.size()) + 1) == 0 && ++phase < tolerances.size())
      cache->SetTolerance(ref.tol = tolerances[phase]);
    const int what = uniform(1000);
    const int storesBefore = ref.stores;
    if (burst == 0 && what < 4 && !ref.keys.empty()) {
      // One key stored many times running: the last, the first or one between.
      burst = 40 + uniform(60);
      burstKey = what == 0 ? ref.keys.back() : what == 1 ? ref.keys.front() : heldKey();
    }
    if (burst > 0 || what < 400) {
      ASSERT_NO_FATAL_FAILURE(store(nextKey()));
    } else if (what < 260) {
      // An index no entry has: refused, not counted.
      Poison(out);
      const int bad = what % 2 == 0 ? -1 : int(ref.keys.size());
      ASSERT_EQ(cache->Use(bad, out), 0);
      ASSERT_EQ(out.m_nShangCengShu, -7);
    } else if (what == 260 && step % 7 == 0) {
      // A copy answers as the original did, and on its own: the original,
      // changed afterwards, leaves it alone.
      auto copy = std::make_unique<CTuCengColumnCache>(*cache);
      FillColumn(source, -1);
      cache->Add(0.0f, source);
      cache->Clear();
      cache = std::move(copy);
    } else if (what == 261 && step % 5 == 0) {
      CTuCengColumnCache other;
      other.SetTolerance(0.5f);
      FillColumn(source, -2);
      for (float x : {1.0f, 2.0f, 3.0f}) other.Add(x, source);
      other = *cache;
      *cache = CTuCengColumnCache();
      *cache = other;
    } else if (what == 262 && step % 11 == 0) {
      cache->Clear();
      ref.keys.clear();
      ref.tags.clear();
      ref.stores = ref.hits = 0;
    } else {
      const float x = nextKey();
      const int found = cache->Find(x);
      ASSERT_EQ(found, ref.Find(x)) << "lookup " << x;
      if (found >= 0) {
        // Now and then a store comes between: the place then names whatever
        // entry stands there after it.
        if (what % 4 == 0) {
          ASSERT_NO_FATAL_FAILURE(store(nextKey()));
        }
        if (size_t(found) < ref.keys.size()) {
          ASSERT_NO_FATAL_FAILURE(use(found));
        }
      } else if (what % 5 != 0) {
        ASSERT_NO_FATAL_FAILURE(store(x));
      }
    }
    ASSERT_TRUE(SameKeys(*cache, ref, ref.stores != storesBefore || (what >= 260 && what <= 262)));
  }
  // Every place still holds its own column.
  for (size_t i = 0; i < ref.keys.size(); ++i) ASSERT_NO_FATAL_FAILURE(use(int(i)));
  EXPECT_GT(ref.evictions, 500);
}

TEST(ColumnCache, AnswersAsThePlainListOnLongRandomSequences) {
  struct Case {
    unsigned seed;
    int steps;
    std::vector<float> tolerances;  // taken in turn along the sequence
  } cases[] = {
      {1, 20000, {0.1f, 0.0001f, 0.01f, 0.0f, 0.1f}},
      {2, 15000, {0.0001f, 0.01f, 0.1f, 0.0001f}},
      {3, 15000, {0.01f, 0.0f, 0.0001f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    ASSERT_NO_FATAL_FAILURE(Drive(c.seed, c.steps, c.tolerances));
  }
}

// A key stored again and again beside its equals keeps every copy, each at
// the place the halving gives it: after the equal ones before the last key,
// before the last key when it is the last.
TEST(ColumnCache, RepeatedKeysKeepEveryColumnInStoringOrder) {
  struct Case {
    const char* name;
    std::vector<float> first;  // stored before
    float key;
    int times;
    int lastTag;  // of the column at the last place: the last key never moves
  } cases[] = {
      {"the last key", {1.0f, 2.0f}, 2.0f, 200, 2},
      {"the first key", {1.0f, 2.0f, 3.0f}, 1.0f, 200, 3},
      {"a key between", {1.0f, 2.0f, 3.0f}, 2.0f, 200, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTuCengColumnCache cache;
    cache.SetTolerance(0.1f);
    Reference ref;
    CSlipcalData_FuZa source, out;
    int tag = 0;
    for (float x : c.first) {
      FillColumn(source, ++tag);
      ASSERT_EQ(cache.Add(x, source), ref.Add(x, tag));
    }
    for (int k = 0; k < c.times; ++k) {
      FillColumn(source, ++tag);
      ASSERT_EQ(cache.Add(c.key, source), 1);
      ref.Add(c.key, tag);
    }
    ASSERT_EQ(cache.Size(), c.first.size() + size_t(c.times));
    ASSERT_TRUE(SameKeys(cache, ref));
    Poison(out);
    cache.Use(int(cache.Size()) - 1, out);
    EXPECT_TRUE(HoldsColumn(out, c.lastTag));
    for (size_t i = 0; i < ref.tags.size(); ++i) {
      Poison(out);
      cache.Use(int(i), out);
      EXPECT_TRUE(HoldsColumn(out, ref.tags[i])) << "place " << i;
    }
  }
}

// The capacity is the cache's own: 5000 until set, and a cache set to hold
// fewer drops its smallest and largest keys at that many, keeping every other
// column; raised again with columns kept, it keeps them and holds more;
// lowered below what it holds, it gives up its ends as a full cache does,
// the largest key first, and holds no more than that from then on.
TEST(ColumnCache, HoldsAtMostItsOwnCapacity) {
  CTuCengColumnCache cache;
  EXPECT_EQ(cache.Capacity(), 5000);
  cache.SetTolerance(0.1f);
  cache.SetCapacity(3);
  CSlipcalData_FuZa source, out;
  const float keys[] = {10.0f, 20.0f, 30.0f, 25.0f};
  for (int tag = 1; tag <= 4; ++tag) {
    FillColumn(source, tag);
    ASSERT_EQ(cache.Add(keys[tag - 1], source), 1);
  }
  ASSERT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.KeyAt(0), 20.0f);
  EXPECT_EQ(cache.KeyAt(1), 25.0f);
  EXPECT_EQ(cache.StoreCount(), 4);
  EXPECT_EQ(cache.Find(10.0f), -1);
  EXPECT_EQ(cache.Find(30.0f), -1);

  cache.SetCapacity(40);
  for (int tag = 5; tag < 44; ++tag) {
    FillColumn(source, tag);
    ASSERT_EQ(cache.Add(100.0f + float(tag), source), 1);
  }
  // 2 kept + 38 stored fill it; the 39th gives up both ends (142 and 20).
  const int tags[] = {4, 5, 41, 43};
  const float at[] = {25.0f, 105.0f, 141.0f, 143.0f};
  const int places[] = {0, 1, 37, 38};
  ASSERT_EQ(cache.Size(), 39u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cache.KeyAt(places[k]), at[k]);
    Poison(out);
    ASSERT_EQ(cache.Use(places[k], out), 1);
    EXPECT_TRUE(HoldsColumn(out, tags[k])) << "place " << places[k];
  }
  EXPECT_EQ(cache.Find(20.0f), -1);
  EXPECT_EQ(cache.Find(142.0f), -1);
  CTuCengColumnCache copy(cache);
  EXPECT_EQ(copy.Capacity(), 40);

  // 39 held, 34 to go: 17 from each end, the middle five kept.
  cache.SetCapacity(5);
  ASSERT_EQ(cache.Size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(cache.KeyAt(k), 121.0f + float(k));
    Poison(out);
    ASSERT_EQ(cache.Use(k, out), 1);
    EXPECT_TRUE(HoldsColumn(out, 21 + k)) << "place " << k;
  }
  FillColumn(source, 99);
  ASSERT_EQ(cache.Add(123.5f, source), 1);
  ASSERT_EQ(cache.Size(), 4u);
  EXPECT_EQ(cache.KeyAt(0), 122.0f);
  EXPECT_EQ(cache.KeyAt(3), 124.0f);
  // An odd number over: the largest key goes once more than the smallest.
  copy.SetCapacity(36);
  ASSERT_EQ(copy.Size(), 36u);
  EXPECT_EQ(copy.KeyAt(0), 105.0f);
  EXPECT_EQ(copy.KeyAt(35), 140.0f);
}

// A column answers an abscissa strictly nearer than the key tolerance: at
// 0.1 a column kept at 10.05 serves 10.0, one at 10.1 does not. The keys
// around it put the column at each place the halving reaches (alone, one of
// two, inside a longer list).
TEST(ColumnCache, ReusesAColumnOnlyStrictlyWithinTheKeyTolerance) {
  const struct {
    float kept, asked;
    bool reused;
  } rows[] = {
      {10.05f, 10.0f, true}, {10.1f, 10.0f, false}, {9.95f, 10.0f, true}, {9.9f, 10.0f, false}, {10.0f, 10.0f, true},
      // Exactly the tolerance apart in binary as well: still not nearer.
      {0.1f, 0.0f, false}, {-0.1f, 0.0f, false},
  };
  const std::vector<std::vector<float>> neighbours = {{}, {5.0f}, {20.0f}, {1.0f, 2.0f, 30.0f}, {1.0f, 30.0f, 40.0f, 50.0f}};
  for (const auto& r : rows)
    for (const auto& others : neighbours) {
      SCOPED_TRACE(::testing::Message() << r.kept << " asked at " << r.asked << " beside " << others.size());
      CTuCengColumnCache cache;
      ASSERT_FLOAT_EQ(cache.Tolerance(), 0.1f);
      CSlipcalData_FuZa source, out;
      FillColumn(source, 1);
      for (float x : others) ASSERT_EQ(cache.Add(x, source), 1);
      FillColumn(source, 7);
      ASSERT_EQ(cache.Add(r.kept, source), 1);
      const int found = cache.Find(r.asked);
      if (!r.reused) {
        EXPECT_EQ(found, -1);
        continue;
      }
      ASSERT_GE(found, 0);
      EXPECT_EQ(cache.KeyAt(found), r.kept);
      Poison(out);
      ASSERT_EQ(cache.Use(found, out), 1);
      EXPECT_TRUE(HoldsColumn(out, 7));
      EXPECT_EQ(cache.HitCount(), 1);
      EXPECT_EQ(cache.UsesAt(found), 2);
    }
}

}  // namespace
