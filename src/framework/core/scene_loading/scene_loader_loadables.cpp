/*
 * Keeps the queue of jobs that a transition finishes before it goes on, and runs them one after
 * another. A job is found by its identifier, and the queue is emptied as a whole once its jobs are
 * done or the run is over. A single job is taken out only while no transition is installed, since
 * the run walks the queue by index.
 */
#include <algorithm>

#include "framework/basement/utils/catched_exception.h"
#include "framework/core/loadables/loading_reporter.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/per_launch.h"

namespace Daxo::SceneManagement {
namespace {

using Jobs = std::vector<std::shared_ptr<ILoadable>>;

struct Queue {
  Jobs jobs;
};

Jobs::iterator FindJob(Jobs& jobs, const std::string& identifier) {
  return std::ranges::find(jobs, identifier, [](const auto& job) { return job->identifier(); });
}

void DisposeJob(ILoadable& job) {
  Utils::Try("Loadable", [&] { job.Dispose(); });
}

// A job that throws is logged and disposed, so the ones behind it still get their turn.
Routine RunJob(std::shared_ptr<ILoadable> job) {
  try {
    co_await job->GetEnumerator();
  } catch (...) {
    Utils::LogCaught("SceneResourcesLoader");
    DisposeJob(*job);
  }
}

}  // namespace

Jobs& SceneLoaderBase::loaddable_list() { return PerLaunch<Queue>().jobs; }

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  Jobs& jobs = loaddable_list();
  // A second job with an identifier already queued is dropped silently; the first one stays.
  if (FindJob(jobs, loadable->identifier()) == jobs.end()) jobs.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  Jobs& jobs = loaddable_list();
  const auto match = FindJob(jobs, identifier);
  if (identifier.empty() || match == jobs.end()) return;
  // Keeps the job alive through Dispose. The erase below looks for this pointer, so it does not
  // depend on the iterator still being valid.
  const std::shared_ptr<ILoadable> job = *match;
  DisposeJob(*job);
  // The runner goes by position; to it a disposed job is simply done.
  if (!IsLoadingLevel()) std::erase(jobs, job);
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  Jobs& jobs = loaddable_list();
  // One open job keeps the whole queue: with two done and one open, three stay and the answer is
  // true.
  if (std::ranges::all_of(jobs, [](const auto& job) { return job->isDone(); })) jobs.clear();
  return !jobs.empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) co_return;
  Jobs& jobs = loaddable_list();
  {
    // The inner block ends the reporter before the queue it was built on is cleared.
    LoadingReporter reporter(jobs);
    // Jobs queued meanwhile are run too.
    for (size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i]->isDone()) continue;
      reporter.Follow(i);
      co_await RunJob(jobs[i]);
      co_await NextFrame();
    }
  }
  jobs.clear();
  co_await NextFrame();
}

}  // namespace Daxo::SceneManagement
