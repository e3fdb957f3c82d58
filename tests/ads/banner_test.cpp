/*
 * Checks which small banner is on screen, where it stands and when it gives way, with two scripted
 * networks of which A ranks above B. Most tests start from BeginShowing, then push ad events, rule
 * changes or scene changes and compare the calls that reached the networks. Taking those calls
 * also empties the record, so an expectation covers what happened since the last one. Order and
 * timing are therefore part of what is tested.
 */
#include "ads/banner/banner_listener.h"
#include "ads/banner/editor_banner_utils.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "ads/mediation_test.h"
#include "ads/rules/ads_settings.h"

namespace {

using namespace Daxo::ADS;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts as an open dialog from its construction to the end of its scope, so a block in a test
// decides how long the banner is covered.
struct Dialog final : Daxo::IOrderedView {
  Dialog() { Daxo::OrderedViewsManager::AddView(this); }
  void OnVisibilityChanged(bool) override {}
};

class Banner : public MediationTest {
 protected:
  // B is on screen, and A still loading.
  void BeginShowing() {
    Begin(both);
    AdsManager::SetSmallBannerLifecycle(std::make_unique<Core::SmallBannerAdLifecycle>());
    Wait(4);
    AdsManager::ShowSmallBanner();
    Load("B");
    Wait(1);
    // Taking the shows also clears the requests made so far, so the tests begin with an empty
    // record.
    ASSERT_THAT(net.Take("show"), ElementsAre("show B"));
  }

  // The fade reports its end a frame after it has cleared.
  void Visit(const std::string& scene) {
    GoTo(scene);
    Step(2);
  }

  const Json both = Rules("Banner", {Entry("A"), Entry("B")});
};

TEST_F(Banner, ABetterOneTakesOverAfterFiveSecondsAndGivesWayWhenItFails) {
  BeginShowing();
  Load("A");
  // B still stands 3.5 seconds after A has loaded; 3.5 + 1.5 = 5 seconds is when A may take over.
  Wait(3.5);
  EXPECT_THAT(net.Take(), IsEmpty());
  Wait(1.5);
  EXPECT_THAT(net.Take(), ElementsAre("hide B", "show A"));
  // B was hidden but not disposed, so it returns without a new request.
  Fail("A");
  EXPECT_THAT(net.Take(), ElementsAre("hide A", "show B"));
}

TEST_F(Banner, OneThatThrowsOnShowingIsReplacedByTheNext) {
  BeginShowing();
  // The throw comes after B has been hidden, so B has to be shown a second time once A is
  // disposed.
  net.on["show A"] = net.Throw;
  Load("A");
  Wait(5);
  EXPECT_THAT(net.Take(), ElementsAre("hide B", "show A", "dispose A", "show B"));
}

TEST_F(Banner, IsLoadedAgainForANewPlaceOnly) {
  BeginShowing();
  // This is the place the banner already has, so nothing may reach the networks.
  AdsManager::RefreshSmallBanner(AdPosition::Bottom_Centered, {});
  EXPECT_THAT(net.Take(), IsEmpty());
  // A real move discards what was loaded: B goes, and both networks are asked afresh.
  AdsManager::RefreshSmallBanner(AdPosition::Top_Left, {});
  EXPECT_THAT(net.Take(), ElementsAre("hide B", "request A", "request B"));
  Load("A");
  EXPECT_THAT(net.Take(), ElementsAre("show A"));
  // Both refreshes passed an empty size, which reads back as the standard banner.
  EXPECT_EQ(AdsManager::GetAdSize(), AdSize::Standard_banner_320x50());
}

TEST_F(Banner, StaysUnderADialogAlsoWhenTheRulesChange) {
  BeginShowing();
  {
    const Dialog dialog;
    ChangeRules(both);
    Load("A");
    // Six seconds are more than the five A needs to take over, so the dialog alone holds it back.
    // It appears as soon as the block ends, without another frame.
    Wait(6);
    EXPECT_THAT(net.Take(), ElementsAre("hide B"));
  }
  EXPECT_THAT(net.Take(), ElementsAre("show A"));
}

TEST_F(Banner, NewRulesLeaveItOnScreenUnlessTheyDropIt) {
  BeginShowing();
  // The same entries in reverse: B now ranks first, so a loaded A does not replace it even after
  // six seconds.
  ChangeRules(Rules("Banner", {Entry("B"), Entry("A")}));
  Load("A");
  Wait(6);
  EXPECT_THAT(net.Take(), IsEmpty());
  ChangeRules(Rules("Banner", {Entry("A")}));
  EXPECT_THAT(net.Take(), ElementsAre("hide B", "dispose B", "show A"));
  ChangeRules(Rules("Banner", {}));
  // A late load from a unit that the empty rules have dropped must not bring it back.
  Load("A");
  Wait(6);
  EXPECT_THAT(net.Take(), ElementsAre("hide A", "dispose A"));
}

TEST_F(Banner, ComesBackAfterAdsWereSwitchedOffAndOn) {
  BeginShowing();
  AdsManager::SetAdsEnabled(false);
  // Loading after the switch-off must not lead to a show either; both units are disposed.
  Load("A");
  EXPECT_THAT(net.Take(), ElementsAre("hide B", "dispose A", "dispose B"));
  AdsManager::SetAdsEnabled(true);
  Step(2);
  // The old units are gone, so B has to load again before it can show.
  Load("B");
  EXPECT_THAT(net.Take("show"), ElementsAre("show B"));
}

TEST_F(Banner, AnOverrideHoldsForTheFirstRefreshThatCanAct) {
  BeginShowing();
  AdsManager::SetAdsEnabled(false);
  AdsManager::smallBannerLifecycle()->OverrideSettings(true, AdPosition::Top_Right);
  // A and B are scenes here, not networks. With ads off this refresh cannot act, so the override
  // is kept for the visit to B.
  Visit("A");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  AdsManager::SetAdsEnabled(true);
  Visit("B");
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Top_Right);

  // The hiding override is used up by the first visit, and the second falls back to the default
  // place.
  AdsManager::smallBannerLifecycle()->OverrideSettings(false);
  Visit("A");
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  Visit("B");
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Centered);
}

TEST_F(Banner, WithoutALifecycleNothingActsOnItAndWhatWouldActSaysSo) {
  BeginShowing();
  // Place and size are moved away from their defaults first, so that the defaults read below show
  // that the old values went with the lifecycle.
  AdsManager::RefreshSmallBanner(AdPosition::Top_Left, AdSize::IAB_leaderboard_728x90());
  net.Take();
  AdsSettings::SetNativeDebug(true);
  AdsManager::SetSmallBannerLifecycle(nullptr);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), AdPosition::Bottom_Centered);
  EXPECT_EQ(AdsManager::GetAdSize(), AdSize::Standard_banner_320x50());
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Vec2{});

  AdsManager::HideSmallBanner();
  AdsManager::ShowSmallBanner(AdPosition::Top_Right);
  EXPECT_TRUE(AdsManager::Show(AdType::Small));
  AdsManager::RefreshSmallBanner(AdPosition::Bottom_Left, {});
  AdsManager::RefreshSmallBannerForCurrentScene();
  Visit("A");
  EXPECT_THAT(net.Take(), IsEmpty());
  // Four reads, five direct calls and a scene change ran without a lifecycle, yet exactly five
  // messages are expected.
  EXPECT_EQ(journal.Count("debug", "DaxoAds Small Banner Lifecycle not found"), 5);
}

TEST_F(Banner, IsLoadedAgainWhenTheScreenTurns) {
  Begin(Rules("Banner", {Entry("Dummy")}));
  Wait(1);
  EXPECT_TRUE(AdsManager::IsAdReady(AdType::Small));
  // Turns the 1280 by 720 screen upright. A frame later the ready ad counts as failed, and its
  // rest and reload must both fit into the 4.5 seconds below.
  Resize(720, 1280);
  Step();
  EXPECT_EQ(AdsManager::GetAdStatus(AdType::Small)[0]->GetError(), "Orientation changed");
  Wait(4.5);
  EXPECT_TRUE(AdsManager::IsAdReady(AdType::Small));
}

TEST_F(Banner, ItsColliderCoversItWithAMargin) {
  BeginShowing();
  Stage::ActiveScene().Child("Camera").Add<Camera>();
  Node& node = Stage::ActiveScene().Child("Guard");
  const Collider& collider = node.Add<Collider>(Outline{});
  node.Add<Core::BannerPannelCollider>();
  AdsManager::RefreshSmallBanner(AdPosition::Bottom_Right, {});
  // A 320 by 50 banner in the right corner of a 1280 wide screen spans 960 to 1280 and 0 to 50,
  // with y counted upwards. A margin of 5 gives 955, -5 and 1285, 55.
  EXPECT_LT(Distance(Camera::Main()->WorldToScreen(collider.WorldBounds().min), Vec2{955, -5}), 0.1f);
  EXPECT_LT(Distance(Camera::Main()->WorldToScreen(collider.WorldBounds().max), Vec2{1285, 55}), 0.1f);
  AdsManager::HideSmallBanner();
  EXPECT_EQ(collider.WorldBounds().Size(), Vec2{});
}

TEST_F(Banner, ItsPixelsAreEstimatedFromTheNearestKnownScreen) {
  using namespace Core::EditorBannerUtils;
  constexpr AdSize kStandard = AdSize::Standard_banner_320x50();
  // Both sides grow by the same factor: 320 * 3.3 = 1056 and 50 * 3.3 = 165.
  EXPECT_LT(Distance(GetAdSizeForScreen(kStandard, 1080, 1920), Vec2{1056, 165}), 0.01f);
  EXPECT_FLOAT_EQ(GetAdSizeForScreen(kStandard, 1700, 1000).x, 1020);
  EXPECT_LT(Distance(GetAdSizeForCurrentScreen(AdSize::Smart_banner()), Vec2{1280, 88}), 0.01f);
  // Centred on 1280 by 720 this is (1280 - 280) / 2 = 500 and 720 - 20 = 700, so y is counted
  // downwards here.
  EXPECT_EQ(GetBannerTopLeftCorner(AdPosition::Bottom_Centered, {280, 20}), (Vec2{500, 700}));
}

}  // namespace
