#pragma once

#include "game/rescue/rateme/rate_me_wording.h"
#include "game/shell/progress/rate_me_counters.h"
#include "platform/core/event.h"

// Asks for a rating and acts on the answer, whether the panel belongs to a screen, a scene or the module itself.
namespace RateMePlugin::RateMeModule {

enum class DialogState { Hided, ShowOnScene, ShowTemplate };

// Tells whether the answer was positive.
Event<bool>& OnCloseDialogue();

// With `load_scene` a scene shows the panel, else the module's own copy does. `forse` skips the test of whether it is
// time to ask. False when nothing was done, as on any platform but Android.
bool ShowDialogue(bool show, bool forse, bool load_scene);
bool IsVisible();
// The least game time between two showings.
void SetInterval(float seconds);
inline void SetIntervalNotScene(float seconds) { SetInterval(seconds); }

// For the panel as it appears: each showing takes one answer.
void ExpectAnswer();
// For a rate button that stands for five stars.
void AssumePositive();

void PlaySound(bool play);
void RateApplication();

}  // namespace RateMePlugin::RateMeModule
