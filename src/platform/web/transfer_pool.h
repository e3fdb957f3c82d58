#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/web/transfer.h"

struct FinishedTransfer {
  std::shared_ptr<Transfer> transfer;
  Transfer::Outcome outcome;
};

// Runs transfers side by side through libcurl, on the thread that made it.
class TransferPool {
 public:
  TransferPool();  // Throws when the library cannot be loaded.
  ~TransferPool();

  void Add(const std::shared_ptr<Transfer>& transfer);  // Throws when it cannot begin.
  void Remove(const Transfer* transfer);
  // Sleeps until there is work or the descriptor is readable, does that work, and gives what has ended.
  std::vector<FinishedTransfer> Run(int wakeDescriptor);

 private:
  struct Curl;
  class Job;

  std::unique_ptr<Curl> curl_;
  std::map<const Transfer*, std::unique_ptr<Job>> jobs_;
};
