// The worker threads: they sleep on a condition variable until a run is
// published, take tasks from a shared counter, and report when they are done.
#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace loghouse {

namespace {

int DefaultThreads() {
  if (const char* value = std::getenv("LOGHOUSE_THREADS"); value && *value) {
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    if (end && *end == '\0' && n >= 1) return int(std::min<long>(n, kMaxWorkerThreads));
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(int(cores == 0 ? 1 : cores), 1, kMaxWorkerThreads);
}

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
    {
      std::lock_guard lock(mutex_);
      assert(!running_ && "RunParallel is not reentrant");
      running_ = true;
      work_ = &work;
      tasks_ = tasks;
      next_.store(0, std::memory_order_relaxed);
      busy_ = int(workers_.size());
      ++generation_;
    }
    wake_.notify_all();
    TakeTasks(work, tasks);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
    running_ = false;
  }

 private:
  void TakeTasks(const std::function<void(int)>& work, int tasks) {
    for (int t = next_.fetch_add(1, std::memory_order_relaxed); t < tasks;
         t = next_.fetch_add(1, std::memory_order_relaxed))
      work(t);
  }

  void WorkerLoop(std::stop_token stop) {
    unsigned long long seen = 0;
    for (;;) {
      const std::function<void(int)>* work = nullptr;
      int tasks = 0;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return generation_ != seen; })) return;
        seen = generation_;
        work = work_;
        tasks = tasks_;
      }
      TakeTasks(*work, tasks);
      std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(int)>* work_ = nullptr;
  int tasks_ = 0;
  int busy_ = 0;
  bool running_ = false;
  unsigned long long generation_ = 0;
  std::atomic<int> next_{0};
  std::vector<std::jthread> workers_;  // last: stopped and joined first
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
  Pool& pool = SharedPool();
  if (tasks == 1 || pool.Threads() == 1) {
    for (int t = 0; t < tasks; ++t) work(t);
    return;
  }
  pool.Run(tasks, work);
}

}  // namespace loghouse
