/*
 * Leaves the fire for the rate-me question, answers it by taps, and compares the saved counts, the
 * store page opened and the picture on the board with what the taps should give. The last test
 * instead drives the module's own panel, where the waiting time between two showings matters.
 * Counts live in the preferences and add up over the showings of one test.
 */
#include "game/rescue/rateme/rate_me_module.h"
#include "game/rescue/rateme/rate_me_panel.h"
#include "platform/storage/prefs.h"
#include "play/play_test.h"

using testing::ElementsAre;
namespace RateMe = RateMePlugin::RateMeModule;

namespace {

// Positive, negative, closed.
using Counts = std::array<int, 3>;

Counts Counted() {
  return {Prefs::GetInt(RateMe::positive_var), Prefs::GetInt(RateMe::negative_var), Prefs::GetInt(RateMe::closed_var)};
}

// The taps are made in order, without waiting for a screen in between, so a later one may find the
// question already answered.
struct Answering {
  const char* name;
  std::vector<const char*> taps;
  Counts counts;
};

}  // namespace

class RateMeTest : public PlayTest {
 protected:
  void SetUp() override { Launch(); }

  // Asks for the menu, but the question comes in between; callers depend on a state in which it
  // has not been answered yet.
  void LeaveTheFire() {
    Open(Screen::Fire);
    GameManager::Instance->LayoutTransition(Screen::Menu);
    AwaitScreen(Screen::RateMeScene);
  }
};

class RateMeAnswerTest : public RateMeTest, public testing::WithParamInterface<Answering> {};

// The store must open as often as a positive answer is counted. Star5 followed by Star1 ends as
// {0, 1, 0}: the later star replaces the earlier one, and no store page opens.
TEST_P(RateMeAnswerTest, IsCountedOnceAndLeadsOn) {
  LeaveTheFire();
  for (const char* button : GetParam().taps) Tap(button);
  ExpectQuietMenu(2);
  EXPECT_EQ(Counted(), GetParam().counts);
  EXPECT_EQ(journal.Count("url", "market://details?id=com.zorbu.garage"), GetParam().counts[0]);
  EXPECT_THAT(journal.Errors(), testing::IsEmpty());
}

// CloseTwice ends with a star to show that nothing counts after the question is closed; RateTwice
// shows that a second press adds neither a count nor a store page.
INSTANTIATE_TEST_SUITE_P(, RateMeAnswerTest,
                         testing::Values(Answering{"HighStar", {"Star4"}, {1, 0, 0}},
                                         Answering{"HighStarThenClose", {"Star5", "Close"}, {1, 0, 0}},
                                         Answering{"HighThenLowStar", {"Star5", "Star1"}, {0, 1, 0}},
                                         Answering{"LowStar", {"Star3", "Rate"}, {0, 1, 0}},
                                         Answering{"RateTwice", {"Star5", "Rate", "Rate", "Close"}, {1, 0, 0}},
                                         Answering{"CloseTwice", {"Close", "Close", "Star5"}, {0, 0, 1}}),
                         [](const auto& each) { return each.param.name; });

// Rate without a star and the back key must both leave the question open, or the tap on Star3
// would find nothing. The second showing repeats the check, so stars lit in the first must not
// carry over.
TEST_F(RateMeTest, EachShowingAsksAnewAndWaitsForAStar) {
  for (int showing = 1; showing <= 2; ++showing) {
    LeaveTheFire();
    EXPECT_EQ(TimesHeard("rateme_English"), showing);
    Tap("Rate");
    Back();
    Tap("Star3");
    Wait(2);
    std::vector<bool> lit;
    for (const auto* star : Get("Board").AllBelow<RateMePlugin::StarScript>()) {
      lit.push_back(star->GetNode().Get<ui::Image>()->color.a == 1);
    }
    EXPECT_THAT(lit, ElementsAre(true, true, true, false, false));
    EXPECT_EQ(Get("Panel").Get<ui::Image>()->color.a, RateMePlugin::PanelScript::target_alpha);
    Tap("Close");
    AwaitScreen(Screen::Menu);
    // Star3 was chosen but never sent with Rate, so it counts as closed and not as negative.
    EXPECT_EQ(Counted(), (Counts{0, 0, showing}));
  }
}

TEST_F(RateMeTest, TheModulesOwnPanelShowsOnlyWhenItIsTime) {
  SetDevice("platform", "IOS");
  EXPECT_FALSE(RateMe::ShowDialogue(true, true, false));
  SetDevice("platform", "Android");

  // The panel is closed, then asked for after 9 seconds, inside the interval of 10, and again
  // after 11, when it may show.
  RateMe::SetInterval(10);
  ASSERT_TRUE(RateMe::ShowDialogue(true, false, false));
  Step();
  Tap("RateMe/Close");
  EXPECT_FALSE(RateMe::IsVisible());
  EXPECT_FALSE(FindActive("RateMe"));
  Wait(9);
  EXPECT_FALSE(RateMe::ShowDialogue(true, false, false));
  Wait(2);
  ASSERT_TRUE(RateMe::ShowDialogue(true, false, false));

  auto& rate = Get("RateMe/Rate");
  // With the stars ignored, Rate counts as positive although none was chosen. The 1 in the last
  // place of the counts is the close from the first showing.
  rate.Hide().Get<RateMePlugin::RateButtonScript>()->ignoreStars = true;
  rate.Show().Get<ui::Button>()->interactable = true;
  Tap("RateMe/Rate");
  EXPECT_EQ(Counted(), (Counts{1, 0, 1}));
  // Longer than the interval, so what keeps the panel away now is the positive answer and not the
  // time.
  Wait(11);
  EXPECT_FALSE(RateMe::ShowDialogue(true, false, false));
}
