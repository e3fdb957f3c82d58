#pragma once

#include <vector>

#include "game/shell/input/input_base.h"
#include "platform/render/sprite.h"
#include "platform/sound/sound_clip.h"

// A sprite button; its `type` says what it does.
class ButtonController : public InputBase {
 public:
  enum class Button {
    Sounds = 0,
    Music = 1,
    Play = 2,
    Settings = 3,
    Pause = 4,
    Resume = 5,
    Menu = 6,
    Restart = 7,
    ExitSubmit = 9,
    ExitCancel = 10,
    EscButton = 11,
    carUp = 12,
    carDown = 13,
    nextLocation = 14,
    mapClick = 15,
    firePoint = 16,
    goToFirePoint = 17,
    backToGarage = 18,
    window = 19,
    menuTable = 20,
    test = 21,
    alarm = 22,
    rate = 23,
    OtherGame1 = 24,
    OtherGame2 = 25,
    OtherGame3 = 26,
    OtherGame4 = 27,
    OtherGame5 = 28,
    OtherGame6 = 29,
    DressUp = 30,
    CarWash = 31,
    TireService = 32,
    Workshop = 33,
    PlayRandom = 34,
  };

  Button type = Button::Sounds;
  // Released and pressed; a radio button has the same two again for its off state. Without any the sprite stays.
  std::vector<Picture> sprites;
  bool radio = false;
  bool is_enabled = true;
  ClipRef click_sound;
  // Raised after the action, for what a scene binds to a button whose type does nothing.
  Event<> Pressed;

  void Init() { ShowSprite(false); }
  void SetButtonState(bool state);
  void SwitchRadio(bool state) { is_enabled = state; }
  bool LooksPressed() const { return looksPressed_; }

  bool OnTouchDown(Vec2 point) override;
  bool OnTouchUp(Vec2 point) override;
  bool OnTouchMove(Vec2 point) override;
  bool OnTouchExit(Vec2 point) override;
  void OnFocusLost() override { ShowSprite(false); }

  // 1 is the car wash, 2 the tire service and 3 the workshop.
  void ClickBttn(int value);

  void PlayButton();
  void MenuButton();
  void PauseButton();
  void ResumeButton();
  void RestartButton();
  void PlayRandomButton();
  void BtnCarUp();
  void BtnCarDown();
  void BtnNextLocation();
  void BtnFirePoint();
  void BtnGoToFirePoint();
  void BtnBackToGarage();
  void BtnWindow();
  void BtnMenuTable();
  void BtnRate();
  void BtnOtherGame1() { OpenOtherGame(0); }
  void BtnOtherGame2() { OpenOtherGame(1); }
  void BtnOtherGame3() { OpenOtherGame(2); }
  void BtnOtherGame4() { OpenOtherGame(3); }
  void BtnOtherGame5() { OpenOtherGame(4); }
  void BtnOtherGame6() { OpenOtherGame(5); }

  // These buttons only click.
  void SoundsButton() {}
  void MusicButton() {}
  void SettingsButton() {}
  void BtnMapClick() {}
  void testBtn() {}
  void BtnAlarm() {}

 private:
  void OnWake() override;
  void OnFirstFrame() override { ShowSprite(focus); }

  void OnButtonPress();
  void Act();
  void OpenOtherGame(std::size_t index);
  void LetGo();
  void ShowSprite(bool pressed);
  bool Covers(Vec2 point) const;

  Ref<Sprite> button_renderer;
  bool looksPressed_ = false;
};
