/*
 * Keeps one animator for all the controllers: each Init replaces it, and Enable does nothing while
 * none is held.
 */
#include "game/shell/aids/interface_animation_controller.h"

#include "platform/core/per_launch.h"

namespace {

struct Shared {
  Ref<Animator> _animator;
};

}  // namespace

void InterfaceAnimationController::Init() { PerLaunch<Shared>()._animator = GetNode().Get<Animator>(); }

void InterfaceAnimationController::Enable(bool value) {
  if (const auto& animator = PerLaunch<Shared>()._animator) animator->SetEnabled(value);
}
