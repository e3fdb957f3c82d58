/*
 * Plays the dressing screen by touch and reads back what the rig wears, where the garments lie and
 * what the garage is told afterwards. SetUp opens the screen, but garments do not respond at once,
 * so tests call AwaitGarments before they drag, and DressZorbu to dress the figure in full.
 * Several tests leave midway and return, since a visit must not inherit anything from the last.
 * DressUpFitTest adds a check of the layout in each frame.
 */
#include <set>

#include "game/rescue/garage/garage.h"
#include "platform/scene/frame.h"
#include "play/play_test.h"
#include "play/players/garage_players.h"

using testing::ElementsAre;

class DressUpTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Open(Screen::DressUp);
  }

  // Callers compare by position: hat, body, left leg, right shoe. Undressed this reads Bow, Body,
  // Leg, Shoe, and fully dressed Helmet, Coat, Trousers, Boot.
  std::vector<std::string> Outfit() {
    std::vector<std::string> worn;
    for (const char* slot : {"Hat", "GBody", "GFootL", "ShoeR"}) {
      worn.emplace_back(Get("Zorbu").Get<Rig>()->Attachment(slot));
    }
    return worn;
  }

  void LeaveAndReturn() {
    Back();
    ExpectQuietMenu();
    Open(Screen::DressUp);
  }
};

TEST_F(DressUpTest, OnlyALitGarmentOnItsOwnPlaceIsPutOn) {
  const Vec3 onTable = Get("Helmet").Position();
  // Comes before the garments are ready, so the helmet must not move at all.
  Drag("Helmet", "HelmetZone");
  EXPECT_EQ(Get("Helmet").Position(), onTable);

  AwaitGarments(*this);
  Step();
  EXPECT_EQ(TimesHeard("dressup_hint"), 1);
  EXPECT_TRUE(FindActive("HelmetHint"));
  Drag("Helmet", "BootsZone");
  // Gives the helmet time to return from the wrong zone before its position is compared exactly.
  Wait(0.6);
  EXPECT_EQ(Get("Helmet").Position(), onTable);
  EXPECT_THAT(Outfit(), ElementsAre("Bow", "Body", "Leg", "Shoe"));

  DressZorbu(*this);
  Wait(0.6);
  EXPECT_THAT(Outfit(), ElementsAre("Helmet", "Coat", "Trousers", "Boot"));
  AwaitScreen(Screen::Garage, 4);
  // Tells the garage that the story was played to its end; a visit broken off leaves it false.
  EXPECT_TRUE(Garage::Instance->backFromDressUp);
}

TEST_F(DressUpTest, ASecondFingerDoesNotPullTheGarmentAway) {
  AwaitGarments(*this);
  Down(PixelOf(Get("Coat")));
  Move({300, 300});
  // The 1 is a second finger, while the first still holds the coat. A coat that followed the
  // latest touch would jump to (1200, 650).
  Down({1200, 650}, 1);
  EXPECT_LT(Distance(PixelOf(Get("Coat").Position()), Vec2{300, 300}), 1);
}

TEST_F(DressUpTest, AnAutomaticGarmentFliesAndIsPutOnOnlyInItsZone) {
  AwaitGarments(*this);
  const Vec3 onTable = Get("Helmet").Position();
  Get("Coat").Get<DressScript>()->Difficulty = true;
  auto& helmet = *Get("Helmet").Get<DressScript>();
  helmet.Difficulty = true;
  // Sends the helmet to a spot that is not its zone, while the coat keeps its own target. Both
  // fly, but only the coat may be put on.
  helmet.positionEnd = Get("DressUp/Hold");
  Tap("Helmet");
  Tap("Coat");
  Wait(2);
  EXPECT_THAT(Outfit(), ElementsAre("Bow", "Coat", "Leg", "Shoe"));
  EXPECT_EQ(Get("Helmet").Position(), onTable);
}

TEST_F(DressUpTest, WornFadingAndDraggedGarmentsAreBackOnTheTableAtTheNextVisit) {
  // Takes in all that dragging, wearing and fading can change. The values are compared exactly, so
  // a reset has to restore them and not just come close.
  const auto table = [&] {
    std::vector<std::tuple<float, float, float, int, float>> looks;
    for (const char* name : {"Helmet", "Coat", "Trousers", "Boots"}) {
      const Node& node = Get(name);
      const Sprite& sprite = *node.Get<Sprite>();
      looks.emplace_back(node.Position().x, node.Position().y, node.Scale().x, sprite.sortOrder, sprite.color.a);
    }
    return looks;
  };
  // Taken right after the screen opens, the same point of the visit at which the second table is
  // read.
  const auto tidy = table();
  AwaitGarments(*this);
  Drag("Boots", "BootsZone");
  Wait(1);
  // The helmet is held over its own zone as the player leaves and is let go 0.2 seconds later,
  // then the coat is picked up on the way out. With the boots already worn, this leaves garments
  // in three different states.
  Down(PixelOf(Get("Helmet")));
  Move(PixelOf(Get("HelmetZone")));
  Back();
  Wait(0.2);
  Up();
  Down(PixelOf(Get("Coat")));
  Move({100, 400});
  ExpectQuietMenu();
  Up();

  Open(Screen::DressUp);
  EXPECT_EQ(table(), tidy);
  EXPECT_THAT(Outfit(), ElementsAre("Bow", "Body", "Leg", "Shoe"));
  DressZorbu(*this);
  AwaitScreen(Screen::Garage);
}

TEST_F(DressUpTest, AStoryThatWasLeftNeitherGoesOnNorSkipsTheNextMap) {
  LeaveAndReturn();
  DressZorbu(*this);
  Await("the jump", [&] { return Get("Zorbu").Get<Rig>()->Animation() == "GoDown"; });
  // The story ends while the screen fades.
  Wait(1.3);
  LeaveAndReturn();
  EXPECT_FALSE(Garage::Instance->backFromDressUp);
  // Long enough for a story that had survived the exit to push the new visit past its second
  // stage.
  Wait(10);
  EXPECT_EQ(Get("DressUp").Get<DressUpController>()->stage, DressUpController::Stages::stage2);
}

class DressUpFitTest : public DressUpTest {
 protected:
  // In each frame of the story: nothing of the screen touches the home button, and the Zorbu leaves the bell in sight.
  void Look() {
    const Node* home = FindActive("DressUp/HomeButton");
    const Node* bell = FindActive("DressUp/Alarm");
    // Look runs in every frame, including those of loading and of the garage, when there is
    // nothing to measure.
    if (!home || !bell || GameManager::Instance->gSceneName != Screen::DressUp) return;
    const std::string shape = " at " + std::to_string(static_cast<int>(Display::Size().x));
    const Rect button = *ScreenRectOf(*home);
    for (const auto& [node, rect, touchable] : NodesInView()) {
      const std::string path = node->Path();
      // Matching by the start of the path also exempts the button's own children, which naturally
      // overlap it.
      const bool scenery = path.starts_with("DressUp/Backdrop") || path.starts_with(home->Path());
      if (!path.starts_with("DressUp/") || scenery || !rect.Overlaps(button)) continue;
      overlaps.insert(path + " on the home button" + shape);
    }
    if (ScreenRectOf(Get("DressUp/Zorbu"))->Overlaps(*ScreenRectOf(*bell)))
      overlaps.insert("the Zorbu on the bell" + shape);
    ++looks;
  }

  // A set, so an overlap that lasts for hundreds of frames is reported once for each window shape.
  std::set<std::string> overlaps;
  int looks = 0;
};

TEST_F(DressUpFitTest, NothingCoversTheHomeButtonOrTheBellAtAnyStepAndShape) {
  // Hooked up before the first Open, so the frames in which the screen appears are looked at too.
  Frame::On(Phase::Destruction) += [this] { Look(); };
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    Resize(width, height);
    Open(Screen::DressUp);
    DressZorbu(*this);
    AwaitScreen(Screen::Garage);
  }
  // Without this, the test would pass even if Look had skipped each frame. Three shapes at over
  // 300 frames each make more than 900.
  EXPECT_GT(looks, 3 * 300);
  EXPECT_THAT(overlaps, testing::IsEmpty());
}
