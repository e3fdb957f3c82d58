#pragma once

#include <memory>
#include <string>

#include "framework/core/loadables/i_loadable.h"
#include "platform/scene/stage.h"

namespace Daxo {

// One of the stage's gradual operations as a job. Make it with std::make_shared.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Operation = std::shared_ptr<const Stage::Progress>;
  using Callback = Handler<Operation>;

  // Around no operation it is done from the start.
  explicit LoadableAsyncOperation(Operation operation);

  // Throws std::invalid_argument for a missing callback.
  LoadableAsyncOperation& OnComplete(Callback onComplete);
  LoadableAsyncOperation& LoadForNextScene();
  void Reset() { disposed = false; }

  const std::string& identifier() const override { return hashCode; }
  bool isDone() const override { return disposed || !operation || operation->done; }
  float progress() const override { return operation ? operation->share : 1; }
  std::string GetProgressBytesString() const override { return ""; }
  Routine GetEnumerator() override;
  void Dispose() override { disposed = true; }

 private:
  Operation operation;
  bool disposed;
  std::string hashCode;
};

namespace LoadableExtensions {

// Calls back when the operation is done, which may be at once. Throws std::invalid_argument for a missing callback.
std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                   LoadableAsyncOperation::Callback callback);

}  // namespace LoadableExtensions
}  // namespace Daxo
