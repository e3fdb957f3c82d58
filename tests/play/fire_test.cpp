/*
 * Plays the fire mission through taps, aimed spray and waits, then checks the windows, sounds,
 * medals and panels it leaves behind. SetUp launches the game and Arrive opens the mission for a
 * chosen visit count, which decides how many windows it has. Waiting, Burning and Rescued search
 * the live scene at each call, so their answers shift as animals leave and fires go out. A test
 * that needs an earlier state has to keep the result in a local.
 */
#include <set>

#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/fire_player.h"

namespace {

class FireTest : public PlayTest {
 protected:
  // Goes through Instance at each call because Arrive opens the screen anew, and a reference kept
  // from before would belong to the previous mission.
  static FireLocation& Mission() { return *FireLocation::Instance; }
  static std::vector<Window*> Waiting() { return WindowsWith(&Window::Personage_t); }
  static std::vector<Window*> Burning() { return WindowsWith(&Window::Fire_t); }
  static std::vector<Node*> Rescued() {
    std::vector<Node*> animals;
    for (const Window* window : Mission().self->AllBelow<Window>()) {
      if (window->PersonageTransform().IsShown()) animals.push_back(&window->PersonageTransform());
    }
    return animals;
  }

  void SetUp() override { Launch(); }

  // The count has to be stored before the screen opens, since the mission takes its size from it.
  void Arrive(int visit) {
    Prefs::SetInt("VisitCount", visit);
    Open(Screen::Fire);
  }
};

TEST_F(FireTest, TheMissionGrowsWithTheVisitsUpToSix) {
  // Visits 1, 9 and 3 must give 1, 6 and 3 windows: nine is cut to six, and dropping back to three
  // shows that the size follows the stored count.
  for (const auto& [visit, size] : {std::pair{1, 1u}, {9, 6u}, {3, 3u}}) {
    Arrive(visit);
    std::set<std::string> skins;
    // The set drops repeated skins, so its size matches the window count only while no two animals
    // look alike.
    for (const Window* window : Waiting()) skins.insert(window->PersonageAnimation().Skin());
    EXPECT_EQ(skins.size(), size);
    EXPECT_EQ(Waiting().size(), size);
    EXPECT_EQ(Burning().size(), size);
  }
}

TEST_F(FireTest, TheTruckTakesOneAnimalAtATimeOnceItHasArrived) {
  Arrive(2);
  const auto windows = Waiting();
  // This tap comes before the truck is free and must be ignored, which leaves both animals
  // waiting.
  Tap(PixelOf(windows[0]->GetNode()));
  EXPECT_EQ(Waiting().size(), 2u);

  AwaitFreeTruck(*this);
  // Three taps land with no wait between them: a fire, then both animals. The truck takes up
  // windows[0], and the tap on windows[1] must not be queued for later.
  for (const Window* window : {Burning()[0], windows[0], windows[1]}) Tap(PixelOf(window->GetNode()));
  AwaitFreeTruck(*this);
  EXPECT_THAT(Waiting(), testing::ElementsAre(windows[1]));
  EXPECT_NEAR(Get("Ladder").Position().x, windows[0]->GetNode().Position().x, 0.001);
  EXPECT_NEAR(windows[0]->PersonageTransform().Position().y, -3.2, 0.001);
}

TEST_F(FireTest, AHalfSprayedFireKeepsItsSizeAndShowsItsProgress) {
  Arrive(2);
  const Window& window = *Burning()[0];
  AimHoseAt(*this, window);
  Wait(3);
  // The frame is mirrored, so fully shown it has an x scale near -1, while a hidden one has 0.
  EXPECT_LT(Get("Progress/Frame").Scale().x, -0.9f);
  EXPECT_LT(FlatDistance(Get("Progress/Frame").Position(), window.GetNode().Position()), 0.01f);
  EXPECT_NEAR(Mission().ramkaScript->polosa->fill.amount, 0.45f, 0.03f);
  // The finger lifts in the same frame as it flicks out of the window.
  Input::FeedFingerMove(0, {1500, 300});
  Up();
  Wait(5);
  EXPECT_FALSE(Mission().hose->IsActive());
  EXPECT_EQ(Get("Progress/Frame").Scale().x, 0);

  AimHoseAt(*this, window);
  // Progress survives the break. Three seconds of spray filled about 0.45 of the bar, so 2.9
  // seconds from zero could not put the fire out, but added to the first three they do.
  Wait(2.5);
  EXPECT_TRUE(window.Fire_t());
  Wait(0.4);
  EXPECT_FALSE(window.Fire_t());
}

TEST_F(FireTest, AHoseHeldWhileTheGameIsLeftStopsSpraying) {
  Arrive(2);
  const Window& window = *Burning()[0];
  AimHoseAt(*this, window);
  Wait(1);
  Suspend();
  Wait(1);
  Resume();
  // The finger is still down here. The test above puts a fire out within 5.9 seconds of spray, so
  // one second before the break and five after it would end this one if the hose went on.
  Wait(5);
  EXPECT_FALSE(Mission().hose->IsActive());
  EXPECT_TRUE(window.Fire_t());
  // The held finger must be lifted first, so that the next aim starts as a new touch.
  Up();
  AimHoseAt(*this, window);
  EXPECT_TRUE(Mission().hose->IsActive());
}

TEST_F(FireTest, TheAnimalsMayAlsoComeLast) {
  Arrive(6);
  PutOutFires(*this);
  Wait(5);
  EXPECT_FALSE(Mission().End());
  RescueAnimals(*this);
  AwaitResults(*this);
  EXPECT_EQ(MedalsShown(), 3);
  EXPECT_EQ(TimesHeard("qz-27"), 0);
  // The results are already up, so waiting on must not bring a second fanfare.
  Wait(Mission().timer->sizeTime);
  EXPECT_EQ(TimesHeard("fanfare"), 1);
}

TEST_F(FireTest, EachRescuedAnimalCheersApartInFullViewAtAnyShape) {
  // Pairs compare by layer first and by order within the layer second, so a smaller pair is drawn
  // further back.
  const auto order = [](const Drawable& drawn) { return std::pair(drawn.sortLayer, drawn.sortOrder); };
  const auto drawnParts = [](const Node& animal) {
    return std::array<const Drawable*, 2>{animal.Get<Rig>(), animal.Find("Shadow")->Get<Sprite>()};
  };
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    SCOPED_TRACE(width);
    Resize(width, height);
    Arrive(9);
    const auto veil = order(*Mission().tableFinish->GetNode().Find("Veil")->Get<Drawable>());
    // Behind the veil again, among the houses, after the last mission's results.
    for (const Window* window : Waiting()) {
      for (const Drawable* part : drawnParts(window->PersonageTransform())) EXPECT_LT(order(*part), veil);
    }
    FinishMission(*this);
    constexpr float kMargin = 16;
    const Rect inner{Vec2{kMargin, kMargin}, Display::Size() - Vec2{kMargin, kMargin}};
    const auto inView = [&](const Rect& rect) { return inner.Contains(rect.min) && inner.Contains(rect.max); };
    // Sampled while they cheer, since they hop.
    for (int sample = 0; sample < 10; ++sample, Step(6)) {
      std::vector<std::pair<std::string, Rect>> taken;
      for (const char* thing : {"Truck/Body", "Results/Frame", "Results/menuTable", "Results/Restart", "Hero"}) {
        taken.emplace_back(thing, *ScreenRectOf(Get(thing)));
      }
      for (const Node* animal : Rescued()) {
        const Rect rect = *ScreenRectOf(*animal);
        EXPECT_TRUE(inView(rect) && inView(*ScreenRectOf(*animal->Find("Shadow")))) << animal->Path();
        for (const auto& [other, otherRect] : taken) EXPECT_FALSE(rect.Overlaps(otherRect)) << other;
        // The list grows with each animal, so the next one is also checked against those before
        // it: the first against five things, the sixth against ten.
        taken.emplace_back(animal->Get<Rig>()->Skin(), rect);
        // In front of the veil, with the hero.
        for (const Drawable* part : drawnParts(*animal)) EXPECT_GT(order(*part), veil) << animal->Path();
      }
      // Five fixed things and six animals, as visit nine gives. Without this count the loop above
      // would pass when no animal was found.
      ASSERT_EQ(taken.size(), 5u + 6u);
    }
  }
}

TEST_F(FireTest, ATimeOutRewardsWhatWasDone) {
  // Saving both animals alone earns the full fanfare. Putting out both fires alone earns as many
  // medals but the try-again sound.
  const struct {
    std::function<void()> play;
    const char *fires, *animals, *fanfare;
    int medals;
  } cases[] = {{[&] { RescueAnimals(*this); }, "x0", "x2", "fanfare", 2},
               {[&] { PutOutFires(*this); }, "x2", "x0", "fanfare_try_again", 2},
               {[] {}, "x0", "x0", "fanfare_try_again", 0}};
  for (const auto& each : cases) {
    Arrive(2);
    // Two cases share the try-again fanfare and one journal, so the count is compared with its
    // value before the mission.
    const int fanfares = TimesHeard(each.fanfare);
    each.play();
    AwaitResults(*this, 300);
    EXPECT_EQ(Mission().tableFinish->countFire->text, each.fires);
    EXPECT_EQ(Mission().tableFinish->countPersone->text, each.animals);
    EXPECT_EQ(TimesHeard(each.fanfare), fanfares + 1);
    EXPECT_EQ(MedalsShown(), each.medals);
    Back();
    EXPECT_FALSE(Mission().tablePause->IsActive());
  }
}

TEST_F(FireTest, ThePausePanelHoldsTheCountdown) {
  Arrive(2);
  Wait(62 - 0.55);
  EXPECT_NEAR(Mission().timer->arrow->LocalAngle(), 270, 2);
  Tap("EscButton");
  // The arrow's 270 degrees and the amount of 0.75 are the same three quarters of a turn, so the
  // countdown must have stood still for these 300 seconds.
  Wait(300);
  EXPECT_NEAR(Mission().timer->AmountFloat(), 0.75f, 0.01f);
  Tap("PausePanel/EscButton");
  Wait(0.5);
  FinishMission(*this);
}

TEST_F(FireTest, LeavingAtAnyMomentGivesAQuietMenuAndAFreshMission) {
  const std::function<void()> moments[] = {
      [] {},
      [&] { AwaitFreeTruck(*this), Tap(PixelOf(Waiting()[0]->GetNode())), Wait(1); },
      [&] { AimHoseAt(*this, *Burning()[0]), Wait(1); },
      [&] { PutOutFires(*this), RescueAnimals(*this); },
  };
  for (const auto& reach : moments) {
    Arrive(2);
    reach();
    Back();
    Wait(0.5);
    // The hose moment leaves with the finger still down, which has to be lifted before the panel
    // is tapped.
    Up();
    Tap("PausePanel/menuTable");
    Wait(2);
    // The rating screen may come up on the way out and has to be put away before the menu can be
    // checked.
    if (GameManager::Instance->gSceneName == Screen::RateMeScene) GameManager::Instance->HideRateMe();
    ExpectQuietMenu();
  }
  EXPECT_EQ(TimesHeard("qz-24"), 1);
  EXPECT_EQ(TimesHeard("fanfare"), 0);
  Arrive(2);
  FinishMission(*this);
  EXPECT_EQ(MedalsShown(), 3);
}

}  // namespace
