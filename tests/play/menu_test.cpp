/*
 * Plays the main menu by touch and by the back key, and checks what it sounds, shows and
 * remembers. Each test launches the game, which returns once the menu is current, then acts and
 * reads the result from the journal, the active nodes or the game manager. Tests that visit other
 * screens come back to the menu before their next tap, since the doors are looked up among active
 * nodes. Settings have to be stored before the launch that is to read them.
 */
#include <set>

#include "audio/audio_controller.h"
#include "framework/core/localization/languages.h"
#include "platform/ui/visuals/label.h"
#include "play/play_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using MenuTest = PlayTest;

TEST_F(MenuTest, OpensWithNothingButItsOwnMusicAndGreeting) {
  Launch();
  ExpectQuietMenu();
  EXPECT_THAT(journal.Texts("sound"), UnorderedElementsAre("music_menu", "menu_hello"));
  EXPECT_THAT(journal.Errors(), testing::IsEmpty());
  // On the menu the back key has nowhere to lead, so the list of screens must not grow.
  Back();
  Wait(2);
  EXPECT_THAT(ScreensShown(), ElementsAre("Menu"));
}

TEST_F(MenuTest, AChildWhoWaitsIsShownTheDoorsOneAfterAnotherUntilSheTouches) {
  Launch();
  Wait(6);
  // With the wait below, this puts the hint's first showing between 6 and 9 s after the menu has
  // settled.
  EXPECT_FALSE(FindActive("Menu/Hint"));
  const Node& hand = AwaitNode("Menu/Hint", 3);
  Wait(1);
  // The first door comes again at the end, to show that the hand goes round in a circle.
  for (const char* door : {"Play", "PlayCarWash", "PlayTireService", "PlayWorkshop", "Play"}) {
    SCOPED_TRACE(door);
    EXPECT_LT(Distance(hand.Position().XY(), Get(door).Position().XY()), 1);
    Wait(2.7);
  }

  // The finger rests for 5 s and is then away for 5 s. That is longer than the 9 s in which the
  // hint must first come, yet the hand has to be hidden at the end.
  Down(PixelOf(Get("Title")));
  Wait(5);
  Up();
  Wait(5);
  EXPECT_FALSE(hand.IsShown());
  EXPECT_THAT(ScreensShown(), ElementsAre("Menu"));
}

TEST_F(MenuTest, EachDoorLeadsToItsGameAndTheBackKeyReturns) {
  Launch();
  const std::pair<const char*, Screen> doors[] = {{"Play", Screen::Garage},
                                                  {"PlayCarWash", Screen::CarWash},
                                                  {"PlayTireService", Screen::TireServiceScene},
                                                  {"PlayWorkshop", Screen::WorkshopScene}};
  for (const auto& [door, screen] : doors) {
    SCOPED_TRACE(door);
    Tap(door);
    AwaitScreen(screen, 3);
    Back();
    ExpectQuietMenu(3);
  }
}

TEST_F(MenuTest, TheDiceLeadsToAllThreeServiceGames) {
  Launch();
  std::set<Screen> reached;
  // The draw is random, so the loop stops once three screens are found. With even odds, 30 taps
  // would miss one of them about twice in 100,000 runs.
  for (int i = 0; i < 30 && reached.size() < 3; ++i) {
    Tap("PlayRandom");
    // Read straight after the tap, so the manager must already name the new screen while it is
    // still loading.
    const Screen screen = GameManager::Instance->gSceneName;
    reached.insert(screen);
    AwaitScreen(screen);
    Back();
    AwaitScreen(Screen::Menu);
  }
  // A set is sorted, so this is the order of the enum's values, not of the visits.
  EXPECT_THAT(reached, ElementsAre(Screen::CarWash, Screen::TireServiceScene, Screen::WorkshopScene));
}

TEST_F(MenuTest, TheFlagLeadsOutOfAStoredLanguageThatHasNoVoice) {
  Languages::SaveSetting(Languages::Language::Spanish);
  Relaunch();
  Launch();
  // Empties the journal, so that TearDown judges only the errors logged from here on.
  journal.Take();
  Tap("Language");
  EXPECT_EQ(Languages::GetLanguage(), Languages::Language::English);
}

TEST_F(MenuTest, MuteAndLanguageSurviveARelaunch) {
  Launch();
  Tap("SoundToggle");
  Tap("Language");
  Wait(1);

  Relaunch();
  Launch();
  EXPECT_TRUE(Daxo::AudioController::IsMuted());
  EXPECT_TRUE(FindActive("SoundToggle/Off"));
  EXPECT_EQ(Get("Title/Text").Get<ui::Label>()->text, "Гараж");

  // The second tap on each button must undo the first, which the relaunch has kept.
  Tap("SoundToggle");
  Tap("Language");
  Wait(1);
  EXPECT_FALSE(Daxo::AudioController::IsMuted());
  EXPECT_EQ(Get("Title/Text").Get<ui::Label>()->text, "Garage");
}
