#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/loadables/i_loadable.h"
#include "framework/core/offers/i_scene_offer.h"

namespace Daxo {

// A job that does its work once: behind the next cover, in the background, or on the way to a scene that needs it (for
// which it is a scene offer). Make it with std::make_shared; the loader shares it.
class LoadableObject : public ILoadable,
                       public SceneManagement::ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  class LoadableEnumerator;

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  LoadableObject& LoadAsync();
  // Queues the job, and outside the boot scene also starts it at once.
  LoadableObject& LoadOnZeroScene();
  // No names at all means every scene.
  LoadableObject& SetNecessaryFor(SceneManagement::SceneSet necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();
  static void AbortLoad(const std::string& identifier);

  // Whether the identifier is a well-formed https address.
  bool IsValidURL() const;
  static std::string BytesToString(std::int64_t current, std::int64_t total);

  const std::string& identifier() const final { return identifier_; }
  bool isDone() const final { return isDone_; }
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() final { return Work(shared_from_this()); }
  // Does not stop work that is under way.
  void Dispose() override;

  bool IsEmpty() const final { return false; }
  bool IsValid() const final { return !isDone_ && dependent_scenes.has_value(); }
  int priority() const final { return 40; }
  SceneManagement::OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  SceneManagement::SceneSet ScenesList() const final { return dependent_scenes.value_or(SceneManagement::SceneSet{}); }
  std::string OfferScene() const final { return ""; }

 protected:
  virtual Routine GetInstruction() = 0;

  std::int64_t content_length = 0;  // bytes of a download, when known

 private:
  class WorkScope;

  static Routine Work(std::shared_ptr<LoadableObject> job);
  bool IsNeededBetween(const std::string& current_scene, const std::string& target_scene) const;

  std::string identifier_;
  bool isDone_ = false;
  bool loadPrepared = false;
  RoutineHandle async_load_routine;
  std::optional<SceneManagement::SceneSet> dependent_scenes;
};

// Any routine as a job.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(Routine instruction, std::string identifier)
      : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

  // A sawtooth, since the work cannot measure itself.
  float progress() const override;

 private:
  Routine GetInstruction() override { return std::move(instruction); }

  Routine instruction;
};

}  // namespace Daxo
