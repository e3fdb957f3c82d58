#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/loadables/i_loadable.h"
#include "platform/core/ref.h"

namespace Daxo {

// While it lives, tells the player once a frame how a queue of jobs is getting on: a smoothed share through the scene
// loader, and the downloaded amount on the status line.
class LoadingReporter : public Tracked {
 public:
  explicit LoadingReporter(const std::vector<std::shared_ptr<ILoadable>>& jobs);
  ~LoadingReporter() override;

  void Follow(size_t jobIndex) { index_ = jobIndex; }

 private:
  void Report();
  void ShowAmount(const std::string& amount);
  void CreateUpdateMessage();
  void HideMessage();

  const std::vector<std::shared_ptr<ILoadable>>& jobs_;
  size_t index_ = 0;
  float shown_ = 0;
  std::string message_;  // empty while the status line is not ours
};

}  // namespace Daxo
