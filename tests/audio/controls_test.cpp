/*
 * Exercises the settings toggles, the click sound and vibration in a booted app. Toggles are
 * placed in a scene and tapped like real ones, a reboot shows what was stored, and the journal
 * shows which sounds and plugin calls came out.
 */
#include "audio/audio_test.h"
#include "audio/controls/audio_toggle.h"
#include "audio/controls/button_click_sound.h"
#include "audio/vibration.h"
#include "framework/core/pause/pause_manager.h"
#include "platform/device/vibration_plugin.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builders.h"

using Daxo::Audio::AudioToggle;
using testing::ElementsAre;
using testing::EndsWith;
namespace Vibration = Daxo::Vibration;

namespace {

class AudioControls : public AudioTest {
 protected:
  // It fills the screen.
  ui::Toggle& AddToggle(AudioToggle::Toggles type) {
    Node& root = Stage::ActiveScene().Spawn("Settings", [&](Node& settings) {
      Node& node = ui::AddPanel(ui::AddCanvas(settings, "Canvas"), "Toggle", kWhite).GetNode();
      node.Add<ui::Toggle>();
      node.Add<AudioToggle>().ToggleType = type;
      node.Add<Daxo::ButtonClickSound>();
    });
    Step();
    // The search has to find hidden nodes as well, since some toggles hide themselves during the
    // step above.
    return *root.GetBelow<ui::Toggle>();
  }

  void AddAndTap(AudioToggle::Toggles type) {
    AddToggle(type);
    Tap({100, 100});
  }
};

}  // namespace

TEST_F(AudioControls, TheSoundToggleShowsAndKeepsTheMute) {
  AddAndTap(AudioToggle::Toggles::Sounds);
  EXPECT_TRUE(Audio::IsMuted());
  Reboot();
  const ui::Toggle& toggle = AddToggle(AudioToggle::Toggles::Sounds);
  // An on toggle stands for silence, so it must come back on after the mute was stored.
  EXPECT_TRUE(toggle.IsOn());

  // Showing a setting must not store it.
  Audio::SetVolume(0.5f);
  toggle.GetNode().Hide().Show();
  EXPECT_FALSE(toggle.IsOn());
  // The 0 was stored by the tap. The volume of 0.5 was set without saving, so the refreshed toggle
  // must leave the stored value alone.
  EXPECT_EQ(Prefs::GetFloat("DaxoMainVolume", -1), 0);
}

TEST_F(AudioControls, AClickSoundsInThePauseAndVibratesUntilThatIsSwitchedOff) {
  // The click must find its group again after the audio was released, and play to its end although
  // the game is paused.
  Audio::Release();
  Daxo::PauseManager::SetPause(true);
  Daxo::ButtonClickSound::Play();
  EXPECT_LT(SecondsUntilEnd(Audio::GetGroup(FX).GetAllPlaying().at(0)), 2);
  EXPECT_THAT(journal.Texts("plugin"), ElementsAre(EndsWith("Vibration.Vibrate(20)")));

  AddAndTap(AudioToggle::Toggles::Vibro);
  // The second click comes from the tap on the toggle, which carries the click sound itself.
  EXPECT_THAT(Heard(), ElementsAre("Button - Click", "Button - Click"));
  Reboot();
  EXPECT_TRUE(AddToggle(AudioToggle::Toggles::Vibro).IsOn());
  Vibration::Vibrate(20);
  EXPECT_EQ(journal.Count("plugin"), 0);
}

TEST_F(AudioControls, TogglesThatCannotWorkHideThemselves) {
  SetDevice("platform", "IOS");
  EXPECT_FALSE(AddToggle(AudioToggle::Toggles::Music).GetNode().IsShown());
  EXPECT_FALSE(AddToggle(AudioToggle::Toggles::Vibro).GetNode().IsShown());
  Vibration::Vibrate(20);
  // Lack of support on the platform makes the call do nothing, but does not switch the setting
  // off.
  EXPECT_TRUE(Vibration::IsEnabled());
  EXPECT_EQ(journal.Count("plugin") + journal.Count("error"), 0);
}

TEST_F(AudioControls, VibrationGivesUpOnABadPluginUntilTheNextLaunch) {
  using enum Plugins::Condition;
  for (const auto& [condition, errors] : {std::pair{Missing, 1}, {Failing, 1}, {Hollow, 0}}) {
    // Needed for each condition, because vibration stays off for the rest of a launch once the
    // plugin has failed.
    Reboot();
    EXPECT_TRUE(Vibration::IsEnabled());
    Plugins::SetCondition(VibrationPlugin::kName, condition);
    Vibration::Vibrate(20);
    // Asking for vibration again must not revive it: the next call adds no second error. A hollow
    // plugin ends the same way, but without an error in the journal.
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(journal.Count("error", "class not found!"), errors);
  }
}
