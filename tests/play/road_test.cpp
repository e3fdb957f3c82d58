/*
 * Drives the truck along the road to the fire and checks steering, obstacles, breakdowns, speech,
 * the camera and the ways out. Tests set the visit count before the road opens, since it decides
 * how many buckets fill the tank, and place obstacles or force a breakdown rather than wait for
 * chance. Longer drives are seeded so that they repeat. What was heard is read from the journal,
 * which is emptied where a count must cover one drive alone.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "audio/audio_controller.h"
#include "platform/core/random.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/road_player.h"

namespace {

using enum Obstacle::roadFacilities;

// The end of a drive as the journal heard it, up to the words of the full tank.
struct FullTankWords {
  // In the journal's seconds; -1 stands for not heard.
  double full = -1;   // The fanfare.
  double words = -1;  // The words start.
  double wordsEnd = -1;
  std::vector<std::string> under;  // Voices still speaking as the words start.
};

// Goes through the entries in order and keeps the list of voices now speaking: a start adds one,
// an end takes it out. Names that begin with qz- are voices, and qz-23 is the words of the full
// tank.
FullTankWords HearFullTank(const std::vector<Journal::Entry>& entries) {
  FullTankWords heard;
  std::vector<std::string> speaking;
  for (const auto& [time, kind, text] : entries) {
    // Fanfares after the words are ignored; of several before them the last one counts.
    if (kind == "sound" && text == "fanfare" && heard.words < 0) heard.full = time;
    if (!text.starts_with("qz-")) continue;
    if (kind == "sound-end") {
      if (text == "qz-23") heard.wordsEnd = time;
      // One that started before the entries may end among them.
      if (const auto ended = std::ranges::find(speaking, text); ended != speaking.end()) speaking.erase(ended);
    } else if (kind == "sound") {
      // The list is copied before the words join it, otherwise they would be found speaking under
      // themselves.
      if (text == "qz-23") heard.words = time, heard.under = speaking;
      speaking.push_back(text);
    }
  }
  return heard;
}

class RoadTest : public PlayTest {
 protected:
  static RoadLocation& Road() { return *RoadLocation::Instance; }

  void StartDrive(int visit = 1) {
    Prefs::SetInt("VisitCount", visit);
    Launch();
    Open(Screen::Road);
  }

  // Asks again at every check until the truck is broken down, as one request may not be enough.
  // The pump appears later, so callers who need it wait for it too.
  void BreakDown() {
    Await("a breakdown", [] { return Road().PumpActivate(), Road().IsBrokenDown(); });
  }
};

TEST_F(RoadTest, EachVisitNeedsOneMoreBucketUpToTen) {
  Launch();
  for (int visit = 1; visit <= 10; ++visit) {
    Open(Screen::Road);
    EXPECT_EQ(Prefs::GetInt("VisitCount"), visit + 1);
    int buckets = 0;
    // The limit of 12 ends a drive that never finishes, and lies above the 10 expected at most, so
    // such a drive still fails the comparison.
    for (; !Road().IsFinished() && buckets < 12; ++buckets) {
      PlaceAhead(bucket, 1);
      Wait(0.38);
    }
    // Opening the road has already raised the count, hence visit + 1: the first visit takes 2
    // buckets, and the ninth and tenth both take 10.
    EXPECT_EQ(buckets, std::min(visit + 1, 10));
  }
  // Ten drives, but the line is spoken in just one of them.
  EXPECT_EQ(TimesHeard("qz-19"), 1);
}

TEST_F(RoadTest, ButtonsAndKeysSteerWithinTheFourLanes) {
  StartDrive();
  // More presses than there are lanes to cross, here and below, so that the truck is pushed
  // against both edges: 0 at the top and -2.4 at the bottom.
  for (int i = 0; i < 3; ++i) Tap("Up");
  Wait(0.3);
  EXPECT_FLOAT_EQ(Get("Truck").Position().y, 0);
  for (int i = 0; i < 5; ++i) Press(Key::Down);
  Wait(0.3);
  EXPECT_FLOAT_EQ(Get("Truck").Position().y, -2.4f);
  EXPECT_EQ(Get("Truck/Body").Get<Drawable>()->sortOrder, 6);
}

TEST_F(RoadTest, TheTruckMeetsEachThingInItsOwnLaneOnce) {
  // Also the index into the speed ranges below, so the two must keep the same order.
  enum Speed { kSlowed, kCruising, kBoosted };
  const struct {
    Obstacle::roadFacilities type;
    const char* sound;
    bool stays;
    Speed speed;
  } cases[] = {{barriers, "hit_barrier", false, kSlowed},
               {hole, "hit_hole", true, kCruising},
               {pitpuddle, "puddle", true, kCruising},
               {bucket, "bucket", false, kCruising},
               {accelerator, "booster", true, kBoosted}};
  Launch();
  const float cruising = Road().statRoadSpeed;
  const float boosted = Road().maxRoadSpeed;
  // A second after the meeting: on the way back from 1.5 or from the top speed, but not yet half-way.
  const std::pair<float, float> speeds[] = {
      {1.5f, (1.5f + cruising) / 2}, {cruising, cruising}, {(cruising + boosted) / 2, boosted}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.sound);
    Open(Screen::Road);
    // Two things of one kind, with the truck meeting just the nearer lane's. The other must
    // survive, and a second sound would mean that it was hit as well.
    const Ref<Node> beside = PlaceAhead(each.type, 2);
    const Ref<Node> ahead = PlaceAhead(each.type, 1);
    Wait(1);
    EXPECT_EQ(TimesHeard(each.sound), 1);
    EXPECT_TRUE(beside);
    // The reference turns false once its node is gone, as for a barrier or a bucket; a hole stays
    // on the road.
    EXPECT_EQ(static_cast<bool>(ahead), each.stays);
    EXPECT_GE(Road().Speed(), speeds[each.speed].first);
    EXPECT_LE(Road().Speed(), speeds[each.speed].second);
  }
}

// She only pumps a flat tire and waits for the way on; the median and the longest of eight seeded drives.
TEST_F(RoadTest, AChildWhoNeverSteersReachesTheFireWithinMinutesAndTwoBreakdownsAtMost) {
  constexpr int kDrives = 8;
  const struct {
    int visit;
    // Upper limits in seconds.
    double median, longest;
  } visits[] = {{1, 120, 180}, {9, 180, 360}};
  Launch();
  int breakdowns = 0;
  for (const auto& [visit, median, longest] : visits) {
    std::vector<double> seconds;
    for (int seed = 1; seed <= kDrives; ++seed) {
      SCOPED_TRACE(fmt::format("visit {}, seed {}", visit, seed));
      Random::Seed(seed);
      // Set again before each drive, because opening the road raises it.
      Prefs::SetInt("VisitCount", visit);
      Open(Screen::Road);
      journal.Take();
      const double start = Clock::ExactRealNow();
      FillTank(*this, /*steers=*/false);
      Await("the way on", [] { return Road().btnNextLocation->IsShown(); });
      seconds.push_back(Clock::ExactRealNow() - start);
      EXPECT_EQ(TimesHeard("bucket"), std::min(visit + 1, 10));
      EXPECT_LE(TimesHeard("tire_pop"), 2);
      breakdowns += TimesHeard("tire_pop");
      // Ten buckets make a drive long enough that at least one praise must be heard.
      if (visit == 9) {
        EXPECT_GT(TimesHeard("qz-20") + TimesHeard("qz-21"), 0);
      }
    }
    SCOPED_TRACE(fmt::format("visit {}: {}", visit, fmt::join(seconds, " s, ")));
    std::ranges::sort(seconds);
    // Of eight sorted times this is the fifth, the upper of the two in the middle.
    EXPECT_LE(seconds[kDrives / 2], median);
    EXPECT_LE(seconds.back(), longest);
  }
  // Guards the limit of two above, which would prove nothing if no tire had ever gone flat.
  EXPECT_GT(breakdowns, 0);
}

// A praise may still be speaking when the tank fills: it fades out before the words of the full tank, and the way on
// opens as those end. Seeded drives of a child who steers at the buckets and of one who never steers.
TEST_F(RoadTest, NoVoiceSpeaksUnderTheWordsOfTheFullTank) {
  constexpr int kSeeds = 24;
  constexpr double kFade = 0.2;
  Launch();
  int faded = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    for (const bool steers : {false, true}) {
      SCOPED_TRACE(fmt::format("seed {}, steers {}", seed, steers));
      Random::Seed(seed);
      Prefs::SetInt("VisitCount", 1);
      Open(Screen::Road);
      journal.Take();
      FillTank(*this, steers);
      Await("the way on", [] { return Road().btnNextLocation->IsShown(); });
      const double opened = Clock::ExactRealNow();
      const FullTankWords heard = HearFullTank(journal.Take());
      EXPECT_THAT(heard.under, testing::IsEmpty());
      EXPECT_GE(heard.words, heard.full);
      // The words may wait for one fade after the fanfare; the extra frame and a half allows for
      // times that fall on whole frames.
      EXPECT_LE(heard.words - heard.full, kFade + 1.5 * kFrameSeconds);
      EXPECT_GT(heard.wordsEnd, heard.words) << "the way on opened before the words ended";
      // Less than half a frame apart means the same frame.
      EXPECT_NEAR(heard.wordsEnd, opened, kFrameSeconds / 2);
      // Adds one when the words waited more than 0.1 s, a sign that a voice had to fade first.
      // Without such a drive the test would not have tried the fade at all.
      faded += heard.words - heard.full > kFade / 2;
    }
  }
  EXPECT_GT(faded, 0) << "no praise was speaking when a tank filled";
}

TEST_F(RoadTest, NoPraiseStartsWhileTheTruckIsBrokenDown) {
  constexpr std::string_view kPraise[] = {"qz-20", "qz-21"};
  const auto praised = [&] { return TimesHeard(kPraise[0]) + TimesHeard(kPraise[1]) > 0; };
  StartDrive();
  // Long enough for a praise to be nearly due. It must hold back through the 20 seconds of the
  // breakdown and the pumping, then come within 6 seconds of driving.
  Wait(10);
  BreakDown();
  AwaitNode("Pump");
  Wait(20);
  EXPECT_FALSE(praised());
  for (int stroke = 0; stroke < 10; ++stroke) {
    Wait(0.5);
    Tap("Pump");
  }
  Await("the truck back on the road", [] { return !Road().IsBrokenDown(); });
  EXPECT_FALSE(praised());
  // The drive before the breakdown counts.
  Await("praise", praised, 6);
}

TEST_F(RoadTest, TheRoadCoversAWindowThatIsWidenedOnTheWay) {
  StartDrive(9);
  Resize(1680, 720);
  Wait(1);
  for (int frame = 0; frame < 1500; ++frame) {
    Step();
    Rect left = Road().roadSegments[0]->GetNode().Get<Sprite>()->WorldBounds();
    Rect right = Road().roadSegments[1]->GetNode().Get<Sprite>()->WorldBounds();
    // The two segments take turns in front, so they are put in order from left to right before the
    // edges and the seam between them are compared with the view.
    if (left.min.x > right.min.x) std::swap(left, right);
    ASSERT_LE(left.min.x, Camera::Main()->View().min.x);
    // A tiny gap is allowed for float rounding.
    ASSERT_LE(right.min.x, left.max.x + 0.001f);
    ASSERT_GE(right.max.x, Camera::Main()->View().max.x);
  }
}

// Back and the steering key are tried first, while the truck stands still, and must not open the
// pause table. After the tenth stroke the camera, the speed and the steering must all return to
// those of the drive.
TEST_F(RoadTest, TenStrokesMendAFlatTire) {
  StartDrive();
  BreakDown();
  Back();
  Press(Key::Down);
  EXPECT_FALSE(Road().tablePause->IsActive());
  AwaitNode("Pump");
  EXPECT_EQ(Road().Speed(), 0);
  // The close-up: half the height of the view shrinks from 4 on the road to below 1.5.
  EXPECT_LT(Camera::Main()->halfHeight, 1.5f);
  EXPECT_FLOAT_EQ(Get("Truck").Position().y, 0.82f);

  for (int stroke = 0; stroke < 10; ++stroke) {
    Wait(0.5);
    Tap("Pump");
  }
  Wait(4);
  EXPECT_EQ(TimesHeard("pump"), 10);
  EXPECT_FALSE(FindActive("Pump"));
  EXPECT_EQ(Camera::Main()->halfHeight, 4);
  EXPECT_EQ(Road().Speed(), Road().statRoadSpeed);
  Tap("Down");
  EXPECT_EQ(Road().Lane(), 1);
}

TEST_F(RoadTest, TheCloseUpOfABreakdownShowsTheTruckAndThePumpWholeInAnyWindow) {
  Launch();
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
    SCOPED_TRACE(width);
    Resize(width, height);
    Open(Screen::Road);
    BreakDown();
    AwaitNode("Pump");
    // Looks four times, 0.4 s apart, since one look could miss a moment when the truck or the pump
    // moves out of view.
    for (int look = 0; look < 4; ++look, Wait(0.4)) {
      for (const char* thing : {"Truck/Body", "Pump"}) EXPECT_TRUE(IsWhollyOnScreen(Get(thing))) << thing;
    }
  }
}

TEST_F(RoadTest, APauseAtTheStartOfABreakdownCanBeEnded) {
  StartDrive();
  BreakDown();
  Tap("Road/Pause");
  // The breakdown must stand still during the pause, so no pump may appear until the pause ends.
  Wait(2);
  EXPECT_FALSE(FindActive("Pump"));
  Tap("PausePanel/EscButton");
  AwaitNode("Pump", 5);
}

TEST_F(RoadTest, TheSirenButtonSwitchesTheSirenOffAndOn) {
  StartDrive();
  // Indexes of the button's pictures: 2 after the first tap, which switches the siren off, and 0
  // after the second.
  for (const int picture : {2, 0}) {
    Tap("Siren");
    EXPECT_TRUE(Get("Siren").Get<Sprite>()->picture == Road().alarm->sprites[picture]);
  }
  EXPECT_EQ(TimesHeard("siren"), 1);
}

TEST_F(RoadTest, TheTimeIsOverTableStopsTheDriveAndLeadsHome) {
  StartDrive();
  Road().GameOver();
  Wait(0.5);
  // The game's time stands still under the table, yet its button must still work.
  EXPECT_EQ(Clock::Scale(), 0);
  Tap("TimeIsOver/menuTable");
  ExpectQuietMenu();
}

TEST_F(RoadTest, LeavingAtAnyMomentGivesAQuietMenuAndAFreshDrive) {
  // From the start of the drive through the breakdown, the pumping and the full tank to the way to
  // the fire, since each leaves different sounds and camera moves under way.
  const std::function<void()> moments[] = {
      [] {},
      [&] { BreakDown(), Wait(1.5); },
      [&] { BreakDown(), AwaitNode("Pump"), Tap("Pump"); },
      [&] { FillTank(*this); },
      [&] { DriveToFire(*this); },
  };
  Launch();
  for (const auto& reach : moments) {
    Open(Screen::Road);
    reach();
    Open(Screen::Menu);
    ExpectQuietMenu();
    // The menu's own view, which neither the road's 4 nor the close-up of a breakdown may outlast.
    EXPECT_EQ(Camera::Main()->halfHeight, 5);
  }
  Open(Screen::Road);
  DriveToFire(*this);
  AwaitScreen(Screen::Fire);
}

}  // namespace
