// A small pool of worker threads for the picture: one per core (at most 16,
// the calling thread counted), or as many as LOGHOUSE_THREADS says; 1 runs
// everything on the calling thread. Work is a number of tasks that the
// calling thread and the workers take in turn; RunParallel returns when all
// are done.
#pragma once

#include <cstddef>
#include <functional>

namespace loghouse {

inline constexpr int kMaxWorkerThreads = 16;

// The threads a parallel run uses, the calling thread included (1..16).
int WorkerThreads();
// Sets that number (clamped to 1..16); 0 goes back to the default (the
// variable LOGHOUSE_THREADS when set, otherwise the cores). Not while a run is on.
void SetWorkerThreads(int threads);

// Calls work(0) ... work(tasks - 1), spread over the threads, in no set
// order; returns when every call has returned. Called from one thread at a
// time; called from inside a task, it runs the tasks there, one by one.
void RunParallel(int tasks, const std::function<void(int task)>& work);

// How many tasks to cut `count` items into: about `perTask` items each (none
// for no items, one when that is all they make or there is one thread), at
// most four a thread, and a whole number of rounds of the threads: the threads
// take equal tasks in turn, so twenty of them on fifteen threads take as long
// as thirty.
int TaskCount(std::size_t count, std::size_t perTask);

// Items 0 .. count - 1 cut into `tasks` ranges of about equal size:
// work(task, begin, end) for each, as RunParallel runs them.
void RunInRanges(int tasks, std::size_t count,
                 const std::function<void(int task, std::size_t begin, std::size_t end)>& work);

}  // namespace loghouse
