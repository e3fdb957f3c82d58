/*
 * Plays the whole game in several window shapes and checks where its characters stand.
 * PlayEverywhere calls Watch again and again; each call finds the active character rigs, leaves
 * out those on the move and folds the worst room and overlap into seen_ under the node's path.
 * After the play the test holds seen_ against kStanding, which is both the list of those who must
 * turn up and the source of what they must keep clear of.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "platform/motion/rig.h"
#include "platform/render/display.h"
#include "play/whole_game_test.h"

namespace {

// Who stands or waves on each screen and step, and what each one stands beside and must keep clear of.
struct Standing {
  // Compared as a whole with Node::Path(), so a renamed or moved node needs its entry changed too.
  std::string_view who;
  // Left empty, no overlap is measured and mostOverlap stays 0.
  std::string_view beside = {};
};

// A character missing from this table is still held to the window's edges, but its overlap goes
// unmeasured.
constexpr Standing kStanding[] = {
    {"Menu/ZorbuDad"},
    {"Menu/Firefighter"},
    {"Menu/ZorbuBoy"},
    {"Menu/ZorbuMum"},
    {"Splash/ZorbuGirl"},
    {"ChoiceApparatus/Firefighter"},
    {"ChoiceApparatus/Mechanic"},
    {"Forest/Firefighter"},
    {"Forest/RaccoonBoy"},
    {"Garage/Car/zorbu"},
    {"DressUp/Zorbu"},
    {"Fire/House/Window/Animal"},
    {"Fire/Celebration/Hero"},
    {"RateMeScene/Firefighter", "RateMeScene/Canvas/Panel/Board"},
    {"RateMeScene/CatGirl", "RateMeScene/Canvas/Panel/Board"},
    {"CarWash/Mechanic"},
    {"CarWash/Car/Body/body/Driver"},
    {"TireServiceScene/CloseUp/Bench/Worker"},
    {"TireServiceScene/Car/Pivots/BackPivot/FrontPivot/Body/body/Driver"},
    {"WorkshopScene/CarView/Mechanic"},
    {"WorkshopScene/CarView/Car/Body/body/Driver"},
    {"WorkshopScene/EngineView/Mechanic", "WorkshopScene/EngineView/Hood/Nose"},
    {"WorkshopScene/CogwheelView/Mechanic", "WorkshopScene/CogwheelView/Gearbox"},
    {"WorkshopScene/PipingView/Mechanic", "WorkshopScene/PipingView/Board"},
};

// While it plays one of these, a character may be on its way into or out of the window.
constexpr std::string_view kComingOrGoing[] = {"Walk", "Walk2", "Run", "Jump", "GoDown", "Les"};

// An inactive node hides everything below it from the search. Rigs are told apart by the address
// of their data, so a match must share the very same RigData object.
void CollectCharacters(const Node& parent, const RigData& character, std::vector<const Rig*>& found) {
  for (const Node* node : parent.Children()) {
    if (!node->IsActive()) continue;
    if (const auto* rig = node->Get<Rig>(); rig && &rig->Data() == &character) found.push_back(rig);
    CollectCharacters(*node, character, found);
  }
}

// In pixels; below 0 where the rectangle reaches out of the window.
float RoomInWindow(const Rect& rect) {
  // In a 1280x720 window a rectangle from (10, 20) to (1290, 700) leaves 10, 20, -10 and 20, so
  // the result is -10.
  const Vec2 window = Display::Size();
  return std::min({rect.min.x, rect.min.y, window.x - rect.max.x, window.y - rect.max.y});
}

// In pixels: how far the two reach into each other.
float Overlap(const Rect& a, const Rect& b) {
  // Overlaps of 10 across and 50 down give 10, the shorter way to part the two. Apart on either
  // axis, one value is negative and the result is 0; touching edges give 0 as well.
  const float x = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float y = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return std::max(0.0f, std::min(x, y));
}

class StandingCharactersTest : public WholeGameTest, public testing::WithParamInterface<Vec2> {
 protected:
  struct Seen {
    // Starts at infinity so that the first measurement replaces it.
    float leastRoom = std::numeric_limits<float>::infinity();
    float mostOverlap = 0;
  };

  // Those who stand or wave, at least partly in view.
  void Watch() {
    std::vector<const Rig*> characters;
    for (const Node* root : Stage::Roots()) CollectCharacters(*root, *RigData::Named("character"), characters);
    std::map<const Rig*, Vec3> places;
    for (const Rig* rig : characters) {
      const Node& node = rig->GetNode();
      // Noted before the checks below can skip the rig, so the next call compares with this call's
      // position even for a character that was walking.
      places[rig] = node.Position();
      const auto before = places_.find(rig);
      // Moved since the last call, so it is not standing. A rig met for the first time has nothing
      // to compare with and is measured.
      if (before != places_.end() && before->second != node.Position()) continue;
      if (std::ranges::find(kComingOrGoing, rig->Animation()) != std::end(kComingOrGoing)) continue;
      const Rect rect = *ScreenRectOf(node);
      if (!rect.Overlaps({{}, Display::Size()})) continue;

      const std::string who = node.Path();
      Seen& seen = seen_[who];
      seen.leastRoom = std::min(seen.leastRoom, RoomInWindow(rect));
      if (const Node* beside = BesideOf(who)) {
        seen.mostOverlap = std::max(seen.mostOverlap, Overlap(rect, *ScreenRectOf(*beside)));
      }
    }
    // Replaced only after the loop, which still needs the former places. Swapping the whole map
    // also drops rigs that are gone.
    places_ = std::move(places);
  }

  // Keyed by path rather than by rig, so repeated visits to a screen add to one entry.
  std::map<std::string, Seen> seen_;

 private:
  // Null when the character is not in the table, has nothing beside it, or that thing is not
  // active now.
  const Node* BesideOf(std::string_view who) const {
    const auto standing = std::ranges::find(kStanding, who, &Standing::who);
    return standing == std::end(kStanding) || standing->beside.empty() ? nullptr : FindActive(standing->beside);
  }

  std::map<const Rig*, Vec3> places_;
};

TEST_P(StandingCharactersTest, EveryoneStandsWholeInTheWindowAndClearOfWhatIsBeside) {
  Resize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  PlayEverywhere([this] { Watch(); });

  for (const Standing& standing : kStanding) {
    // Without this check a character that never appeared, or was always skipped as moving, would
    // pass unmeasured.
    EXPECT_TRUE(seen_.contains(std::string(standing.who))) << standing.who << " is never seen standing";
  }
  for (const auto& [who, seen] : seen_) {
    EXPECT_GE(seen.leastRoom, 0) << who << " reaches out of the window";
    EXPECT_EQ(seen.mostOverlap, 0) << who << " stands over what is beside";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StandingCharactersTest, WindowShapes(), ShapeName);

}  // namespace
