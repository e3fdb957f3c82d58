/*
 * Sets up the mission and keeps its score. Init resets the state and Deal spreads animals, fires,
 * skins and colours over the houses. A tap on a window then sends the truck, and the animal it
 * brings down is reported to AddAchievement, as fires are, which ends the mission once both counts
 * are full. The start, end and carIsOccupied flags decide which taps count and whether a pause may
 * open.
 */
#include "game/rescue/fire/fire_location.h"

#include "game/rescue/effect_loop.h"
#include "game/rescue/visits.h"
#include "game/shell/narrator.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace {

using Daxo::AudioController;

// Where the hose is offered once the animals are safe: in the open, clear of the truck that has parked on the left.
constexpr float kOfferedHoseX = 2;

template <class T>
std::span<T> Shuffle(std::span<T> deck) {
  for (T& card : deck) std::swap(card, deck[Random::Int(0, static_cast<int>(deck.size()))]);
  return deck;
}

}  // namespace

void FireLocation::Init() {
  AudioController::PlayMusic(music->Clip());
  fireSound = StartEffectLoop(*fire);
  engineSound = StartEffectLoop(*engine);

  start = end = carIsOccupied = false;
  countAnimals = countFire = 0;
  timer->Init();
  tableFinish->Init();
  tablePause->Init();
  btnPause->Show();
  car->GetNode().Show();
  carMaket->Hide();
  hose->Init();
  Deal();

  Tweens::RealDelay(this, 2, [this] {
    timer->StartTimer();
    AudioController::PlaySound(alarm);
  });
  car->Init();
}

// Walks the shuffled decks alongside the houses without checking for their end: windowParameters
// needs an entry for each window, colors one for each house and nameSkinPersonage one for each
// animal dealt.
void FireLocation::Deal() {
  auto code = ShuffleInt(windowParameters).begin();
  auto skin = ShuffleString(nameSkinPersonage).begin();
  auto color = ShuffleColor(colors).begin();
  for (const auto& house : houses) {
    house->Init(*color++);
    for (const auto& window : house->windows) {
      window->Init(*code, *code == Window::kPersonage ? *skin++ : "");
      ++code;
    }
  }
}

// With a mission size of 3, entries 0 to 5 alternate between animal and fire and the rest are
// empty. A deck shorter than twice the size would hold too few to finish the mission. Old contents
// are overwritten, so the same deck serves every visit.
std::span<int> FireLocation::SetCountPersonageAndFire(std::span<int> deck) {
  const int dealt = 2 * Visits::MissionSize();
  for (int i = 0; i < std::ssize(deck); ++i) {
    deck[i] = i >= dealt ? Window::kEmpty : i % 2 == 0 ? Window::kPersonage : Window::kFire;
  }
  return deck;
}

std::span<int> FireLocation::ShuffleInt(std::span<int> deck) { return Shuffle(SetCountPersonageAndFire(deck)); }
std::span<std::string> FireLocation::ShuffleString(std::span<std::string> deck) { return Shuffle(deck); }
std::span<Color> FireLocation::ShuffleColor(std::span<Color> deck) { return Shuffle(deck); }

void FireLocation::OnEsc() {
  if (tablePause->IsActive()) {
    tablePause->Off();
  } else if (!end) {
    tablePause->On();
  }
}

void FireLocation::TapToWindow(Window& window) {
  if (!window.Personage_t() || carIsOccupied || !start) return;
  carIsOccupied = true;
  // Cleared at once, so the same animal cannot be fetched twice.
  window.SetPersonage_t(false);
  // The truck needs 0.5 seconds and the ladder at least 1, so the truck is in place before the
  // animal climbs down.
  Tweens::MoveX(car->ransform(), window.GetNode().Position().x + kLadderOffset, 0.5f);
  car->LadderActivate(window);
}

void FireLocation::AddAchievement(bool animal, bool fire) {
  AudioController::PlaySound(din);
  if (animal) ++countAnimals;
  if (fire) ++countFire;
  // Fires put out early are counted, but the steps below wait for the last animal.
  if (countAnimals < Visits::MissionSize()) return;

  car->EndAnimationCar();
  // The hose is offered only if no fire is out yet.
  if (countFire == 0) {
    Narrator::Say(AudioController::Play({"qz-27", "qz-28"}).Group(AudioController::VOICE));
    Tweens::MoveX(hose->GetNode(), kOfferedHoseX, 1);
  }
  if (countFire < Visits::MissionSize()) return;

  hose->StopWater();
  hose->GetNode().Hide();
  const float spoken = Narrator::Say("qz-24");
  Tweens::RealDelay(this, spoken, {this, &FireLocation::Finish});
}

void FireLocation::Finish() {
  // From here on OnEsc can close an open pause table but not open a new one.
  end = true;
  timer->StopTimer();
  AudioController::Release(/*leave_music=*/false);
  tableFinish->Activate(countFire, countAnimals);
  engineSound.Stop();
  fireSound.Stop();
  btnPause->Hide();
}

void FireLocation::ShowRamka(const Node& trf, Vec3 scl, float value) {
  ramkaScript->Show(trf, scl, *mainCamera, *canvasRectTransform, value);
}
