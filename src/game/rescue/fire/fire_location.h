#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/rescue/fire/fire_car.h"
#include "game/rescue/fire/hose.h"
#include "game/rescue/fire/house.h"
#include "game/rescue/fire/ramka_script.h"
#include "game/rescue/fire/table_finish.h"
#include "game/rescue/fire/timer.h"
#include "game/shell/screens/base_controller.h"
#include "game/shell/widgets/pause_module.h"

// The mission at the burning houses: bring the animals down and put out the fires before the time is up.
class FireLocation : public ScreenController<FireLocation> {
 public:
  // From a window to the truck whose ladder stands under it.
  static constexpr float kLadderOffset = 2.9f;

  Ref<FireCar> car;
  Ref<Node> carMaket;
  std::vector<Ref<House>> houses;
  Ref<Hose> hose;
  // A Window::Code for each window, house by house.
  std::vector<int> windowParameters;
  std::vector<Color> colors;
  std::vector<std::string> nameSkinPersonage;
  Builder putOutEffect;

  Ref<PauseModule> tablePause;
  Ref<Node> btnPause;
  Ref<TableFinish> tableFinish;
  Ref<Timer> timer;
  Ref<Camera> mainCamera;
  Ref<ui::Box> canvasRectTransform;
  Ref<RamkaScript> ramkaScript;

  Ref<SoundSource> music, fire, engine;
  ClipRef alarm, din;

  void Init() override;
  void Process() override { car->Process(); }
  void Release() override { tablePause->Init(); }
  void OnEsc() override;

  void TapToWindow(Window& window);
  void AddAchievement(bool animal = false, bool fire = false);
  void Finish();

  void ShowRamka(const Node& trf, Vec3 scl, float value);
  void Hide() { ramkaScript->Hide(); }

  // Each works in place.
  static std::span<int> SetCountPersonageAndFire(std::span<int> deck);
  static std::span<int> ShuffleInt(std::span<int> deck);
  static std::span<std::string> ShuffleString(std::span<std::string> deck);
  static std::span<Color> ShuffleColor(std::span<Color> deck);

  bool Start() const { return start; }
  void SetStart(bool value) { start = value; }
  bool End() const { return end; }
  bool CarIsOccupied() const { return carIsOccupied; }
  void SetCarIsOccupied(bool value) { carIsOccupied = value; }

 private:
  void Deal();

  int countAnimals = 0;
  int countFire = 0;
  bool start = false;
  bool end = false;
  bool carIsOccupied = false;
  Daxo::Audio::PlayingSound engineSound;
  Daxo::Audio::PlayingSound fireSound;
};
