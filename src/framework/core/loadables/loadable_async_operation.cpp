/*
 * Wraps a stage operation so that it can be queued and waited for like other jobs. Completion is
 * read from the operation itself, while disposing only marks the wrapper done.
 */
#include "framework/core/loadables/loadable_async_operation.h"

#include <stdexcept>

#include "framework/core/scene_loading/scene_loader_base.h"

namespace Daxo {
namespace {

// Holding the job by value keeps it alive for as long as the routine waits.
Routine WaitUntilDone(std::shared_ptr<ILoadable> job) {
  while (!job->isDone()) co_await NextFrame();
}

}  // namespace

// The identifier comes from the operation's pointer, so two wrappers around one operation count as
// the same job.
LoadableAsyncOperation::LoadableAsyncOperation(Operation operation)
    : operation(operation),
      disposed(!operation),
      hashCode(operation ? std::to_string(std::hash<Operation>{}(operation)) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
  if (!onComplete) throw std::invalid_argument("onComplete");
  // A disposed wrapper also counts as done, so the callback then runs at once, even if the
  // operation is still going.
  if (isDone()) {
    onComplete(operation);
  } else {
    // Weak, because the operation owns its handlers.
    operation->completed += [onComplete, watched = std::weak_ptr(operation)] { onComplete(watched.lock()); };
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() { return WaitUntilDone(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(LoadableAsyncOperation::Operation operation,
                                                                       LoadableAsyncOperation::Callback callback) {
  if (!callback) throw std::invalid_argument("callback");
  if (operation && operation->done) {
    callback(operation);
    return std::make_shared<LoadableAsyncOperation>(nullptr);
  }
  // A null operation also gets here; its wrapper is done from the start, so the callback runs at
  // once with null.
  const auto wrapper = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  wrapper->OnComplete(std::move(callback));
  return wrapper;
}

}  // namespace Daxo
