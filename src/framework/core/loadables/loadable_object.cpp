/*
 * Runs a loading job once, either in the background or from the scene loader's queue, and ties
 * jobs to the scenes that need them. Both ways lead to Work, where the first caller does the
 * loading and later ones wait for it. The list of background jobs is shared per launch and keeps
 * its jobs alive until they end or are aborted. Jobs bound to scenes are offered to the scene
 * loader, and TryShow queues them when a matching change of scene comes.
 */
#include "framework/core/loadables/loadable_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/scene/clock.h"
#include "platform/storage/text.h"

namespace Daxo {
namespace {

using SceneManagement::SceneLoaderBase;

struct Background {
  // Searched by identifier, so that two objects for the same content do not both load in the
  // background.
  std::vector<std::shared_ptr<LoadableObject>> async_load_objects;
};

auto& BackgroundJobs() { return PerLaunch<Background>().async_load_objects; }

std::shared_ptr<LoadableObject> FindBackgroundJob(const std::string& identifier) {
  const auto& jobs = BackgroundJobs();
  const auto match = std::ranges::find(jobs, identifier, [](const auto& job) { return job->identifier(); });
  return match == jobs.end() ? nullptr : *match;
}

}  // namespace

// Marks a job done however its work ends, thrown or stopped: nobody may wait for work that will never go on.
class LoadableObject::WorkScope {
 public:
  explicit WorkScope(LoadableObject& job) : job_(job) {
    job_.isDone_ = false;
    job_.loadPrepared = true;
  }

  // Also runs when the routine is stopped, as destroying a coroutine destroys its locals.
  ~WorkScope() {
    job_.isDone_ = true;
    std::erase_if(BackgroundJobs(), [this](const auto& each) { return each.get() == &job_; });
  }

 private:
  LoadableObject& job_;
};

Routine LoadableObject::Work(std::shared_ptr<LoadableObject> job) {
  // Someone else has started the work, so this caller only waits for the end of it.
  if (job->loadPrepared) {
    while (!job->isDone_) co_await NextFrame();
    co_return;
  }
  const WorkScope scope(*job);
  try {
    co_await job->GetInstruction();
  } catch (...) {
    // A failure is logged and goes no further. The job still becomes done, so isDone alone does
    // not mean success.
    Utils::LogCaught("SceneResourcesLoader");
  }
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (isDone_ || loadPrepared) {
    Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  } else {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  if (isDone_ || loadPrepared || FindBackgroundJob(identifier_)) return *this;
  // Listed before the start: work that finishes at once removes its entry in WorkScope, and adding
  // it afterwards would leave a finished job in the list.
  BackgroundJobs().push_back(shared_from_this());
  async_load_routine = CoroutineHandler::Start(GetEnumerator());
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  // Queued first, because LoadForNextScene refuses a job whose work has begun. Outside scene 0 the
  // job also starts in the background, and the queue then waits for that run.
  LoadForNextScene();
  return Stage::SceneIndex(SceneLoaderBase::GetCurrentSceneName()) == 0 ? *this : LoadAsync();
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneManagement::SceneSet necessary_for_scenes) {
  if (isDone_) return *this;
  // Only the first binding adds an offer; later calls just replace the set of scenes.
  const bool wasBound = std::exchange(dependent_scenes, std::move(necessary_for_scenes)).has_value();
  // A change of scene is already under way and needs this job, so it goes straight into the queue
  // and its offer is withdrawn.
  if (IsNeededBetween(SceneLoaderBase::GetCurrentSceneName(), SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    SceneLoaderBase::RemoveOffer(*this);
  } else if (!wasBound) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (isDone_) return *this;
  SceneLoaderBase::RemoveOffer(*this);
  SceneLoaderBase::RemoveLoadable(this);
  dependent_scenes.reset();
  return *this;
}

void LoadableObject::AbortLoad(const std::string& identifier) {
  if (identifier.empty()) return;
  if (const auto job = FindBackgroundJob(identifier)) {
    job->async_load_routine.Stop();
    job->Dispose();
    // Stopping the routine may already have removed the entry through WorkScope, in which case
    // this finds nothing. The local pointer keeps the job alive meanwhile.
    std::erase(BackgroundJobs(), job);
  }
  SceneLoaderBase::RemoveLoadable(identifier);
}

void LoadableObject::Dispose() {
  isDone_ = true;
  // Only lets go of the handle; AbortLoad stops the routine before it calls this.
  async_load_routine = {};
}

SceneManagement::OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (IsNeededBetween(current_scene, target_scene)) SceneLoaderBase::AddLoadable(shared_from_this());
  return SceneManagement::OfferReply::Skipped;
}

bool LoadableObject::IsNeededBetween(const std::string& current_scene, const std::string& target_scene) const {
  // An empty set means any target scene, while no set at all means none. Staying in the same scene
  // never needs the job.
  return current_scene != target_scene && dependent_scenes &&
         (dependent_scenes->empty() || dependent_scenes->contains(target_scene));
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view scheme = "https://";
  const std::string_view address = identifier_;
  // The unsigned type keeps bytes above 127 from turning negative and being taken for control
  // characters.
  const auto needsEscape = [](unsigned char c) {
    return c <= ' ' || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
  };
  // The scheme takes 8 characters. If a slash follows it directly, hostEnd is 8 too and the
  // address is rejected for having no host.
  const size_t hostEnd = std::min(address.find_first_of("/:?#", scheme.size()), address.size());
  return Strings::EqualIgnoringCase(address.substr(0, scheme.size()), scheme) && hostEnd > scheme.size() &&
         std::ranges::none_of(address, needsEscape);
}

std::string LoadableObject::GetProgressBytesString() const {
  // Without a known length there is no total to show.
  if (content_length == 0) return "";
  return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(content_length)), content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  constexpr std::array units{"b", "Kb", "Mb", "Gb"};
  size_t power = 0;
  // The total picks the unit for both numbers. For 10485760 bytes rest goes 10485760, 10240, 10,
  // so power is 2, and 1572864 of them read "1.5/10 Mb". Gb is the largest unit.
  for (std::int64_t rest = total; rest >= 1024 && power + 1 < units.size(); rest /= 1024) ++power;
  const auto inUnits = [power](std::int64_t bytes) {
    return Numbers::ToText(std::nearbyint(static_cast<double>(bytes) / std::pow(1024.0, power) * 100) / 100);
  };
  return inUnits(current) + "/" + inUnits(total) + " " + units[power];
}

// Follows the clock, not the work: it climbs by 0.3 a second and wraps at 1, so 5 s gives 1.5,
// shown as 0.5.
float LoadableObject::LoadableEnumerator::progress() const { return std::fmod(Clock::Now() * 0.3f, 1.0f); }

}  // namespace Daxo
