/*
 * Presents the mission's result as one chain of tweens: the table slides in, the two counts pop
 * up, then the medals follow one by one. Init must come before Activate, which shrinks the count
 * rows again but leaves the medals as they are.
 */
#include "game/rescue/fire/table_finish.h"

#include "audio/audio_controller.h"
#include "game/rescue/visits.h"
#include "platform/motion/tweens.h"

namespace {

Tween PopUp(Node& node, float scale, float seconds) {
  return Tweens::Scale(node, scale, seconds).Eased(Ease::OutBounce);
}

// The second medal, for half of either count, always comes with the first.
int MedalsFor(int fires, int animals, int most) {
  // With most at 4, counts of 4 and 4 earn three medals, 4 and 1 earn two, and 3 and 3 earn none.
  if (fires == most && animals == most) return 3;
  return fires == most || animals == most ? 2 : 0;
}

}  // namespace

void TableFinish::Init() {
  celebration->Hide();
  // A tall window would show the parked table.
  tableTransform->SetPosition({0, 8, -5}).Hide();
  for (const auto& medal : medals) medal->SetScale(0);
}

void TableFinish::Activate(int countF, int countP) {
  countFire->text = "x" + std::to_string(countF);
  countPersone->text = "x" + std::to_string(countP);
  countF_ob->SetScale(0);
  countP_ob->SetScale(0);
  tableTransform->Show();

  const int max = Visits::MissionSize();
  // The celebration and the happier fanfare depend on the animals alone; the fires count only
  // towards medals.
  if (countP >= max) celebration->Show();
  Daxo::AudioController::PlaySound((countP < max ? fanfarNot : fanfar)->Clip());

  reveal_.Kill();
  const TweenChain reveal = Tweens::Chain(this)
                                .Then(Tweens::MoveY(*tableTransform, 0, 1))
                                .Then(PopUp(*countF_ob, kRowScale, 0.3f))
                                .Then(PopUp(*countP_ob, kRowScale, 0.3f));
  // One duration for each medal. With all three, the whole chain lasts 1 + 0.3 + 0.3 + 0.2 + 0.3 +
  // 0.5 = 2.6 seconds.
  constexpr float kMedalSeconds[] = {0.2f, 0.3f, 0.5f};
  for (int i = 0; i < MedalsFor(countF, countP, max); ++i) {
    reveal.Then(PopUp(*medals[i], 1, kMedalSeconds[i])).Call([this] { Daxo::AudioController::PlaySound(din); });
  }
  reveal_ = reveal;
}
