#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that stay for the whole launch, so that a frame can share its rows among cores without starting any.
class BandWorkers {
 public:
  // All helping threads of this process; the caller of Run works too.
  static BandWorkers& Shared();

  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

  // Calls work(0) to work(count - 1), each once and in any order, and returns when all are done. The caller takes its
  // share, so the work ends even if no helper wakes in time. One thread at a time may call it.
  void Run(int count, const std::function<void(int)>& work);

 private:
  void Help();
  void TakeTasks();
  // A forked child has only the thread that forked: the helpers stayed behind with the parent.
  bool Forked() const;

  pid_t process_;
  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* work_ = nullptr;  // while a Run is under way
  int count_ = 0;
  int busy_ = 0;  // helpers that have joined the current Run
  unsigned run_ = 0;
  bool stopping_ = false;
  std::atomic<int> next_{0};
};
