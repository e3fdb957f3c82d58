/*
 * Starts the screen's optional music and menu button first, then the story, whose Init puts on
 * music of its own.
 */
#include "game/rescue/dressup/dress_up.h"

#include "audio/audio_controller.h"
#include "game/rescue/dressup/dress_up_controller.h"

void DressUp::Init() {
  if (music) Daxo::AudioController::PlayMusic(music->Clip());
  if (btnMenu) btnMenu->Show();
  self->Get<DressUpController>()->Init();
}
