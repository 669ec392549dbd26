// The worker threads: every task runs exactly once whatever the thread count,
// a run asked for inside a task runs there, the count follows the setting,
// and work is cut into whole rounds of the threads.
#include "base/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace loghouse {
namespace {

class WorkerPool : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetWorkerThreads(GetParam()); }
  void TearDown() override { SetWorkerThreads(0); }
};

TEST_P(WorkerPool, RunsEveryTaskOnce) {
  EXPECT_EQ(WorkerThreads(), GetParam());
  for (const int tasks : {0, 1, 2, 7, 64, 1000}) {
    std::vector<std::atomic<int>> runs(std::size_t(tasks > 0 ? tasks : 1));
    for (int round = 0; round < 20; ++round) RunParallel(tasks, [&](int t) { ++runs[std::size_t(t)]; });
    for (int t = 0; t < tasks; ++t) EXPECT_EQ(runs[std::size_t(t)], 20) << "task " << t << " of " << tasks;
  }
}

TEST_P(WorkerPool, ARunInsideATaskRunsThere) {
  std::atomic<int> inner{0};
  RunParallel(8, [&](int) { RunParallel(5, [&](int) { ++inner; }); });
  EXPECT_EQ(inner, 40);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPool, ::testing::Values(1, 2, 5, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST(WorkerPoolTasks, AreWholeRoundsOfTheThreads) {
  struct Case {
    int threads;
    std::size_t count, perTask;
    int tasks;
  };
  const Case cases[] = {
      {15, 4872, 256, 30},  // 20 tasks would take two rounds as well
      {15, 100000, 256, 60},  // at most four a thread
      {15, 0, 256, 0},     {15, 200, 256, 1}, {15, 300, 256, 15},
      {15, 20, 1, 20},      // no more tasks than items
      {1, 4872, 256, 1},    // one thread cuts nothing
      {4, 4872, 256, 16},
  };
  for (const Case& c : cases) {
    SetWorkerThreads(c.threads);
    EXPECT_EQ(TaskCount(c.count, c.perTask), c.tasks) << c.threads << " threads, " << c.count << " items";
  }
  SetWorkerThreads(0);
}

TEST(WorkerPoolSetting, IsClampedToSixteen) {
  SetWorkerThreads(40);
  EXPECT_EQ(WorkerThreads(), 16);
  SetWorkerThreads(-3);  // the default again
  EXPECT_GE(WorkerThreads(), 1);
  EXPECT_LE(WorkerThreads(), 16);
  SetWorkerThreads(0);
}

}  // namespace
}  // namespace loghouse
