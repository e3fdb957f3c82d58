/*
 * Holds what a window shows and two flags for its state. Init derives both flags from one code, so
 * at most one is set; later the fire flag falls when the water wins.
 */
#pragma once

#include "platform/motion/particles.h"
#include "platform/motion/rig.h"
#include "platform/scene/node.h"

// One window of a house: it is empty, holds an animal that calls for help, or burns.
class Window : public Component {
 public:
  // Init tests only for the last two values, so any other number, 1 included, leaves the window
  // empty.
  enum Code { kEmpty = 0, kPersonage = 2, kFire = 3 };

  struct Fire {
    Ref<Node> object;
    Ref<Particles> fire;
    Ref<Particles> smoke;
    Ref<Particles> blik;
  };

  // Separate from the smoke of the fire; Init hides it whatever the code.
  Ref<Node> smoke;
  Ref<Rig> personage;
  Fire fire;

  void Init(int numPar, const std::string& nameSkin);
  void WindowTap();

  bool Fire_t() const { return fire_t; }
  bool Personage_t() const { return personage_t; }
  // Changes the flag alone: the animal stays shown or hidden as it was.
  void SetPersonage_t(bool waits) { personage_t = waits; }
  Rig& PersonageAnimation() const { return *personage; }
  Node& PersonageTransform() const { return personage->GetNode(); }

 private:
  void OnFrame() override;
  void ShowPersonage(const std::string& skin);
  void SetFireSize(float size);
  void PutOut();

  bool fire_t = false;
  bool personage_t = false;
};
