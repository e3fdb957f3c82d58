#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/motion/rig.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"
#include "play/players/fire_player.h"
#include "play/players/garage_players.h"
#include "play/players/road_player.h"

namespace {

using enum Obstacle::roadFacilities;

class TruckWheelsTest : public PlayTest {
 protected:
  // How closely the rear wheel's turn in each frame follows that of a tyre which rolls as far as the ground went by.
  struct Rolling {
    int moving = 0;
    int still = 0;
    // Of the turn against rolling.
    float median = 0;
    float worstMiss = 0;
    // The ground's, in units a second.
    float slowest = 1e9f;
    float fastest = 0;
    // In a frame in which the ground stood.
    float turnedStanding = 0;
  };

  static RoadLocation& Road() { return *RoadLocation::Instance; }

  // The road stands while the fire is current.
  static std::array<float, 2> RoadX() {
    return {Road().roadSegments[0]->GetNode().Position().x, Road().roadSegments[1]->GetNode().Position().x};
  }

  Rolling Watch(std::string_view truck, int frames) {
    // Less than this is a creep, measured by what it misses by.
    constexpr float kSmallTurn = 0.7f;
    Node& body = Get(truck);
    const Node& wheel = body.Get<Rig>()->Mount("wheelRear");
    // As drawn, give or take the picture's margin round the tyre.
    const float radius = Picture::Named("truck/wheel").Size().y / 2 * body.WorldScale().x;
    Rolling rolling;
    std::vector<float> shares;
    for (int frame = 0; frame < frames; ++frame) {
      const float angle = wheel.Angle();
      const float x = body.Position().x;
      const auto road = RoadX();
      Step();
      // A segment laid again ahead has jumped right; the other one has moved as the road did.
      const float scrolled = std::min(RoadX()[0] - road[0], RoadX()[1] - road[1]);
      const float travel = body.Position().x - x - scrolled;
      const float turned = std::remainder(wheel.Angle() - angle, 360.0f);
      if (travel == 0) {
        ++rolling.still;
        rolling.turnedStanding = std::max(rolling.turnedStanding, std::abs(turned));
        continue;
      }
      ++rolling.moving;
      const float speed = std::abs(travel) / static_cast<float>(kFrameSeconds);
      rolling.slowest = std::min(rolling.slowest, speed);
      rolling.fastest = std::max(rolling.fastest, speed);
      // Clockwise going right.
      const float rolled = -travel / radius / kRadiansPerDegree;
      const float miss = std::abs(turned - rolled) / std::max(std::abs(rolled), kSmallTurn);
      rolling.worstMiss = std::max(rolling.worstMiss, miss);
      if (std::abs(rolled) >= kSmallTurn) shares.push_back(turned / rolled);
    }
    if (!shares.empty()) {
      std::ranges::nth_element(shares, shares.begin() + std::ssize(shares) / 2);
      rolling.median = shares[shares.size() / 2];
    }
    return rolling;
  }

  void StartDrive() {
    Prefs::SetInt("VisitCount", 1);
    Open(Screen::Road);
    Wait(1);
  }

  // The waiting animal that the truck goes farthest for.
  static Node& FarthestAnimal() {
    const float truckX = FireLocation::Instance->car->ransform().Position().x;
    const auto away = [truckX](const Window* window) {
      return std::abs(window->GetNode().Position().x + FireLocation::kLadderOffset - truckX);
    };
    const auto animals = WindowsWith(&Window::Personage_t);
    return (*std::ranges::max_element(animals, {}, away))->GetNode();
  }

  // Of six animals, always the one farthest from the truck: the second move crosses the street, the fastest that the
  // truck goes.
  void CrossTheFire() {
    Prefs::SetInt("VisitCount", 6);
    Open(Screen::Fire);
    AwaitFreeTruck(*this);
    Tap(PixelOf(FarthestAnimal()));
    AwaitFreeTruck(*this);
    Down(PixelOf(FarthestAnimal()));
    Step(2);
    // Let go in the first frame watched, in which the truck sets off.
    Input::FeedFingerUp(0);
  }
};

TEST_F(TruckWheelsTest, TheWheelsRollWithTheGroundWhereverTheTruckGoes) {
  const auto breakDown = [this] {
    StartDrive();
    Await("a breakdown", [] { return Road().PumpActivate(), Road().IsBrokenDown(); });
  };
  const struct {
    const char* name;
    std::function<void()> begin;
    std::string_view truck;
    int frames;
    // The range of the ground's speed that the frames must cover.
    float slowestAtMost, fastestAtLeast;
    // The truck comes to a stop.
    bool stops;
  } cases[] = {
      {"departure from the garage",
       [this] {
         Open(Screen::Garage);
         ChooseFire(*this);
         Tap("DriveOff");
       },
       "Car/truck", 330, 0.5f, 6, false},
      {"cruise", [this] { StartDrive(); }, "Truck/Body", 60, 6, 6, false},
      {"booster", [this] { StartDrive(), PlaceAhead(accelerator, 1); }, "Truck/Body", 120, 6, 8.5f, false},
      {"barrier", [this] { StartDrive(), PlaceAhead(barriers, 1); }, "Truck/Body", 120, 2, 5, false},
      {"breakdown", breakDown, "Truck/Body", 240, 0.1f, 6, true},
      {"arrival at the fire",
       [this] {
         Prefs::SetInt("VisitCount", 2);
         Open(Screen::Fire);
       },
       "Truck/Body", 150, 0.1f, 2, true},
      {"a long move to the farthest window at the fire", [this] { CrossTheFire(); }, "Truck/Body", 60, 1, 35, true},
  };
  Launch();
  for (const auto& each : cases) {
    each.begin();
    const Rolling rolling = Watch(each.truck, each.frames);
    SCOPED_TRACE(
        fmt::format("{}: {} frames at {:.2f} to {:.2f} units a second, turned {:.2f} of rolling (median), "
                    "missed by {:.2f} at worst",
                    each.name, rolling.moving, rolling.slowest, rolling.fastest, rolling.median, rolling.worstMiss));
    EXPECT_GT(rolling.moving, 20);
    EXPECT_LE(rolling.slowest, each.slowestAtMost + 0.01f);
    EXPECT_GE(rolling.fastest, each.fastestAtLeast - 0.01f);
    EXPECT_LE(rolling.worstMiss, 0.15f);
    EXPECT_EQ(rolling.turnedStanding, 0);
    if (each.stops) {
      EXPECT_GT(rolling.still, 10);
    }
  }
}

TEST_F(TruckWheelsTest, TheTruckWaitsAtTheGarageAgainWithItsWheelsAsDrawn) {
  Launch();
  Open(Screen::Garage);
  ChooseFire(*this);
  Tap("DriveOff");
  AwaitScreen(Screen::Road);
  Open(Screen::Garage);
  EXPECT_EQ(Get("Car/truck").Get<Rig>()->Mount("wheelRear").LocalAngle(), 0);
}

// The previous visit leaves the truck and the road elsewhere than where the next one sets them down. The wheels start
// as drawn, and turn from there as far as the truck then rolls: in the frame in which the screen shows, as in the next.
TEST_F(TruckWheelsTest, AScreenShownAgainSetsTheTruckDownWithoutTurningItsWheels) {
  const struct {
    Screen screen;
    const char* truck;
    std::function<void()> visit;
  } cases[] = {
      {Screen::Road, "Road/Truck/Body", [this] { StartDrive(); }},
      {Screen::Fire, "Fire/Truck/Body", [this] { Open(Screen::Fire), AwaitFreeTruck(*this); }},
  };
  Launch();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.truck);
    each.visit();
    GameManager::Instance->LayoutTransition(each.screen);
    const Node& wheel = Stage::Find(each.truck)->Get<Rig>()->Mount("wheelRear");
    Await("the screen", [] { return !GameManager::Instance->gLoading; });
    const float shown = std::remainder(wheel.LocalAngle(), 360.0f);
    Step();
    const float next = std::remainder(wheel.LocalAngle() - shown, 360.0f);
    EXPECT_NE(next, 0);
    EXPECT_NEAR(shown, next, 0.15f * std::abs(next));
  }
}

}  // namespace
