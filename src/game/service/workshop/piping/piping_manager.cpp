/*
 * Runs one wire level at a time, from spawning to the end of the celebration. SetLevel replaces
 * the old level, places the lamp and subscribes to the tiles. Each turn then leads to CheckPiping,
 * which waits until WrongTile finds nothing, celebrates and starts the delay that ends in Finish.
 * The current level and the pending delay are shared state, and DropLevel clears both. The
 * tutorial shows and hides the pointing finger through events held only while this component is
 * enabled.
 */
#include "game/service/workshop/piping/piping_manager.h"

#include "audio/audio_controller.h"
#include "framework/basement/events/next_frame_call.h"
#include "game/service/workshop/tutorial_manager.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace Workshop {
namespace {

constexpr Vec2 kFingerOffset{0.2f, -0.7f};
constexpr float kShineSeconds = 3;
constexpr float kSkipSeconds = 2;

}  // namespace

void PipingManager::OnEnabled() {
  TutorialManager::Instance()->ShowHelpPiping += {this, &PipingManager::ShowHelp};
  TutorialManager::Instance()->HideHelpPiping += {this, &PipingManager::HideHelp};
}

void PipingManager::OnDisabled() {
  const auto& tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  tutorial->ShowHelpPiping -= {this, &PipingManager::ShowHelp};
  tutorial->HideHelpPiping -= {this, &PipingManager::HideHelp};
}

void PipingManager::SetLevel(bool random, int level) {
  if (random) level = Random::Int(0, static_cast<int>(levels.size()));
  // Checked before DropLevel, so a bad index leaves the current level on the board.
  if (level < 0 || level >= std::ssize(levels)) return;

  DropLevel();
  currentLevel = self->Spawn("Level", levels[level]).Get<LevelInfo>();
  currentLevel->GetNode().SetPosition(currentLevel->LevelPosition());
  lamp->SetLampPosition(currentLevel->LampPosition(), currentLevel->LampAnglePosition());
  fon->picture = currentLevel->Fon();
  // Tiles set their right flag before they raise this, so CheckPiping already sees the result of
  // the turn.
  for (const auto& tile : currentLevel->pipingListControllers) tile->PressPiping += {this, &PipingManager::CheckPiping};
  SetSprites(wiresType::redWires);
}

void PipingManager::SetSprites(wiresType style) {
  // Any other style leaves the tiles with the pictures they have.
  if (style != wiresType::redWires) return;
  for (const auto& tile : currentLevel->pipingInfoList) tile->SetSprite(SpriteOf(tile->Type()));
}

const Picture& PipingManager::SpriteOf(PipingType type) const {
  switch (type) {
    case PipingType::triangle:
      return triangle;
    case PipingType::angle:
      return angle;
    case PipingType::start_end:
      return start_end;
    case PipingType::cross:
      return cross;
    default:
      return pipe;
  }
}

void PipingManager::HideCurrentLevel() {
  if (currentLevel) currentLevel->GetNode().Hide();
}

void PipingManager::ShowCurrentLevel() {
  if (currentLevel) currentLevel->GetNode().Show();
}

void PipingManager::Release() {
  DropLevel();
  self->Hide();
  HideHelp();
}

void PipingManager::DropLevel() {
  if (currentLevel) currentLevel->GetNode().Hide().Destroy();
  currentLevel = nullptr;
  // Stops a delay begun by the old level, which would otherwise raise GameOverEvent during the
  // next one.
  seq.Kill();
}

PipingInfo* PipingManager::WrongTile() const {
  if (!currentLevel) return nullptr;
  PipingInfo* last = nullptr;
  for (const auto& tile : currentLevel->pipingInfoList) {
    if (!tile->RightPosition()) last = tile.Get();
  }
  return last;
}

void PipingManager::ShowHelp() {
  const PipingInfo* tile = WrongTile();
  if (!tile) return;
  const Vec2 place = tile->GetNode().Position().XY();
  // A tile exactly at the origin gets no finger.
  if (place == Vec2{}) return;
  // The finger keeps its own depth. For a tile at (1, 2) it stands at (1.2, 1.3).
  fingerPipingTouch->SetPosition({place + kFingerOffset, fingerPipingTouch->Position().z}).Show();
}

void PipingManager::HideHelp() { fingerPipingTouch->Hide(); }

void PipingManager::CheckPiping() {
  if (WrongTile()) return;
  Celebrate();
  TutorialManager::Instance()->SwitchOff();
  // Tiles stop taking taps, so the solved board stays as it is through the three seconds before
  // Finish.
  for (const auto& tile : currentLevel->pipingListControllers) tile->Enable = false;
  // Bound to the level, which may be gone by then.
  Daxo::NextFrameCall::Add({currentLevel, [this] { lamp->TurnOn(); }});
  seq = Tweens::RealDelay(this, kShineSeconds, {this, &PipingManager::Finish});
}

void PipingManager::Celebrate() {
  Daxo::AudioController::PlaySound("StarsSound");
  wellDone->Play();
  stars->Play();
  // Unsubscribing keeps a later turn in this level from raising Solved again.
  for (const auto& tile : currentLevel->pipingListControllers) tile->PressPiping -= {this, &PipingManager::CheckPiping};
  Solved();
}

void PipingManager::Finish() {
  lamp->TurnOff();
  TutorialManager::Instance()->SwitchOff();
  GameOverEvent();
}

// Needs a current level, since Celebrate walks its tiles. The lamp stays untouched, and
// GameOverEvent follows after two seconds instead of three.
void PipingManager::GameOverEditor() {
  Celebrate();
  seq = Tweens::RealDelay(this, kSkipSeconds, {this, [this] { GameOverEvent(); }});
}

}  // namespace Workshop
