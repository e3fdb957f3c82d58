/*
 * Plays visits to the tire service through TireServicePlayer and checks what a child would see,
 * hear and be able to touch. Visit stores the preset, opens the screen from the menu and returns a
 * player for that one visit, so a test that repeats visits has to get back to the menu in between.
 * The journal of sounds is both a result to compare and a way to recognise a moment in the game,
 * such as the second "GetCar". The tests of leaving add a Leaver, which presses the back key from
 * the frame loop while the player is busy.
 */
#include <functional>

#include "audio/audio_controller.h"
#include "game/glue/scene_loader.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/tire_service_player.h"

namespace {

using testing::ElementsAre;
using TireService_2::Car;

class TireServiceTest : public PlayTest {
 protected:
  void SetUp() override { Launch(); }

  TireServicePlayer Visit(int preset) {
    // Stored before the tap, so that the preset is there when the screen opens.
    Prefs::SetInt("CurrentTaskTireService", preset);
    Tap("PlayTireService");
    AwaitScreen(Screen::TireServiceScene);
    return {*this, Get("TireServiceScene")};
  }

  std::vector<std::string> Instructions() const {
    auto lines = journal.Texts("sound");
    // Keeps names of exactly four characters that start with "n-", such as "n-66"; "music_menu"
    // and "Screwdriver" drop out.
    std::erase_if(lines, [](const std::string& name) { return !name.starts_with("n-") || name.size() != 4; });
    return lines;
  }

  // What can be seen and touched, and where.
  static std::vector<std::string> Layout(const Node& screen) {
    // One line for each running drawable, in the order AllBelow yields them, so two layouts are
    // equal only if that order is too. Pixels are rounded to whole numbers, which hides tiny
    // differences; drawables other than sprites end in an empty field.
    std::vector<std::string> things;
    for (const Drawable* drawable : screen.AllBelow<Drawable>()) {
      const Node& node = drawable->GetNode();
      if (!drawable->IsRunning()) continue;
      const Vec2 pixel = PixelOf(node.Position());
      const auto* sprite = dynamic_cast<const Sprite*>(drawable);
      things.push_back(fmt::format("{} at {:.0f} {:.0f} facing {} {}", node.Path(), pixel.x, pixel.y,
                                   node.WorldScale().x > 0,
                                   sprite ? fmt::format("{} {}", sprite->picture.Name(), sprite->color.a) : ""));
    }
    return things;
  }
};

struct Repair {
  int preset;
  // How often "Screwdriver" is heard during the whole repair.
  int boltTurns;
  std::vector<std::string> instructions;
};

class TireRepairTest : public TireServiceTest, public testing::WithParamInterface<Repair> {};

// The pixels that the car's pennant changes within the rectangle, which must be on the screen.
int PennantPixelsIn(Rig& car, Rect rect) {
  // No frame passes between the two screenshots, so nothing but the attachment can differ. It is
  // put back before the counting.
  const Picture with = Display::Screenshot();
  car.SetAttachment("extra", "");
  const Picture without = Display::Screenshot();
  car.SetAttachment("extra", "extra");
  int count = 0;
  // The rectangle counts y from the top: in a picture 720 high, y = 0 reads row 719.
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
      // A picture's rows count from the bottom.
      const int row = with.PixelHeight() - 1 - y;
      count += with.PixelAt(x, row) == without.PixelAt(x, row) ? 0 : 1;
    }
  }
  return count;
}

// Presses the back key behind the player's back, so that it also falls into drags, holds and fades.
struct Leaver : Component {
  // A moment on the real clock; 0 means that no press is due.
  float at = 0;
  // When set, `at` becomes a moment into that fade of the screen's own, counted from 1.
  int fade = 0;
  std::function<void()> pressed;

  void OnFrame() override {
    // The loader is busy but the shell is not switching, so the fade belongs to the screen itself.
    const bool ownFade = Daxo::SceneLoader::IsLoadingLevel() && !GameManager::Instance->gLoading;
    // Counts only the frame in which a fade begins. With fade = 2 the first beginning leaves 1,
    // the second leaves 0 and sets the press for 0.3 seconds later.
    if (ownFade && !fading_ && fade > 0 && --fade == 0) at = Clock::RealNow() + 0.3f;
    fading_ = ownFade;
    // A press that falls due during a switch of screens waits until the switch is over.
    if (at > 0 && Clock::RealNow() > at && !GameManager::Instance->gLoading) {
      // Cleared first, so the key is pressed once; a test can also read 0 as a sign that it was.
      at = 0;
      Input::FeedKey(Key::Escape);
      if (pressed) pressed();
    }
  }

 private:
  bool fading_ = false;
};

}  // namespace

TEST_F(TireServiceTest, TheCloseUpShowsItsWorkWholeAtAnyWidthAndKeepsThePennantFromTheHomeButton) {
  for (const int width : {960, 1280, 1440, 1680}) {
    SCOPED_TRACE(width);
    Resize(width, 720);
    TireServicePlayer child = Visit(0);
    child.PlayUntil([&] { return FindActive("CloseUp") != nullptr; });
    Wait(1);
    const Rect screen{{}, Display::Size()};
    Node& button = Get("HomeButton");
    const Rect home = *ScreenRectOf(button);
    for (const char* thing : {"Tray", "Screwdriver", "bolt_1", "bolt_4"}) {
      const Rect rect = *ScreenRectOf(Get(thing));
      // Two opposite corners inside the window mean that the whole rectangle is inside.
      EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << thing;
      EXPECT_FALSE(rect.Overlaps(home)) << thing;
    }
    EXPECT_TRUE(screen.Contains(PixelOf(child.Car().carAnimation->Mount("frontWheel"))));
    // The button would cover the pennant in both screenshots and hide the very pixels that are to
    // be counted.
    button.Hide();
    EXPECT_EQ(PennantPixelsIn(*child.Car().carAnimation, {home.min - Vec2{20, 20}, home.max + Vec2{20, 20}}), 0);
    button.Show();
    // The next round's Visit starts with a tap in the menu.
    Open(Screen::Menu);
  }
}

TEST_F(TireServiceTest, AHandShowsTheScrewdriversWayToAChildWhoWaits) {
  Visit(0).PlayUntil([&] { return TimesHeard("n-66") > 0; });
  const Node& hand = AwaitNode("DragHint", 10);
  // Kept before the wait, since the hand moves on. The finger then goes from the hand's earlier
  // place to its later one, and that alone must set the screwdriver going.
  const Vec2 from = PixelOf(hand.Position());
  Wait(2);
  Down(from);
  Move(PixelOf(hand.Position()));
  AwaitSound("Screwdriver", 1, 1);
}

TEST_P(TireRepairTest, IsPlayedThroughToTheGarage) {
  TireServicePlayer child = Visit(GetParam().preset);
  child.PlayUntil([&] { return TimesHeard("GetCar") == 2; });
  // The car is looked at while it departs, before the Garage replaces this screen.
  const Rig& rig = *child.Car().carAnimation;
  EXPECT_EQ(child.Car().CarTransform()->Scale().x, 1) << "it leaves with its right side in view";
  EXPECT_EQ(child.Car().pivotBackWheel->LocalAngle(), 0);
  EXPECT_EQ(rig.Attachment(Car::kFrontSlot), Car::kFrontSlot);
  EXPECT_EQ(rig.Attachment("koleso per Nakladka"), "disc");
  for (const auto& bolt : child.Car().boltsFrontWheel) EXPECT_TRUE(bolt->IsActive());

  AwaitScreen(Screen::Garage);
  EXPECT_EQ(Instructions(), GetParam().instructions);
  EXPECT_EQ(TimesHeard("Screwdriver"), GetParam().boltTurns);
  EXPECT_EQ(GameSettings::GetGameMoney(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPreset, TireRepairTest,
                         testing::Values(Repair{0, 8, {"n-60", "n-66", "n-67", "n-68", "n-59", "n-24"}},
                                         Repair{1, 2, {"n-61", "n-63", "n-68", "n-58", "n-24"}},
                                         Repair{2, 3, {"n-61", "n-62", "n-68", "n-59", "n-24"}}),
                         [](const auto& repair) { return std::to_string(repair.param.preset); });

TEST_F(TireServiceTest, OnlyAReleaseInsideTheGreenBandEndsThePumping) {
  // Each preset tries one edge of the band: 40 is still too low and 41 is enough, 60 is too high
  // and 59 is enough.
  for (const auto& [preset, outside, inside] : {std::array{2, 40, 41}, std::array{1, 60, 59}}) {
    TireServicePlayer child = Visit(preset);
    const ControlPanel& box = *child.flow.compressorControlPanel;
    child.PlayUntil([&] { return child.IsOn(box); });
    child.PumpTo(outside);
    EXPECT_TRUE(child.IsOn(box)) << outside;
    child.PumpTo(inside);
    EXPECT_FALSE(child.IsOn(box)) << inside;
    Back();
    ExpectQuietMenu();
  }
}

TEST_F(TireServiceTest, TheTireFollowsTheNeedleWhichStopsAtBothEnds) {
  TireServicePlayer child = Visit(2);
  const ControlPanel& box = *child.flow.compressorControlPanel;
  const Rig& rig = *child.Car().carAnimation;
  child.PlayUntil([&] { return child.IsOn(box); });
  // Copied into a string of its own and extended only when the animation changes, so the list
  // holds the order of the looks and not their length.
  std::vector<std::string> looks{std::string(rig.Animation())};

  // On the gauge, 134 degrees reads 99 percent and 229 reads 1, so the needle rests just short of
  // either end.
  for (const auto& [button, rest] : {std::pair{box.col1, 134}, std::pair{box.col2, 229}}) {
    Down(PixelOf(button->GetNode()));
    for (int frame = 0; frame < 12 * 60; ++frame, Step()) {
      if (rig.Animation() != looks.back()) looks.emplace_back(rig.Animation());
    }
    EXPECT_EQ(child.flow.compressor->manometer->arrow->LocalAngle(), rest);
    // Checked with the button still held: at the end of its way the needle must also fall silent.
    EXPECT_TRUE(Daxo::AudioController::GetGroup(Daxo::StreamGroup::FX).GetAllPlaying().empty());
    Up();
  }
  EXPECT_THAT(looks, ElementsAre("IdleBrokenFrontWheel", "PumpUpFrontWheel1", "PumpUpFrontWheel2", "PumpUpFrontWheel3",
                                 "PumpUpFrontWheelFailed3", "PumpUpFrontWheelFailed2", "PumpUpFrontWheelFailed1"));
  // The tire was let down again, and the repair must still be possible from there.
  child.Finish();
}

TEST_F(TireServiceTest, TappingThePlacedCompressorDoesNotDropItAgain) {
  TireServicePlayer child = Visit(1);
  child.PlayUntil([&] { return child.IsOn(*child.flow.compressorControlPanel); });
  Tap("compressor");
  // A third one would mean that the tap had dropped the compressor again.
  EXPECT_EQ(TimesHeard("donkrat 2"), 2);
  child.Finish();
}

TEST_F(TireServiceTest, MistakesCostNothing) {
  TireServicePlayer child = Visit(1);
  const Vec3 place = AwaitNode("jack_rightSide").Position();
  Wait(1);
  // First the wrong tool in the right place, then the right tool 2.1 units beside it. Either must
  // be back on its shelf within a second.
  for (const auto& [tool, drop] : {std::pair{"compressor", place}, std::pair{"jack", place + Vec3{2.1f, 0}}}) {
    const Vec3 onShelf = Get(tool).Position();
    Drag(PixelOf(onShelf), PixelOf(drop));
    Wait(1);
    EXPECT_EQ(Get(tool).Position(), onShelf) << tool;
  }

  // One correct step by the player, which takes the game on to the next chance for a mistake.
  child.Move();
  const ControlPanel& box = *child.flow.jackControlPanel;
  const Vec3 rest = box.GetNode().Position();
  Drag(PixelOf(rest), PixelOf(rest - Vec3{0, 2}));
  Wait(1.1);
  EXPECT_EQ(box.GetNode().Position(), rest) << "pulled only half-way";

  child.Move();
  // Reads the angle a second after the release, when the car has come to rest.
  const auto tiltAfter = [&](const Collider& button) {
    Down(PixelOf(button.GetNode()));
    Wait(1);
    Up();
    Wait(1);
    return child.Car().pivotBackWheel->LocalAngle();
  };
  EXPECT_EQ(tiltAfter(*box.col2), 0);
  // Angles wrap at 360, so 356 is a tilt of 4 degrees the other way from 0.
  EXPECT_NEAR(tiltAfter(*box.col1), 356, 0.2);

  child.PlayUntil([&] { return child.BlinkingBolt(); });
  const Node& first = *child.BlinkingBolt();
  // Let go at 0.8 the bolt does not count as done, so the very same node has to blink again.
  child.Screw(first, 0.8);
  Await("a blinking bolt", [&] { return child.BlinkingBolt(); });
  EXPECT_EQ(child.BlinkingBolt(), &first) << "let go too early";
  child.Finish();
}

TEST_F(TireServiceTest, LeavingAtAnyMomentLeavesNothingBehind) {
  // Hangs on the scene and not on a screen, so one Leaver serves all the visits.
  auto& leaver = Stage::ActiveScene().Child("Leaver").Add<Leaver>();

  std::vector<std::string> firstLayout;
  // From 0.1 to 59.9 in steps of 1.3 makes 47 visits, each left at a later moment.
  for (float seconds = 0.1f; seconds < 61; seconds += 1.3f) {
    SCOPED_TRACE(seconds);
    TireServicePlayer child = Visit(0);
    const auto layout = Layout(child.flow.GetNode());
    // The first visit sets the pattern; anything left over from an earlier leaving would show as a
    // difference in a later layout.
    if (firstLayout.empty()) firstLayout = layout;
    ASSERT_EQ(layout, firstLayout);
    leaver.at = Clock::RealNow() + seconds;
    // The player keeps on working while the key is pressed, so the leaving can catch it in the
    // middle of a step.
    child.Finish();
    ExpectQuietMenu(3);
  }
  Visit(0).Finish();
  AwaitScreen(Screen::Garage);
}

TEST_F(TireServiceTest, LeavingDuringAFadeOfItsOwnStopsWhatTheFadeWasFor) {
  auto& leaver = Stage::ActiveScene().Child("Leaver").Add<Leaver>();
  // Empties the journal at the moment of the press, so what it holds afterwards happened after the
  // key.
  leaver.pressed = [this] { journal.Take(); };
  // The first car fades into the close-up, out of it, to its left side and to its departure.
  for (int fade = 1; fade <= 4; ++fade) {
    SCOPED_TRACE(fade);
    TireServicePlayer child = Visit(0);
    leaver.fade = fade;
    // Both have to be 0: fade gets there as the fade begins, but at stays set until the key is
    // pressed 0.3 seconds later.
    child.PlayUntil([&] { return leaver.fade == 0 && leaver.at == 0; });
    AwaitScreen(Screen::Menu);
    EXPECT_THAT(journal.Texts("sound"), ElementsAre("music_menu"));
    EXPECT_EQ(journal.Count("debug", "supplicant:"), 0);
    ExpectQuietMenu(1);
  }
}

TEST_F(TireServiceTest, BoltsLeftUndoneDoNotCountForTheNextCar) {
  TireServicePlayer child = Visit(2);
  child.PlayUntil([&] { return TimesHeard("Screwdriver") == 2; });
  Tap("HomeButton");
  ExpectQuietMenu();
  Visit(0).Finish();
  // The journal counts across both visits: 2 turns before leaving and the full 8 of preset 0. Had
  // the first car's turns been carried over, the second would need a different number.
  EXPECT_EQ(TimesHeard("Screwdriver"), 2 + 8);
}
