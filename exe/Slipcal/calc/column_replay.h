// The complex layers' column cache reduced to its keys: which kept key
// answers each lookup, and when a lookup stores its own, exactly as the cache
// decides it, without building or copying any column. A search whose circles
// are worked on several threads replays the one-core order of the lookups on
// it, fast enough to stay ahead of the threads that build the columns.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "slopemodel/SlipcalFuZa.h"

namespace slipcal {

class ColumnKeyReplay {
 public:
  // Replays a cache of that capacity.
  explicit ColumnKeyReplay(int capacity = int(CTuCengColumnCache::kCapacity))
      : m_capacity(std::max(capacity, 2)), m_room(4 * m_capacity), m_keys(size_t(m_room)), m_g2(m_room), m_hi(m_room) {}
  // The key answering a lookup of x at the tolerance, or NaN when none does
  // and the lookup stores x as a key of its own (when the cache is on).
  float Ask(float x, float tolerance) {
    m_tol = tolerance;
    // A key that is no number leaves the keys unordered, and which one the
    // cache's halving then meets is its own: from there the keys say nothing.
    if (std::isnan(x) && tolerance != 0.0f) m_lost = true;
    const int a = Find(x);
    if (a >= 0) {
      ++m_hits;
      m_entry = int(IdAt(a));
      m_serial = m_entrySerial[size_t(m_entry)];
      ++m_entryUses[size_t(m_entry)];
      return At(a);
    }
    m_serial = 0, m_entry = -1;
    Add(x);
    return std::numeric_limits<float>::quiet_NaN();
  }
  // The last answer's column by the store that built it, counted from 1 at
  // the first store after a Clear or Load; 0 for a key loaded, or a lookup
  // that kept nothing.
  unsigned Serial() const { return m_serial; }
  // The place, among the cache's at most capacity entries, of the last
  // answer's column: it is another column's once that key has gone. -1 for a
  // lookup that kept nothing.
  int Entry() const { return m_entry; }
  // How often the key at the place has answered, its store included (the
  // cache's use count); 1 for a key loaded.
  int UsesAt(int place) const { return m_entryUses[IdAt(place)]; }
  // Starts from a cache's keys in their order, their use counts and its counts.
  void Load(const std::vector<float>& keys, const std::vector<int>& uses, int stores, int hits) {
    Clear();
    for (size_t i = 0; i < keys.size() && i < uses.size(); ++i) {
      if (Size() == m_capacity) break;
      const unsigned e = TakeEntry(0);
      m_entryUses[e] = uses[i];
      m_keys[size_t(m_g++)] = {keys[i], e};
      if (std::isnan(keys[i])) m_lost = true;
    }
    m_stores = stores, m_hits = hits;
  }
  // Whether a lookup has left the cache where the keys cannot follow it.
  bool Lost() const { return m_lost; }
  int StoreCount() const { return m_stores; }
  int HitCount() const { return m_hits; }
  int Size() const { return (m_g - m_lo) + (m_hi - m_g2); }
  float KeyAt(int place) const { return At(place); }
  void Clear() { *this = ColumnKeyReplay(m_capacity); }

 private:
  int m_capacity;
  // The keys in order with one gap, left where the last key went in: the
  // next store is mostly a few keys on, so it moves only those, and the full
  // cache's two ends go without moving any.
  int m_room;
  // Each key with its entry beside it, so that a store moves both at once.
  struct Kept {
    float key;
    unsigned id;
  };
  std::vector<Kept> m_keys;
  std::vector<unsigned> m_entrySerial;  // the store each entry holds
  std::vector<unsigned> m_spare;        // entries no key holds
  unsigned m_nextSerial = 0, m_serial = 0;
  int m_entry = -1;
  std::vector<int> m_entryUses;         // and its use count
  unsigned TakeEntry(unsigned serial) {
    if (m_spare.empty()) {
      m_entrySerial.push_back(serial);
      m_entryUses.push_back(1);
      return unsigned(m_entrySerial.size() - 1);
    }
    const unsigned e = m_spare.back();
    m_spare.pop_back();
    m_entrySerial[e] = serial;
    m_entryUses[e] = 1;
    return e;
  }
  int m_lo = 0, m_g = 0, m_g2, m_hi;  // keys in [m_lo, m_g) and [m_g2, m_hi)
  float m_tol = 0.0f;
  int m_stores = 0, m_hits = 0;
  bool m_lost = false;
  int m_last = 0;  // where the last lookup's search ended: the next one is near

  float At(int i) const {
    const int left = m_g - m_lo;
    return i < left ? m_keys[size_t(m_lo + i)].key : m_keys[size_t(m_g2 + i - left)].key;
  }
  unsigned IdAt(int i) const {
    const int left = m_g - m_lo;
    return i < left ? m_keys[size_t(m_lo + i)].id : m_keys[size_t(m_g2 + i - left)].id;
  }
  // The first place whose key fails `below`, which holds for a leading part
  // of the keys, looked for outwards from the last lookup's place.
  template <class Below>
  int First(int from, Below below) const {
    const int n = Size();
    from = std::min(from, n);
    int lo, hi;  // below holds at lo (or lo is -1), fails at hi (or hi is n)
    if (from < n && below(At(from))) {
      lo = from, hi = n;
      for (int step = 1; lo + step < n; step *= 2) {
        if (!below(At(lo + step))) {
          hi = lo + step;
          break;
        }
        lo += step;
      }
    } else {
      lo = -1, hi = from;
      for (int step = 1; hi - step >= 0; step *= 2) {
        if (below(At(hi - step))) {
          lo = hi - step;
          break;
        }
        hi -= step;
      }
    }
    while (hi - lo > 1) {
      const int mid = lo + (hi - lo) / 2;
      if (below(At(mid))) lo = mid;
      else hi = mid;
    }
    return hi;
  }
  // The cache's halving among n places of which a to b match: it meets the
  // first matching place on its way.
  static int Halving(int n, int a, int b) {
    int lo = 0, hi = n - 1;
    if (hi != 1) {
      do {
        const int mid = (lo + hi) / 2;
        if (mid >= a && mid <= b) return mid;
        if (mid > b) hi = mid;
        else lo = mid;
        if (lo == hi) return -1;
      } while (hi - lo != 1);
    }
    if (lo >= a && lo <= b) return lo;
    if (hi >= a && hi <= b) return hi;
    return -1;
  }
  int Find(float x) {
    const int n = Size();
    const float t = m_tol;
    const int a = First(m_last, [&](float k) { return !(k - x > -t); });
    m_last = a;
    if (n == 0 || a == n || !(std::fabs(At(a) - x) < t)) return -1;
    if (a + 1 == n || !(std::fabs(At(a + 1) - x) < t)) return a;
    // The matching keys lie side by side, rarely more than two.
    int b = a + 1;
    while (b + 1 < n && At(b + 1) - x < t) ++b;
    return Halving(n, a, b);
  }
  void Add(float x) {
    if (m_tol == 0.0f) return;
    ++m_stores;
    const unsigned serial = ++m_nextSerial;
    const bool full = Size() == m_capacity;
    if (full) {
      m_spare.push_back(m_hi > m_g2 ? m_keys[size_t(--m_hi)].id : m_keys[size_t(--m_g)].id);
      m_spare.push_back(m_g > m_lo ? m_keys[size_t(m_lo++)].id : m_keys[size_t(m_g2++)].id);
    }
    const int n = Size();
    int place;
    if (m_tol > 0.0f && !m_lost) {
      // The lookup missed: its search ended at the first key above x by the
      // tolerance, the place x goes, one less once the smallest key went.
      place = full ? std::clamp(m_last - 1, 0, n) : m_last;
    } else if (n == 0 || x < At(0)) {
      place = 0;
    } else if (x > At(n - 1)) {
      place = n;
    } else if (n == 1) {
      return;  // x equals the one key: the cache has no place for it
    } else {
      place = std::min(First(0, [&](float k) { return !(k > x); }), n - 1);
    }
    if (m_g == m_g2) {
      const int left = m_g - m_lo, right = m_hi - m_g2;
      std::memmove(&m_keys[0], &m_keys[size_t(m_lo)], size_t(left) * sizeof(Kept));
      std::memmove(&m_keys[size_t(m_room - right)], &m_keys[size_t(m_g2)], size_t(right) * sizeof(Kept));
      m_lo = 0, m_g = left, m_g2 = m_room - right, m_hi = m_room;
    }
    const int left = m_g - m_lo;
    if (place < left) {
      const int c = left - place;
      std::memmove(&m_keys[size_t(m_g2 - c)], &m_keys[size_t(m_lo + place)], size_t(c) * sizeof(Kept));
      m_g = m_lo + place, m_g2 -= c;
    } else if (place > left) {
      const int c = place - left;
      std::memmove(&m_keys[size_t(m_g)], &m_keys[size_t(m_g2)], size_t(c) * sizeof(Kept));
      m_g += c, m_g2 += c;
    }
    m_serial = serial;
    m_entry = int(TakeEntry(serial));
    m_keys[size_t(m_g++)] = {x, unsigned(m_entry)};
  }
};

}  // namespace slipcal
