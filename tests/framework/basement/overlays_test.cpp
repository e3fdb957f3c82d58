/*
 * Checks which overlays are told to show or hide as views enter and leave the ordered stack, and
 * how full-screen ads, ad switches and banners report their changes. Views and event handlers
 * append to one string, which Told() hands over and empties, so a comparison covers just what
 * happened since the last one. The ad tests put a small manager behind AdsInterop and set what it
 * accepts.
 */
#include <climits>
#include <set>

#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/views/canvas_constructor.h"
#include "framework/basement/views/ordered_views_manager.h"
#include "platform/render/display.h"
#include "support/harness.h"

namespace Daxo {
namespace {

using namespace OrderedViewsManager;
using ADS::AdType;
using ADS::Core::AdTypeFlags;
using testing::ElementsAre;

struct View final : IOrderedView {
  View(std::string& told, char name) : told(told), name(name) {}
  void OnVisibilityChanged(bool visible) override {
    told += {name, visible ? '+' : '-'};
    // Called even when no test has set it: an empty action has to do nothing, since a view that
    // throws here loses its place in the stack.
    react();
  }

  std::string& told;
  char name;
  Action react;
};

struct Overlays : testing::Test {
  std::string Told() { return std::exchange(told, ""); }

  std::string told;
  Harness game;
  View a{told, 'a'}, b{told, 'b'}, c{told, 'c'};
};

TEST_F(Overlays, OnlyTheTopOrderShowsAndViewsLongHiddenAreLeftAlone) {
  // An order of 0 puts a view one above the top, so b gets 2 and c gets 3, yet changes nothing for
  // a view already at the top order. A negative order stays below an existing top, even INT_MIN,
  // which must not wrap round. Views sharing the top order show together. The telling stops at the
  // order below the top: adding c hides b but does not tell a again.
  const struct {
    View& view;
    std::optional<int> order;  // none removes the view
    const char* told;
    int top;
  } steps[] = {
      {a, -1, "a+", 1},    {b, 0, "b+a-", 2}, {c, 0, "c+b-", 3},     {c, 0, "", 3},
      {a, 3, "a+c+b-", 3}, {c, 0, "", 3},     {b, INT_MIN, "b-", 3}, {a, 1, "c+b-a-", 3},
      {b, {}, "", 3},      {a, 0, "a+c-", 4}, {a, {}, "c+", 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    step.order ? AddView(&step.view, *step.order) : RemoveView(&step.view);
    EXPECT_EQ(Told(), step.told);
    EXPECT_EQ(last()->order, step.top);
  }
  AddView(&b, -100);
  EXPECT_EQ(last()->Previous()->value, &b);
  EXPECT_FALSE(first()->Previous());
}

TEST_F(Overlays, AViewThatFailsOrIsDestroyedLeavesTheStack) {
  AddView(&a);
  b.react = [] { throw std::runtime_error("broken"); };
  AddView(&b);
  // b was told to show before it threw, so a is told to show again although it never heard a
  // minus.
  EXPECT_EQ(Told(), "a+b+a+");
  EXPECT_THAT(game.journal.Errors(), ElementsAre("Ordered View runtime_error - broken"));
  {
    View passing(told, 'p');
    AddView(&passing);
  }
  EXPECT_EQ(Told(), "p+a-a+");
}

TEST_F(Overlays, AViewThatLeavesWhileBeingToldDoesNotHideTheOneBelow) {
  AddView(&a);
  b.react = [&] { RemoveView(&b); };
  AddView(&b);
  EXPECT_THAT(Told(), testing::EndsWith("a+"));
}

struct Manager final : ADS::Core::IAdsManager {
  bool ShowAd(AdType type) override { return IsEnabled(type); }
  bool HideAd(AdType type) override { return IsEnabled(type); }
  bool IsEnabled(AdType type) override { return enabled.contains(type); }
  void SetEnabled(AdType type, bool on) override {
    if (!on) enabled.erase(type);
    // Refuses Native, so a request for everything switches on three types and the event must
    // report just those three.
    if (on && type != AdType::Native) enabled.insert(type);
  }
  void SetMutedAdSounds(bool on) override { muted = on; }

  std::set<AdType> enabled;
  bool muted = false;
};

struct AdsBridge : Overlays {
  AdsBridge() { AdsInterop::SetManager(&manager); }
  Manager manager;
};

TEST_F(AdsBridge, AFullScreenAdHidesTheOverlaysUntilItHasClosed) {
  using namespace AdsInterop;
  const struct {
    bool (*show)();
    void (*close)();
    bool (*onScreen)();
    LockedEvent<>& shown;
    SafeEvent<>& closed;
  } kinds[] = {
      {ShowInterstitialAd, InterstitialClosed, interstitial_shown, OnInterstitialShown(), OnInterstitialClosed()},
      {ShowRewarded, RewardedClosed, rewarded_shown, OnRewardedShown(), OnRewardedClosed()}};
  AddView(&a);
  AddView(&b);
  Told();
  for (const auto& kind : kinds) {
    kind.shown += [] { throw std::runtime_error("broken"); };
    kind.shown += [&] { told += " shown "; };
    kind.closed += [&] { told += kind.onScreen() ? " closing " : " too late "; };
    // The manager refuses until RefreshAdTypesStatus() gives it the stored mask back, and the
    // refused attempt adds nothing to the expected text.
    manager.enabled.clear();
    EXPECT_FALSE(kind.show());
    RefreshAdTypesStatus();
    EXPECT_TRUE(kind.show());
    // A view that comes and goes under the ad is told to hide, and its removal must not bring b
    // forward.
    AddView(&c);
    RemoveView(&c);
    kind.close();
    // The closing handler runs while onScreen() is still true, and b returns after it. The shown
    // handler that throws first does not keep the second from running.
    EXPECT_EQ(Told(), "b-a- shown c-b-a-b-a- closing b+a-");
    EXPECT_FALSE(kind.onScreen());
  }
  EXPECT_EQ(game.journal.Count("error", "AdsInterop runtime_error"), 2);
}

TEST_F(AdsBridge, TheMaskReportsWhatTheManagerChangedAndOutlivesTheLaunch) {
  AdsInterop::OnAdsEnabled() += [&](AdType type, bool on) { told += Utils::NameOf(type) + (on ? "+" : "-"); };
  AdsInterop::EnableAdTypes(AdTypeFlags::Everything);
  EXPECT_EQ(Told(), "Small+Interstitial+Rewarded+");
  AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded);
  EXPECT_EQ(Told(), "Small-Interstitial-");
  AdsInterop::SetMutedAdSounds(true);
  EXPECT_TRUE(manager.muted);

  // The mask survives the relaunch, the mute setting and the manager do not. The calls below log
  // one error between them.
  game.Relaunch();
  EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Rewarded);
  EXPECT_FALSE(AdsInterop::IsMutedAdSounds());
  EXPECT_FALSE(AdsInterop::ShowRewarded());
  AdsInterop::RefreshAdTypesStatus();
  EXPECT_THAT(game.journal.Errors(), ElementsAre("Manager is null"));
}

TEST_F(AdsBridge, BannerEventsFollowOnlyAcceptedRequests) {
  AdsInterop::OnShowBannerAd() += [&](bool) { told += "show "; };
  AdsInterop::OnHideBannerAd() += [&] { told += "hide "; };
  for (const bool enabled : {false, true}) {
    manager.SetEnabled(AdType::Small, enabled);
    EXPECT_EQ(AdsInterop::ShowBannerAd(), enabled);
    AdsInterop::HideBannerAd();
  }
  EXPECT_EQ(Told(), "show hide ");
}

TEST_F(Overlays, ABuiltToggleReportsTapsButNotItsInitialState) {
  const CanvasConstructor window("Window",
                                 CanvasConstructor::CreateCanvas("Canvas", ui::Canvas::Mode::Overlay).GetNode());
  const ui::Toggle& toggle = CanvasConstructor::AddToggle(
      *window.baseObject, "Sound", true,
      [&](CanvasConstructor::ChangeToggle& look, bool on) { told += look.label->text + (on ? "+" : "-"); });
  const ui::Box& flag = ui::BoxOf(*toggle.GetNode().Find("Flag"));
  // The flag fills the left half while on and the right half while off. The callback hears just
  // the tap: a call for the initial state would have put Sound+ in front.
  EXPECT_EQ(flag.Anchors(), (Rect{{0, 0}, {0.5f, 1}}));
  game.Tap(Display::Size() / 2);
  EXPECT_EQ(Told(), "Sound-");
  EXPECT_EQ(flag.Anchors(), (Rect{{0.5f, 0}, {1, 1}}));
}

}  // namespace
}  // namespace Daxo
