/*
 * Lets a caller start and cancel transfers without waiting for them, since both only queue an
 * order for the thread. Results gather until TakeFinished fetches them.
 */
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/web/transfer_pool.h"

// Keeps loading the library, name look-ups, handshakes and file writes away from the frame.
class TransferThread {
 public:
  TransferThread();
  ~TransferThread();

  void Start(std::shared_ptr<Transfer> transfer) { Post({std::move(transfer), true}); }
  // A transfer that ended before the order was handled can still turn up in TakeFinished.
  void Cancel(std::shared_ptr<Transfer> transfer) { Post({std::move(transfer), false}); }
  std::vector<FinishedTransfer> TakeFinished();

 private:
  struct Order {
    std::shared_ptr<Transfer> transfer;
    bool start;
  };

  void Post(Order order);
  std::vector<Order> TakeOrders();
  void Report(FinishedTransfer finished);
  void Run(const std::stop_token& stop);

  int wakeDescriptor_;
  std::mutex mutex_;
  std::vector<Order> orders_;
  std::vector<FinishedTransfer> finished_;
  // Declared last, so the thread starts when all that it uses exists.
  std::jthread thread_;
};
