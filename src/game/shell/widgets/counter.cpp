/*
 * Counts a reward up on the label and stores it only when its count ends. Calculation adds the
 * reward to owed_ and starts a tween; at the tween's end, Pay moves the amount from owed_ into
 * GameSettings. OnDisabled pays at once whatever is still owed.
 */
#include "game/shell/widgets/counter.h"

#include "audio/audio_controller.h"
#include "game/shell/narrator.h"
#include "game/shell/progress/game_settings.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

void Counter::OnFirstFrame() { ShowCoins(static_cast<float>(GameSettings::GetGameMoney())); }

// Leaving in mid-count must not cost the child her reward.
void Counter::OnDisabled() {
  if (counts_.empty()) return;
  for (const Tween& count : std::exchange(counts_, {})) count.Kill();
  // Finished counts stay in counts_ too, so owed_ tells whether anything is left to pay.
  if (owed_ != 0) Pay(owed_);
  ShowCoins(static_cast<float>(GameSettings::GetGameMoney()));
}

void Counter::Calculation(int reward) {
  Daxo::AudioController::PlaySound("cash", Daxo::StreamGroup::FX);
  Narrator::Say("n-" + std::to_string(Random::Int(22, 27)));
  for (const auto& effect : congratulation) effect->Play();
  pulse_.Kill();
  pulse_ = Tweens::Scale(GetNode(), 1.2f, Pace::Speed(1)).Yoyo();

  owed_ += reward;
  const auto coins = static_cast<float>(GameSettings::GetGameMoney());
  // At 50 coins a second, a reward of 100 counts for two seconds.
  counts_.push_back(
      Tweens::Number(this, coins, coins + static_cast<float>(reward), Pace::Speed(speed), {this, &Counter::ShowCoins})
          .Linear()
          .WhenDone({this, [this, reward] { Pay(reward); }}));
}

void Counter::ShowCoins(float coins) { quantityMoney->text = std::to_string(static_cast<int>(coins)); }

void Counter::Pay(int reward) {
  owed_ -= reward;
  GameSettings::SetGameMoney(GameSettings::GetGameMoney() + reward);
  // The yoyo is stopped first, or it would fight the return to scale 1.
  pulse_.Kill();
  Tweens::Scale(GetNode(), 1, Pace::Speed(1));
}
