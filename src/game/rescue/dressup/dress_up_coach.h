#pragma once

#include <vector>

#include "game/rescue/dressup/dress_up_controller.h"
#include "platform/motion/particles.h"

// Shows the child what goes where, and cheers each garment. It follows the story and never changes it.
class DressUpCoach : public Component {
 public:
  struct Lesson {
    Ref<DressScript> garment;
    // Its place on the Zorbu.
    Ref<Node> outline;
    Ref<Node> hand;
  };

  Ref<DressUpController> story;
  std::vector<Lesson> lessons;
  Ref<Particles> sparkles;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  void Cheer();

  bool hasSpoken_ = false;
  float secondsToHint_ = 0;
};
