/*
 * Sets up a window as empty, occupied or burning, and lets the water put the fire out. Each frame
 * a burning window measures its distance to the hose's water point and shrinks while it is
 * sprayed. Once no fire is left, it reports the success to the mission and plays an effect.
 */
#include "game/rescue/fire/window.h"

#include "game/rescue/fire/fire_location.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/clock.h"

namespace {

constexpr Vec3 kOnTheSill{0.02f, -0.654f, 1};
constexpr float kFreshFire = 1.14f;
constexpr float kFreshSmoke = 1.46f;
constexpr float kShrinkPerSecond = 0.2f;
constexpr float kWaterReach = 1;

}  // namespace

void Window::Init(int numPar, const std::string& nameSkin) {
  fire_t = numPar == kFire;
  personage_t = numPar == kPersonage;
  smoke->Hide();
  fire.object->SetShown(fire_t);
  PersonageTransform().SetShown(personage_t);
  if (personage_t) ShowPersonage(nameSkin);
  // The sizes below matter only to a burning window. They are set on each Init because the last
  // fire was shrunk by the water.
  if (!fire_t) return;
  SetFireSize(kFreshFire);
  fire.smoke->style.size = kFreshSmoke;
}

void Window::ShowPersonage(const std::string& skin) {
  PersonageTransform().SetLocalPosition(kOnTheSill);
  personage->Reset();
  personage->SetSkin(skin);
  // The upper bound is exclusive, so 0 to 9 are drawn and the five odd numbers give an even chance
  // of either side.
  const bool left = Random::Int(0, 10) % 2 == 1;
  personage->Queue(left ? "HelpL" : "HelpR", {.loop = true}, Random::Float());
}

void Window::WindowTap() { FireLocation::Instance->TapToWindow(*this); }

void Window::OnFrame() {
  if (!fire_t) return;
  const Hose& hose = *FireLocation::Instance->hose;
  if (!hose.IsActive() || FlatDistance(GetNode().Position(), hose.PointWater().Position()) >= kWaterReach) return;
  // Tested before shrinking, so the fire goes out on the sprayed frame after its size has reached
  // zero. From 1.14 at 0.2 a second, that takes about 5.7 seconds of water.
  if (fire.fire->style.size <= 0) return PutOut();

  const float shrink = kShrinkPerSecond * Clock::Delta();
  SetFireSize(fire.fire->style.size - shrink);
  fire.smoke->style.size -= shrink;
  FireLocation::Instance->ShowRamka(GetNode(), {1, 1, 1}, fire.fire->style.size);
}

void Window::SetFireSize(float size) { fire.fire->style.size = fire.blik->style.size = size; }

void Window::PutOut() {
  FireLocation& mission = *FireLocation::Instance;
  // Cleared first, which stops OnFrame from counting this fire twice.
  fire_t = false;
  // Smoke starts larger and shrinks at the same rate, so about 0.32 of it is still left here.
  fire.smoke->style.size = 0;
  mission.Hide();
  mission.AddAchievement(/*animal=*/false, /*fire=*/true);
  GetNode().Spawn("Effect", mission.putOutEffect);
  Log::Debug("Excellent");
}
