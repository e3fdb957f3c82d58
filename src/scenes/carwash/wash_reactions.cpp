/*
 * Reads the state of the sponge and the car on every frame. Hint and suds are set anew each time,
 * while the faces change only when MoodNow() differs from the stored mood, so the stars and their
 * sound come once per change to Shiny.
 */
#include "scenes/carwash/wash_reactions.h"

#include "audio/audio_controller.h"
#include "platform/scene/clock.h"

namespace {
constexpr float kSecondsBeforeHint = 1.5f;
}

void WashReactions::OnEnabled() { Show(Mood::Muddy); }

void WashReactions::OnFrame() {
  // Any moment in which the sponge is not waiting sets the count back to 0, and the full 1.5
  // seconds must pass again.
  idleSeconds_ = sponge->IsWaitingForFinger() ? idleSeconds_ + Clock::Delta() : 0;
  const Vec3 spongePosition = sponge->GetNode().Position();
  // The hand slides to its own left, so it is mirrored to point at the car from the other side.
  hint->SetShown(idleSeconds_ > kSecondsBeforeHint).SetPosition(spongePosition);
  hint->SetScale({spongePosition.x < 0 ? -1.0f : 1.0f, 1});
  suds->GetNode().SetPosition(spongePosition);
  suds->emitting = sponge->IsCleaning();
  if (const Mood mood = MoodNow(); mood != mood_) Show(mood);
}

WashReactions::Mood WashReactions::MoodNow() const {
  // Tested first, so a shown foam image outranks dirt that is still enabled.
  if (car->Foam().IsImageShown()) return Mood::Shiny;
  return car->dirtSprite->IsEnabled() ? Mood::Muddy : Mood::Washing;
}

void WashReactions::Show(Mood mood) {
  mood_ = mood;
  driver->Loop(mood == Mood::Muddy ? "Worried" : mood == Mood::Washing ? "Idle" : "Wave");
  mechanic->Loop(mood == Mood::Muddy ? "Wave" : mood == Mood::Washing ? "Idle" : "Happy");
  if (mood != Mood::Shiny) return;
  stars->Play();
  Daxo::AudioController::PlaySound("StarsSound");
}
