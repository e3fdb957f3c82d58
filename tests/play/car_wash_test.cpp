/*
 * Plays the car wash by touch and checks its sprites, wipe masks, sounds and screens. SetUp enters
 * from the menu, so a test begins with the car still driving in, and helpers such as AwaitSponge,
 * RubCar and WashCar carry the play to the point it needs. The visit runs from scrubbing off the
 * dirt through foam and water to a second wipe, then on to the garage. Leaving early must reset
 * all of this for the next visit.
 */
#include <set>

#include "platform/scene/clock.h"
#include "play/play_test.h"
#include "play/players/car_wash_player.h"

namespace {

class CarWashTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Enter();
  }

  void Enter() {
    Tap("PlayCarWash");
    AwaitScreen(Screen::CarWash);
  }

  // Leaves the finger down, so that Move can drag the sponge until Up lets it go.
  void TakeSponge() { Down(PixelOf(Get("Sponge"))); }
  static float ShareWiped(Node& layer) { return WipeMask::CleaningPercent(*layer.Get<Sprite>()->mask); }
  // The dirt turns transparent once enough of it is wiped, so an alpha below 1 means the scrubbing
  // is done.
  static bool IsDirtFading() { return TheWash().dirtMask->Get<Sprite>()->color.a < 1; }

  static constexpr Vec3 kDoor{0.5f, -1.2f};
};

}  // namespace

TEST_F(CarWashTest, AScrubbedCarIsFoamedWipedAndSentOff) {
  ScrubLayer(*this);
  AwaitSound("carWash_2");
  Wait(1);
  EXPECT_GT(TheWash().water_2->Count(), 0);
  EXPECT_FALSE(FindActive("Sponge"));

  // The second pass wipes what the water left; the first took off the dirt.
  ScrubLayer(*this);
  EXPECT_FALSE(FindActive("Smears"));
  Wait(1.2);
  for (const auto& light : TheWash().spotLights) EXPECT_TRUE(light->IsActive());
  AwaitScreen(Screen::Garage);
  for (const char* sound : {"music_carwash", "n-40", "carWash_2", "n-41"}) EXPECT_EQ(TimesHeard(sound), 1) << sound;
}

TEST_F(CarWashTest, MudComesOffUnderTheSpongeAlone) {
  // Reads the screenshot and not the mask, so it tests what the player sees: red below 0.8 is mud,
  // above 0.9 clean paint.
  const auto doorColor = [] {
    const Vec2 pixel = Camera::Main()->WorldToScreen(kDoor);
    return Display::Screenshot().PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  AwaitSponge(*this);
  Drag(PixelOf(kDoor), PixelOf(kDoor + Vec3{-2, 0}));
  EXPECT_EQ(ShareWiped(Get("DirtMask")), 0) << "a bare finger";
  EXPECT_LT(doorColor().r, 0.8f);

  Drag(PixelOf(Get("Sponge")), PixelOf(kDoor + Vec3{-4, 0}), 30);
  Wait(1.4);
  EXPECT_GT(doorColor().r, 0.9f);
}

TEST_F(CarWashTest, ASpongeSnatchedBeforeTheMaskStartsStillScrubs) {
  AwaitSound("n-40");
  Wait(0.25);
  TakeSponge();
  // Rubs until the dirt fades, which a grab that came too early to count would never bring about.
  RubCar(*this, IsDirtFading);
}

TEST_F(CarWashTest, TheScrubbingSoundNeedsMovementAndNeverOverlaps) {
  AwaitSponge(*this);
  TakeSponge();
  Wait(1);
  EXPECT_EQ(TimesHeard("graz"), 0);
  // Three quick strokes, with the sponge let go and retaken after each, fall within one sound,
  // which may therefore start only once.
  for (const float x : {2.0f, -2.0f, 2.0f}) {
    Move(PixelOf(Vec3{x, 4}));
    Step();
    Up();
    TakeSponge();
  }
  EXPECT_EQ(TimesHeard("graz"), 1);
  // Lets the first sound run out, so the next stroke may start a second.
  Wait(1);
  Move(PixelOf(Vec3{-2, 4}));
  Step();
  EXPECT_EQ(TimesHeard("graz"), 2);
}

TEST_F(CarWashTest, ASpongeDroppedOutsideTheWindowCanBeTakenAgain) {
  AwaitSponge(*this);
  Drag(PixelOf(Get("Sponge")), {1800, 1000});
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_TRUE((Rect{{}, Display::Size()}.Contains(PixelOf(Get("Sponge")))));
}

TEST_F(CarWashTest, TheMechanicAndTheBucketStandWholeInAnyWindow) {
  // The shapes run from 4:3 through 16:9 to 21:9. The window is resized on the menu, so each visit
  // opens at its new size.
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    SCOPED_TRACE(width);
    Back();
    AwaitScreen(Screen::Menu);
    Resize(width, height);
    Enter();
    // In every frame of the welcome, while the mechanic waves.
    std::set<std::string> cut;
    // The check rides on the wait's condition, and the set names a thing once however many frames
    // cut it.
    Await("the sponge", [&] {
      for (const char* thing : {"Mechanic", "Bucket"}) {
        if (!IsWhollyOnScreen(Get(thing))) cut.insert(thing);
      }
      return TheWash().sponge->IsWaitingForFinger();
    });
    Wait(0.6);
    if (!IsWhollyOnScreen(Get("Sponge"))) cut.insert("Sponge");
    EXPECT_THAT(cut, testing::IsEmpty());
  }
}

TEST_F(CarWashTest, TheWaterComesAfterThirtySecondsWithoutScrubbing) {
  AwaitSound("n-40");
  Wait(29.5);
  EXPECT_TRUE(FindActive("Hint"));
  // Now 29.5 + 1.2 = 30.7 seconds have passed since the sound, just over the limit.
  Wait(1.2);
  EXPECT_FALSE(FindActive("Sponge"));
  AwaitSound("n-41");
  EXPECT_FALSE(FindActive("DirtMask"));
  ScrubLayer(*this);
  AwaitScreen(Screen::Garage);
}

TEST_F(CarWashTest, TimeRunningOutWhileTheDirtFadesBringsTheWaterOnce) {
  AwaitSound("n-40");
  const double deadline = Clock::ExactNow() + 30;
  Wait(0.6);
  TakeSponge();
  // Stops a little above 0.34, close enough that one more stroke starts the fade but not past that
  // point; the two assertions below confirm it.
  RubCar(*this, [&] { return ShareWiped(Get("DirtMask")) > 0.34f; });
  // Sleeps until 0.6 seconds before the deadline, so that time runs out while the dirt is still
  // fading and both causes of the water meet.
  Wait(deadline - 0.6 - Clock::ExactNow());
  ASSERT_FALSE(IsDirtFading());
  Move(PixelOf(Vec3{4.2f, 1.8f}));
  Step(2);
  ASSERT_TRUE(IsDirtFading());
  Wait(20);
  EXPECT_EQ(TimesHeard("carWash_2"), 1);
  EXPECT_EQ(TimesHeard("n-41"), 1);
}

TEST_F(CarWashTest, LeavingAtAnyMomentIsQuietAndTheNextVisitStartsAfresh) {
  // Each entry starts from a fresh visit and plays up to the moment at which the player leaves.
  const std::vector<std::pair<const char*, std::function<void()>>> moments{
      {"driving in", [&] { Wait(1); }},
      {"before the mask starts", [&] { AwaitSound("n-40"); }},
      {"as the dirt fades",
       [&] {
         AwaitSponge(*this);
         TakeSponge();
         RubCar(*this, IsDirtFading);
       }},
      {"under the jets",
       [&] {
         ScrubLayer(*this);
         Wait(5);
       }},
      {"as the lights come on", [&] { WashCar(*this); }},
      {"as the car leaves",
       [&] {
         WashCar(*this);
         Wait(4.9);
       }},
  };
  for (const auto& [moment, playUpToIt] : moments) {
    SCOPED_TRACE(moment);
    playUpToIt();
    Back();
    // Some moments leave a finger on the sponge, and it is lifted only after Back. The 32 seconds
    // on the menu then outlast the 30-second limit, so a timer left running would be noticed.
    Up();
    ExpectQuietMenu(32);
    journal.Take();
    Enter();
    EXPECT_TRUE(TheWash().dirt->IsRunning());
    EXPECT_EQ(TheWash().foam->color.a, 0);
    EXPECT_EQ(Get("Tube").Position(), Get("TubeRest").Position());
    EXPECT_LT(Get("Car").Position().x, -12);
    for (const char* name : {"Sponge", "SpotLight", "DirtMask", "FoamMask"}) EXPECT_FALSE(FindActive(name)) << name;
  }
  WashCar(*this);
  AwaitScreen(Screen::Garage);
}
