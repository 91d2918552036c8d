// The complex layers' circles of a search worked on several threads at a
// column tolerance. Which column answers a lookup depends on every lookup
// before it, so the calling thread keeps the lookups in the one-core order:
// it forms each circle's abscissae from its geometry, asks them of the
// cache's keys, and hands the circle with its answers to a thread. A column
// stands for its key alone, so the column one thread built for a store is
// handed to the threads whose circles later take that key. At the end the
// cache holds the keys, columns and counts one core leaves in it. A circle
// that asks anything else than was formed for it (a seismic load's second
// column, a strength query narrowing the tolerance) is not taken: from it
// on, the search goes on one core with the cache laid out as the circles
// before it left it.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "calc/SlipcalCalc.h"
#include "calc/column_replay.h"
#include "drawkit3d/message_capture.h"

namespace slipcal {

namespace {

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

void TakeColumn(const CSlipcalData_FuZa& d, TuCengColumn& c) {
  c.nUp = d.m_nShangCengShu;
  c.up.assign(d.m_ShangCeng, d.m_ShangCeng + std::clamp(d.m_nShangCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
  c.nLo = d.m_nXiaCengShu;
  c.lo.assign(d.m_XiaCeng, d.m_XiaCeng + std::clamp(d.m_nXiaCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
}

// A column built where one core takes it from the cache: one core tells
// nothing there, so what building it tells (a column with too many layers)
// is not told again.
void BuildUntold(CSlipcalData_FuZa& d, float x) {
  CMessageCapture quiet;
  d.BuildTuZhu(x);
}

void PutColumn(const TuCengColumn& c, CSlipcalData_FuZa& d) {
  d.m_nShangCengShu = c.nUp;
  std::copy(c.up.begin(), c.up.end(), d.m_ShangCeng);
  d.m_nXiaCengShu = c.nLo;
  std::copy(c.lo.begin(), c.lo.end(), d.m_XiaCeng);
}

// The columns of the keys, shared by the threads, each in its key's entry
// as the cache has them: an entry holds a later store's column once its key
// has gone. A store goes into its entry only when no circle still at work
// asks the entry (the calling thread sees to that), so a column is never
// written while it is read. A circle asking a column that an earlier circle
// on another thread is still to build waits a little for it: the circles of
// a centre run side by side, each a little behind the one before. Past that
// it builds the column itself, as where the thread building it has lost its
// core.
class SharedColumns {
 public:
  // One slot for each entry a cache of that capacity holds.
  explicit SharedColumns(int capacity) : m_slots(new Slot[size_t(capacity)]) {}
  // The store is to come from the circle whose end `done` tells.
  void Expect(int entry, unsigned serial, const std::atomic<bool>* done) {
    Slot& s = m_slots[size_t(entry)];
    s.done.store(done, std::memory_order_relaxed);
    s.expected.store(serial, std::memory_order_release);
  }
  // The data's tables as the store's column.
  void Put(int entry, unsigned serial, const CSlipcalData_FuZa& d) {
    Slot& s = m_slots[size_t(entry)];
    TakeColumn(d, s.column);
    s.published.store(serial, std::memory_order_release);
  }
  // Puts the store's column into the data's tables, waiting a little while
  // its circle is still to build it; false when it is not there.
  bool Copy(int entry, unsigned serial, CSlipcalData_FuZa& d) {
    Slot& s = m_slots[size_t(entry)];
    for (int tries = 0;; ++tries) {
      const unsigned published = s.published.load(std::memory_order_acquire);
      if (published == serial) {
        PutColumn(s.column, d);
        return true;
      }
      if (published > serial || s.expected.load(std::memory_order_acquire) != serial) return false;
      const std::atomic<bool>* done = s.done.load(std::memory_order_relaxed);
      if (!done || done->load(std::memory_order_acquire) || tries == kPatience) return false;
      std::this_thread::yield();
    }
  }

 private:
  static constexpr int kPatience = 8;  // the yields a circle waits for a column
  struct Slot {
    std::atomic<unsigned> published{0}, expected{0};
    std::atomic<const std::atomic<bool>*> done{nullptr};
    TuCengColumn column;  // keeps its room from one store to the next
  };
  std::unique_ptr<Slot[]> m_slots;
};

class ColumnCourse final : public CircleCourse {
 public:
  ColumnCourse(CTiaoFenFa_FuZa& engine, int threads)
      : m_engine(engine),
        m_data(*engine.m_pDataKind),
        m_cache(m_data.ColumnCache()),
        m_replay(m_cache.Capacity()),
        m_kept(m_cache.Capacity()),
        m_columns(m_cache.Capacity()),
        m_entryUser(size_t(m_cache.Capacity()), kNoJob) {
    std::vector<float> keys;
    std::vector<int> uses;
    for (int i = 0; i < int(m_cache.Size()); ++i) keys.push_back(m_cache.KeyAt(i)), uses.push_back(m_cache.UsesAt(i));
    m_replay.Load(keys, uses, m_cache.StoreCount(), m_cache.HitCount());
    // The calling thread works circles too while it waits for the others.
    for (int w = 0; w < threads; ++w) {
      auto worker = std::make_unique<Worker>();
      worker->copy = engine.CopyWithOwnCaches();
      if (!worker->copy.engine) break;
      Worker* me = worker.get();
      static_cast<CSlipcalData_FuZa*>(worker->copy.data.get())
          ->UseColumnSource([this, me](float x, float tolerance, CSlipcalData_FuZa& d) { Answer(*me, x, tolerance, d); });
      m_workers.push_back(std::move(worker));
    }
    for (size_t w = 1; w < m_workers.size(); ++w)
      m_workers[w]->thread = std::thread([this, me = m_workers[w].get()] { Work(*me); });
    if (m_workers.size() < 2) GoOnAlone();
  }
  ~ColumnCourse() override {
    if (!m_alone) GoOnAlone();
  }

  void Evaluate(float xc, float yc, const std::vector<float>& radii, std::vector<Circle>& out) override {
    out.assign(radii.size(), Circle{});
    size_t first = 0;  // the circles before it were worked on the threads
    if (!m_alone && (radii.size() > kRing / 2 || m_replay.Lost())) GoOnAlone();
    if (!m_alone) {
      m_kept = m_replay;
      const float tolerance = m_cache.Tolerance();
      const size_t base = m_published, n = radii.size();
      for (size_t i = 0; i < n; ++i) {
        Job& job = m_ring[(base + i) % kRing];
        job.xc = xc, job.yc = yc, job.r = radii[i], job.tolerance = tolerance;
        job.mismatch = false;
        job.formed.store(false, std::memory_order_relaxed);
        job.done.store(false, std::memory_order_relaxed);
      }
      // The circles' abscissae come from their geometry alone: any thread forms them.
      m_formUpTo.store(base + n, std::memory_order_release);
      Signal(true);
      size_t lost = n;
      size_t doneUpTo = base;  // every circle before it has ended
      Worker& self = *m_workers.front();
      for (size_t i = 0; i < n; ++i) {
        Job& job = m_ring[(base + i) % kRing];
        while (!job.formed.load(std::memory_order_acquire))
          if (!FormOne(m_engine)) std::this_thread::yield();
        job.lookups.clear();
        for (float x : job.xs) {
          const float key = m_replay.Ask(x, tolerance);
          const bool stores = std::isnan(key);
          const int entry = m_replay.Entry();
          unsigned serial = m_replay.Serial();
          if (entry >= 0) {
            // A store into an entry that a circle still at work asks (or any
            // before it: they end in any order) is not shared: the circles
            // after it that ask it build it themselves.
            size_t& user = m_entryUser[size_t(entry)];
            if (stores && user != kNoJob) {
              while (doneUpTo < base + i && m_ring[doneUpTo % kRing].done.load(std::memory_order_acquire)) ++doneUpTo;
              if (user >= doneUpTo) serial = 0;
            }
            user = base + i;
          }
          job.lookups.push_back({stores ? x : key, serial, entry, stores});
        }
        if (m_replay.Lost() && lost == n) lost = i;
        m_publishedAt.store(base + i + 1, std::memory_order_release);
        Signal(false);
      }
      for (size_t i = 0; i < n; ++i) {
        Job& job = m_ring[(base + i) % kRing];
        while (!job.done.load(std::memory_order_acquire))
          if (!WorkOne(self)) std::this_thread::yield();
      }
      first = n;
      for (size_t i = 0; i < n && i < first; ++i) {
        Job& job = m_ring[(base + i) % kRing];
        if (job.mismatch || i >= lost) first = i;
        else out[i] = std::move(job.out);
      }
      if (first < n) {
        // The keys as the circles before it left them.
        m_replay = m_kept;
        for (size_t i = 0; i < first; ++i) {
          const Job& job = m_ring[(base + i) % kRing];
          for (float x : job.xs) m_replay.Ask(x, tolerance);
        }
      }
      m_published += n;
      if (first < n) GoOnAlone();
    }
    for (size_t i = first; i < radii.size(); ++i) {
      CMessageCapture capture;
      const int count = m_engine.m_nTuTiaoNum;
      m_engine.m_nTuTiaoNum = kLeft;
      out[i].k = m_engine.Get_K(xc, yc, radii[i]);
      out[i].slices = m_engine.m_nTuTiaoNum;
      if (m_engine.m_nTuTiaoNum == kLeft) m_engine.m_nTuTiaoNum = count;
      out[i].notes = capture.Take();
    }
  }

 private:
  // A lookup's answer: the abscissa whose column answers, its store (0 none
  // known) and entry (-1 none), and whether the lookup stores its own.
  struct Lookup {
    float at;
    unsigned serial;
    int entry;
    bool stores;
  };
  struct Job {
    float xc = 0, yc = 0, r = 0, tolerance = 0;
    std::vector<float> xs;  // the abscissae the circle is to ask
    std::vector<Lookup> lookups;
    Circle out;
    bool mismatch = false;
    std::atomic<bool> formed{true}, done{true};
  };
  struct Worker {
    CTiaoFenFaBase::ThreadCopy copy;
    std::thread thread;
    Job* job = nullptr;
    size_t next = 0;  // the job's next lookup
    bool held = false;
    float heldAt = 0;  // the abscissa whose column the tables hold
  };
  static constexpr size_t kRing = 4096;
  static constexpr size_t kNoJob = ~size_t(0);
  static constexpr int kLeft = CircleCourse::kSlicesLeft;

  // The next of the counter's places below the bound, when there is one.
  static bool Claim(std::atomic<size_t>& counter, const std::atomic<size_t>& bound, size_t* place) {
    size_t i = counter.load(std::memory_order_relaxed);
    while (i < bound.load(std::memory_order_acquire))
      if (counter.compare_exchange_weak(i, i + 1, std::memory_order_relaxed)) return *place = i, true;
    return false;
  }
  bool FormOne(CTiaoFenFaBase& e) {
    size_t i;
    if (!Claim(m_formNext, m_formUpTo, &i)) return false;
    Job& job = m_ring[i % kRing];
    e.ArcColumnAbscissae(job.xc, job.yc, job.r, job.xs);
    job.formed.store(true, std::memory_order_release);
    return true;
  }
  bool WorkOne(Worker& me) {
    size_t i;
    if (!Claim(m_next, m_publishedAt, &i)) return false;
    Job& job = m_ring[i % kRing];
    me.job = &job, me.next = 0, me.held = false;
    for (const Lookup& l : job.lookups)
      if (l.stores && l.serial) m_columns.Expect(l.entry, l.serial, &job.done);
    CMessageCapture capture;
    // A circle rejected before it has slices leaves the count as it was.
    me.copy.engine->m_nTuTiaoNum = kLeft;
    job.out.k = me.copy.engine->Get_K(job.xc, job.yc, job.r);
    job.out.slices = me.copy.engine->m_nTuTiaoNum;
    job.out.notes = capture.Take();
    if (me.next != job.lookups.size()) job.mismatch = true;
    job.done.store(true, std::memory_order_release);
    return true;
  }
  // A thread with nothing to do looks again for a while, then sleeps till
  // the calling thread hands out more: it is not to take the cores from
  // threads with work, ours or others'.
  void Work(Worker& me) {
    for (int idle = 0;;) {
      // The signal is read before the stop: an end told after the stop was
      // looked at moves the signal past `seen`, so the wait below cannot
      // sleep through it.
      const unsigned seen = m_signal.load(std::memory_order_acquire);
      if (m_stop.load(std::memory_order_acquire)) break;
      if (FormOne(*me.copy.engine) || WorkOne(me)) {
        idle = 0;
      } else if (++idle < 200) {
        std::this_thread::yield();
      } else {
        m_sleepers.fetch_add(1, std::memory_order_seq_cst);
        if (m_signal.load(std::memory_order_seq_cst) == seen) m_signal.wait(seen, std::memory_order_acquire);
        m_sleepers.fetch_sub(1, std::memory_order_relaxed);
      }
    }
  }
  // One more circle to work wakes one sleeper; a batch to form, all.
  void Signal(bool all) {
    m_signal.fetch_add(1, std::memory_order_seq_cst);
    if (m_sleepers.load(std::memory_order_seq_cst) == 0) return;
    if (all) m_signal.notify_all();
    else m_signal.notify_one();
  }

  // A worker's column lookup: the column the one-core order gives it.
  void Answer(Worker& me, float x, float tolerance, CSlipcalData_FuZa& d) {
    Job& job = *me.job;
    const size_t j = me.next++;
    if (job.mismatch || j >= job.lookups.size() || !SameBits(x, job.xs[j]) || !SameBits(tolerance, job.tolerance)) {
      // The circle is worked again on one core; any column will do till then.
      job.mismatch = true;
      me.held = false;
      BuildUntold(d, x);
      return;
    }
    const Lookup& l = job.lookups[j];
    const bool held = me.held && SameBits(l.at, me.heldAt);
    if (l.stores) {
      // Built as one core builds every store, telling what it tells; shared
      // whatever the tables held: later circles wait for it.
      d.BuildTuZhu(x);
      if (l.serial) m_columns.Put(l.entry, l.serial, d);
    } else if (held) {
      return;
    } else if (!l.serial || !m_columns.Copy(l.entry, l.serial, d)) {
      // A key the cache held before the search, or one whose circle will not
      // build it: built here.
      BuildUntold(d, l.at);
    }
    me.held = true, me.heldAt = l.at;
  }

  // Ends the threads and lays the cache out as the keys stand, with their
  // columns; the circles to come are worked here on it.
  void GoOnAlone() {
    m_stop.store(true, std::memory_order_release);
    m_signal.fetch_add(1, std::memory_order_seq_cst);
    m_signal.notify_all();
    for (auto& w : m_workers)
      if (w->thread.joinable()) w->thread.join();
    m_alone = true;
    std::vector<float> keys;
    std::vector<TuCengColumn> columns(size_t(m_replay.Size()));
    for (int i = 0; i < m_replay.Size(); ++i) {
      keys.push_back(m_replay.KeyAt(i));
      BuildUntold(m_data, keys.back());
      TakeColumn(m_data, columns[size_t(i)]);
    }
    std::vector<int> uses;
    for (int i = 0; i < m_replay.Size(); ++i) uses.push_back(m_replay.UsesAt(i));
    m_cache.Restore(keys, columns, uses, m_replay.StoreCount(), m_replay.HitCount());
  }

  CTiaoFenFa_FuZa& m_engine;
  CSlipcalData_FuZa& m_data;
  CTuCengColumnCache& m_cache;
  ColumnKeyReplay m_replay, m_kept;
  SharedColumns m_columns;
  std::vector<std::unique_ptr<Worker>> m_workers;  // the first the calling thread's
  std::unique_ptr<Job[]> m_ring{new Job[kRing]};
  size_t m_published = 0;
  // The last circle asking each entry.
  std::vector<size_t> m_entryUser;
  std::atomic<size_t> m_formUpTo{0}, m_formNext{0}, m_publishedAt{0}, m_next{0};
  std::atomic<bool> m_stop{false};
  std::atomic<unsigned> m_signal{0};  // moves whenever there is more to do
  std::atomic<int> m_sleepers{0};
  bool m_alone = false;
};

}  // namespace

std::unique_ptr<CircleCourse> MakeColumnCourse(CTiaoFenFa_FuZa& engine, int threads) {
  return std::make_unique<ColumnCourse>(engine, threads);
}

}  // namespace slipcal
