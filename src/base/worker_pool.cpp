// The worker threads: they sleep on a condition variable until a run is
// published, take tasks from a shared counter, and report when they are done.
#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace loghouse {

namespace {

// Set while this thread runs a task: a run asked for from inside a task is
// done on the spot, on this thread.
thread_local bool insideTask = false;

int DefaultThreads() {
  if (const char* value = std::getenv("LOGHOUSE_THREADS"); value && *value) {
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    if (end && *end == '\0' && n >= 1) return int(std::min<long>(n, kMaxWorkerThreads));
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(int(cores == 0 ? 1 : cores), 1, kMaxWorkerThreads);
}

// A run is published under the mutex with a new generation number. Its tasks
// are claimed from one counter that holds the generation in its high half, so
// a worker that wakes late cannot claim a task of a later run; the caller
// returns when its run's tasks are done, whether or not every worker woke.
class Pool {
 public:
  explicit Pool(int threads) {
    for (int k = 1; k < threads; ++k)
      workers_.emplace_back([this](std::stop_token stop) { WorkerLoop(stop); });
  }
  ~Pool() {
    for (auto& w : workers_) w.request_stop();
    wake_.notify_all();
    workers_.clear();  // joins
  }
  int Threads() const { return int(workers_.size()) + 1; }

  void Run(int tasks, const std::function<void(int)>& work) {
    std::uint32_t generation = 0;
    {
      std::lock_guard lock(mutex_);
      assert(!running_ && "RunParallel is not reentrant");
      running_ = true;
      generation = ++generation_;
      work_ = &work;
      tasks_ = tasks;
      done_ = 0;
      next_.store(std::uint64_t(generation) << 32, std::memory_order_release);
    }
    wake_.notify_all();
    TakeTasks(work, tasks, generation);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return done_ == tasks_; });
    work_ = nullptr;
    running_ = false;
  }

 private:
  // Claims and runs tasks of run `generation` until none is left.
  void TakeTasks(const std::function<void(int)>& work, int tasks, std::uint32_t generation) {
    for (;;) {
      std::uint64_t claim = next_.load(std::memory_order_acquire);
      do {
        if (std::uint32_t(claim >> 32) != generation || int(std::uint32_t(claim)) >= tasks) return;
      } while (!next_.compare_exchange_weak(claim, claim + 1, std::memory_order_acq_rel));
      insideTask = true;
      work(int(std::uint32_t(claim)));
      insideTask = false;
      std::lock_guard lock(mutex_);
      if (++done_ == tasks_) finished_.notify_one();
    }
  }

  void WorkerLoop(std::stop_token stop) {
    std::uint32_t seen = 0;
    for (;;) {
      const std::function<void(int)>* work = nullptr;
      int tasks = 0;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return generation_ != seen && work_ != nullptr; })) return;
        seen = generation_;
        work = work_;
        tasks = tasks_;
      }
      TakeTasks(*work, tasks, seen);
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* work_ = nullptr;  // the run on now, or null
  int tasks_ = 0, done_ = 0;
  bool running_ = false;
  std::uint32_t generation_ = 0;
  std::atomic<std::uint64_t> next_{0};  // generation << 32 | the next task
  std::vector<std::jthread> workers_;   // last: stopped and joined first
};

struct PoolHolder {
  int requested = 0;  // 0: the default
  std::unique_ptr<Pool> pool;
};

PoolHolder& Holder() {
  static PoolHolder holder;
  return holder;
}

Pool& SharedPool() {
  PoolHolder& h = Holder();
  if (!h.pool) h.pool = std::make_unique<Pool>(h.requested > 0 ? h.requested : DefaultThreads());
  return *h.pool;
}

}  // namespace

int WorkerThreads() { return SharedPool().Threads(); }

void SetWorkerThreads(int threads) {
  PoolHolder& h = Holder();
  const int wanted = threads <= 0 ? 0 : std::clamp(threads, 1, kMaxWorkerThreads);
  if (h.pool && wanted == h.requested) return;
  h.requested = wanted;
  h.pool.reset();
}

void RunParallel(int tasks, const std::function<void(int)>& work) {
  if (tasks <= 0) return;
  if (insideTask) {
    for (int t = 0; t < tasks; ++t) work(t);
    return;
  }
  Pool& pool = SharedPool();
  if (tasks == 1 || pool.Threads() == 1) {
    for (int t = 0; t < tasks; ++t) work(t);
    return;
  }
  pool.Run(tasks, work);
}

}  // namespace loghouse
