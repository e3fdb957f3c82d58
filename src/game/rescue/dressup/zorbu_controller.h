#pragma once

#include <string>
#include <vector>

#include "framework/basement/utils/enum_names.h"
#include "game/shell/callback.h"
#include "platform/motion/rig.h"
#include "platform/scene/node.h"

// Moves and animates the Zorbu who is being dressed.
class ZorbuController : public Component {
 public:
  enum class NamesAnimations { None, GoDown, Idle, Jump, MainAnimation, MainAnimation2, Run };

  struct Aniamtions {
    NamesAnimations Name;
    std::string Animation;
  };

  static constexpr float kNoTime = -1;

  // The rig on the same node, unless set.
  Ref<Rig> CharacterZorbu;
  // The last looping animation asked for.
  NamesAnimations NextAnimation = NamesAnimations::None;
  std::string CurrentAnimation;
  // For a rig that has other names for its animations.
  std::vector<Aniamtions> list;

  // Back into her everyday clothes.
  void InitDress();

  // `method` is called after `time` seconds, unless another animation has been set by then.
  void SetAnimation(NamesAnimations name = NamesAnimations::Idle, float time = kNoTime, bool loop = false,
                    Callback method = {});
  const std::string& GetAnimation(NamesAnimations name);

  // `direction` is the length of the run, in seconds.
  void Move(Vec3 position, Callback method = {}, float direction = 2);
  void Jump(Vec3 position, Callback method = {});

 private:
  void OnWake() override { InitDress(); }

  std::string animation;
};

std::span<const Daxo::EnumName> EnumNames(ZorbuController::NamesAnimations);
