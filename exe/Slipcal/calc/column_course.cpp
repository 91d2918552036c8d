// The complex layers' circles of a search worked on several threads at a
// column tolerance. Which column answers a lookup depends on every lookup
// before it, so the calling thread keeps the lookups in the one-core order:
// it forms each circle's abscissae from its geometry, asks them of the
// cache's keys, and hands the circle with its answers to a thread. A column
// stands for its key alone, so the threads build each stored one once and
// share it. A circle that asks anything else than was formed for it (a
// seismic load's second column, a strength query narrowing the tolerance)
// is not taken: from it on, the search goes on one core with the cache laid
// out as the circles before it left it.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "calc/SlipcalCalc.h"
#include "calc/column_replay.h"

namespace slipcal {

namespace {

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

void TakeColumn(const CSlipcalData_FuZa& d, TuCengColumn& c) {
  c.nUp = d.m_nShangCengShu;
  c.up.assign(d.m_ShangCeng, d.m_ShangCeng + std::clamp(d.m_nShangCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
  c.nLo = d.m_nXiaCengShu;
  c.lo.assign(d.m_XiaCeng, d.m_XiaCeng + std::clamp(d.m_nXiaCengShu, 0, CSlipcalData_FuZa::kMaxColumn));
}

void PutColumn(const TuCengColumn& c, CSlipcalData_FuZa& d) {
  d.m_nShangCengShu = c.nUp;
  std::copy(c.up.begin(), c.up.end(), d.m_ShangCeng);
  d.m_nXiaCengShu = c.nLo;
  std::copy(c.lo.begin(), c.lo.end(), d.m_XiaCeng);
}

// The columns built for stores, by the store's number, shared by the
// threads. A store's slot is taken again many stores later; a key older than
// that has its column built again where it is asked.
class SharedColumns {
 public:
  void Put(unsigned serial, std::shared_ptr<const TuCengColumn> column) {
    Slot& s = m_slots[serial & (kSlots - 1)];
    std::lock_guard<std::mutex> lock(s.m);
    if (serial > s.serial) s.serial = serial, s.column = std::move(column);
  }
  std::shared_ptr<const TuCengColumn> Get(unsigned serial) {
    Slot& s = m_slots[serial & (kSlots - 1)];
    std::lock_guard<std::mutex> lock(s.m);
    return s.serial == serial ? s.column : nullptr;
  }

 private:
  static constexpr unsigned kSlots = 1u << 16;
  struct Slot {
    std::mutex m;
    unsigned serial = 0;
    std::shared_ptr<const TuCengColumn> column;
  };
  std::unique_ptr<Slot[]> m_slots{new Slot[kSlots]};
};

class ColumnCourse final : public CircleCourse {
 public:
  ColumnCourse(CTiaoFenFa_FuZa& engine, int threads)
      : m_engine(engine), m_data(*engine.m_pDataKind), m_cache(m_data.ColumnCache()) {
    std::vector<float> keys;
    for (size_t i = 0; i < m_cache.Size(); ++i) keys.push_back(m_cache.KeyAt(int(i)));
    m_replay.Load(keys, m_cache.StoreCount(), m_cache.HitCount());
    for (int w = 1; w < threads; ++w) {
      auto worker = std::make_unique<Worker>();
      worker->copy = engine.CopyWithOwnCaches();
      if (!worker->copy.engine) break;
      Worker* me = worker.get();
      static_cast<CSlipcalData_FuZa*>(worker->copy.data.get())
          ->UseColumnSource([this, me](float x, float tolerance, CSlipcalData_FuZa& d) { Answer(*me, x, tolerance, d); });
      m_workers.push_back(std::move(worker));
    }
    for (auto& w : m_workers) w->thread = std::thread([this, me = w.get()] { Work(*me); });
    if (m_workers.empty()) GoOnAlone();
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
      size_t lost = radii.size();
      for (size_t i = 0; i < radii.size(); ++i) {
        Job& job = m_ring[(m_published + i) % kRing];
        job.xc = xc, job.yc = yc, job.r = radii[i], job.tolerance = tolerance;
        job.mismatch = false;
        job.done.store(false, std::memory_order_relaxed);
        m_engine.ArcColumnAbscissae(xc, yc, radii[i], job.xs);
        job.answers.clear(), job.serials.clear(), job.stores.clear();
        for (float x : job.xs) {
          const float key = m_replay.Ask(x, tolerance);
          const bool stores = std::isnan(key);
          job.answers.push_back(stores ? x : key);
          job.serials.push_back(m_replay.Serial());
          job.stores.push_back(stores);
        }
        if (m_replay.Lost() && lost == radii.size()) lost = i;
        m_publishedAt.store(m_published + i + 1, std::memory_order_release);
      }
      for (size_t i = 0; i < radii.size(); ++i) {
        Job& job = m_ring[(m_published + i) % kRing];
        while (!job.done.load(std::memory_order_acquire)) std::this_thread::yield();
      }
      first = radii.size();
      for (size_t i = 0; i < radii.size() && i < first; ++i) {
        Job& job = m_ring[(m_published + i) % kRing];
        if (job.mismatch || i >= lost) first = i;
        else out[i] = std::move(job.out);
      }
      if (first < radii.size()) {
        // The keys as the circles before it left them.
        m_replay = m_kept;
        for (size_t i = 0; i < first; ++i) {
          const Job& job = m_ring[(m_published + i) % kRing];
          for (float x : job.xs) m_replay.Ask(x, tolerance);
        }
      }
      m_published += radii.size();
      if (first < radii.size()) GoOnAlone();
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
  struct Job {
    float xc = 0, yc = 0, r = 0, tolerance = 0;
    // The abscissae the circle is to ask, the abscissa whose column answers
    // each, its store (0 none known) and whether the lookup stores.
    std::vector<float> xs, answers;
    std::vector<unsigned> serials;
    std::vector<char> stores;
    Circle out;
    bool mismatch = false;
    std::atomic<bool> done{true};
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
  static constexpr int kLeft = CircleCourse::kSlicesLeft;

  void Work(Worker& me) {
    for (;;) {
      const size_t i = m_next.fetch_add(1, std::memory_order_relaxed);
      while (m_publishedAt.load(std::memory_order_acquire) <= i) {
        if (m_stop.load(std::memory_order_acquire)) return;
        std::this_thread::yield();
      }
      Job& job = m_ring[i % kRing];
      me.job = &job, me.next = 0, me.held = false;
      CMessageCapture capture;
      // A circle rejected before it has slices leaves the count as it was.
      me.copy.engine->m_nTuTiaoNum = kLeft;
      job.out.k = me.copy.engine->Get_K(job.xc, job.yc, job.r);
      job.out.slices = me.copy.engine->m_nTuTiaoNum;
      job.out.notes = capture.Take();
      if (me.next != job.xs.size()) job.mismatch = true;
      job.done.store(true, std::memory_order_release);
    }
  }

  // A worker's column lookup: the column the one-core order gives it.
  void Answer(Worker& me, float x, float tolerance, CSlipcalData_FuZa& d) {
    Job& job = *me.job;
    const size_t j = me.next++;
    if (job.mismatch || j >= job.xs.size() || !SameBits(x, job.xs[j]) || !SameBits(tolerance, job.tolerance)) {
      // The circle is worked again on one core; any column will do till then.
      job.mismatch = true;
      me.held = false;
      d.BuildTuZhu(x);
      return;
    }
    const float at = job.answers[j];
    if (me.held && SameBits(at, me.heldAt)) return;
    const unsigned serial = job.serials[j];
    if (job.stores[j]) {
      d.BuildTuZhu(x);
      if (serial) {
        auto column = std::make_shared<TuCengColumn>();
        TakeColumn(d, *column);
        m_columns.Put(serial, std::move(column));
      }
    } else if (auto column = serial ? m_columns.Get(serial) : nullptr) {
      PutColumn(*column, d);
    } else {
      d.BuildTuZhu(at);
    }
    me.held = true, me.heldAt = at;
  }

  // Ends the threads and lays the cache out as the keys stand, with their
  // columns; the circles to come are worked here on it.
  void GoOnAlone() {
    m_stop.store(true, std::memory_order_release);
    for (auto& w : m_workers)
      if (w->thread.joinable()) w->thread.join();
    m_alone = true;
    std::vector<float> keys;
    std::vector<TuCengColumn> columns(size_t(m_replay.Size()));
    for (int i = 0; i < m_replay.Size(); ++i) {
      keys.push_back(m_replay.KeyAt(i));
      m_data.BuildTuZhu(keys.back());
      TakeColumn(m_data, columns[size_t(i)]);
    }
    m_cache.Restore(keys, columns, m_replay.StoreCount(), m_replay.HitCount());
    m_data.m_nColumnFromCache = -1;
  }

  CTiaoFenFa_FuZa& m_engine;
  CSlipcalData_FuZa& m_data;
  CTuCengColumnCache& m_cache;
  ColumnKeyReplay m_replay, m_kept;
  SharedColumns m_columns;
  std::vector<std::unique_ptr<Worker>> m_workers;
  std::unique_ptr<Job[]> m_ring{new Job[kRing]};
  size_t m_published = 0;
  std::atomic<size_t> m_publishedAt{0}, m_next{0};
  std::atomic<bool> m_stop{false};
  bool m_alone = false;
};

}  // namespace

std::unique_ptr<CircleCourse> MakeColumnCourse(CTiaoFenFa_FuZa& engine, int threads) {
  return std::make_unique<ColumnCourse>(engine, threads);
}

}  // namespace slipcal
