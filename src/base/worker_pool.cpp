// The worker threads: they sleep on a condition variable until a run is
// published, take tasks from a shared counter, and report when they are done.
#include "base/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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

// A hint to the processor that this thread is waiting in a loop.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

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
//
// A redraw makes several runs in quick succession, and waking a sleeping
// thread costs tens of microseconds: so a worker that has finished watches
// for the next run for a short while before it sleeps, and the caller
// watches for the last task before it sleeps. An idle program sleeps.
class Pool {
 public:
  explicit Pool(int threads) {
    for (int k = 1; k < threads; ++k)
      workers_.emplace_back([this](std::stop_token stop) { WorkerLoop(stop); });
  }
  ~Pool() {
    for (auto& w : workers_) w.request_stop();
    {
      std::lock_guard lock(mutex_);  // no worker is between its check and its sleep
    }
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
      generation = generation_.load(std::memory_order_relaxed) + 1;
      work_ = &work;
      tasks_ = tasks;
      done_.store(0, std::memory_order_relaxed);
      next_.store(std::uint64_t(generation) << 32, std::memory_order_release);
      generation_.store(generation, std::memory_order_release);
    }
    wake_.notify_all();
    TakeTasks(work, tasks, generation);
    if (!Spin([&] { return done_.load(std::memory_order_acquire) == tasks; })) {
      std::unique_lock lock(mutex_);
      finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == tasks; });
    }
    std::lock_guard lock(mutex_);
    work_ = nullptr;
    running_ = false;
  }

 private:
  // Polls `ready` for up to about 50 microseconds; whether it came true.
  template <class Ready>
  static bool Spin(const Ready& ready) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
    for (int k = 0;; ++k) {
      if (ready()) return true;
      if ((k & 63) == 63 && std::chrono::steady_clock::now() > until) return ready();
      Pause();
    }
  }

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
      if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == tasks) {
        std::lock_guard lock(mutex_);  // the caller is not between its check and its sleep
        finished_.notify_one();
      }
    }
  }

  void WorkerLoop(std::stop_token stop) {
    std::uint32_t seen = 0;
    for (;;) {
      Spin([&] { return generation_.load(std::memory_order_acquire) != seen || stop.stop_requested(); });
      const std::function<void(int)>* work = nullptr;
      int tasks = 0;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return generation_.load() != seen && work_ != nullptr; })) return;
        seen = generation_.load();
        work = work_;
        tasks = tasks_;
      }
      TakeTasks(*work, tasks, seen);
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* work_ = nullptr;  // the run on now, or null (under the mutex)
  int tasks_ = 0;                                   // under the mutex
  bool running_ = false;
  std::atomic<std::uint32_t> generation_{0};  // written under the mutex
  std::atomic<int> done_{0};                  // tasks of the run on now that returned
  std::atomic<std::uint64_t> next_{0};        // generation << 32 | the next task
  std::vector<std::jthread> workers_;         // last: stopped and joined first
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

int TaskCount(std::size_t count, std::size_t perTask) {
  const std::size_t wanted = (count + perTask - 1) / perTask;
  if (wanted <= 1) return int(wanted);
  const std::size_t threads = std::size_t(WorkerThreads());
  if (threads == 1) return 1;
  const std::size_t tasks = std::min(wanted, 4 * threads);
  return int(std::min(count, (tasks + threads - 1) / threads * threads));
}

void RunInRanges(int tasks, std::size_t count,
                 const std::function<void(int task, std::size_t begin, std::size_t end)>& work) {
  RunParallel(tasks, [&](int task) {
    work(task, count * std::size_t(task) / std::size_t(tasks), count * (std::size_t(task) + 1) / std::size_t(tasks));
  });
}

}  // namespace loghouse
