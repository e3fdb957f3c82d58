/*
 * Checks how a Rig poses its bones, mixes and queues animations, reports their progress, picks
 * attachments and skins, and logs bad data. Expected places are worked out from the keys of the
 * fixture's arm, whose hand rests at (2, 1). Time moves either through the harness, which runs the
 * whole scene, or through the rig's own Advance. Handlers add to the list of reports that later
 * checks read.
 */
#include "colors_on_screen.h"
#include "platform/scene/clock.h"
#include "rig_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ' ' << arg.y;
  return FlatDistance(arg, Vec3(x, y)) < 0.01f;
}

using RigTest = RigFixture;

TEST_F(RigTest, FilePixelsRunDownAndClockwiseAndFlipMirrorsAboutTheNode) {
  node.SetLocalX(10);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(12, 1));
  rig.Play("Lower");
  harness.Wait(0.5);
  // Half of "Lower" is 45 degrees clockwise about the shoulder at (10, 1): x = 10 + 2 * 0.707 and
  // y = 1 - 2 * 0.707. The flip mirrors x about the node: 20 - 11.414 = 8.586.
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(11.414f, -0.414f));
  rig.flipX = true;
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(8.586f, -0.414f));
  harness.Wait(2);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(10, -1));
}

TEST_F(RigTest, KeysBlendSmoothlyOrStepAndTracksCombine) {
  rig.Play("Reach", {.track = 1});
  // A quarter of the way to the key at 0.5 s, the smooth blend gives 3 * 0.25² - 2 * 0.25³ = 0.156
  // of 100 pixels.
  rig.Advance(0.125f);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(2.156f, 1));
  // At 0.875 s the "step" key still holds its 100 pixels, although the next key is 300.
  rig.Advance(0.75f);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(3, 1));
  // Track 1 has now reached 300 pixels, so the hand is 5 units from the shoulder. Track 0 turns it
  // straight down, to y = 1 - 5.
  rig.Play("Lower").Advance(1);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(0, -4));
}

TEST_F(RigTest, ChangeOfAnimationFadesUnlessTheRigHasJustAppeared) {
  rig.crossFadeSeconds = 0.5f;
  rig.Play("Reach");
  harness.Wait(1);
  rig.Play("Idle");
  harness.Wait(0.25);
  // "Reach" held the hand at 5 and "Idle" leaves it at 2, so the middle of the fade is 3.5.
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(3.5f, 1));
  node.Hide().Show();
  rig.Play("Reach");
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(2, 1));
}

TEST_F(RigTest, MountCarriesItsChildrenWithTheBoneAlsoWhenFlipped) {
  const Node& tip = rig.Mount("hand").Child("Tip", {1, 0.5f});
  rig.flipX = true;
  rig.Play("Lower");
  harness.Wait(1);
  // Without the flip, the quarter turn clockwise takes the offset (1, 0.5) to (0.5, -1) from the
  // hand at (0, -1). Mirroring (0.5, -2) gives the expected point.
  EXPECT_THAT(tip.Position(), IsAt(-0.5f, -2));
}

TEST_F(RigTest, AHeldAngleStandsOverTheAnimationsAndTheirCrossFadeUntilReset) {
  rig.crossFadeSeconds = 0.5f;
  const Node& hand = rig.Mount("hand");
  rig.Play("Lower");
  harness.Wait(0.5);
  // A held angle counts anticlockwise, unlike the file's angles: the hand goes up to y = 1 + 2.
  rig.HoldBoneAngle("shoulder", 90);
  EXPECT_THAT(hand.Position(), IsAt(0, 3));
  // Half-way through the fade back from "Lower".
  rig.Play("Idle");
  harness.Wait(0.25);
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(0, 3));
  rig.Reset();
  EXPECT_THAT(hand.Position(), IsAt(2, 1));
}

TEST_F(RigTest, LoopReportsItsEventsAndCompletionEachTimeRound) {
  rig.Loop("Lower");
  harness.Wait(2.25);
  EXPECT_THAT(reports,
              ElementsAre("go", "half", "down", "completed Lower", "go", "half", "down", "completed Lower", "go"));
}

TEST_F(RigTest, EndIsReportedWithItsTagOnlyWhenAnAnimationLeavesTheTrack) {
  // The delay counts from the end of "Reach", so "Idle" takes over at 1 + 0.5 s. Until then
  // "Reach" is completed but keeps the track, and no end is reported.
  rig.Play("Reach", {.tag = "#oil"}).Queue("Idle", {}, 0.5f);
  harness.Wait(1.25);
  EXPECT_THAT(TakeReports(), ElementsAre("completed Reach#oil"));
  harness.Wait(0.25);
  EXPECT_THAT(TakeReports(), ElementsAre("ended Reach#oil"));
  harness.Wait(5);
  EXPECT_THAT(TakeReports(), ElementsAre("completed Idle"));
  rig.Stop();
  EXPECT_THAT(TakeReports(), ElementsAre("ended Idle"));
}

TEST_F(RigTest, QueueWaitsForItsDelayOrTheLoopsEndAndPlayDropsIt) {
  rig.Queue("Idle", {.loop = true}, 0.5f);
  harness.Wait(0.4);
  EXPECT_EQ(rig.Animation(), "");
  harness.Wait(1.6);
  // The loop began at 0.5 s and is 1.5 rounds in. "Reach" must wait for the round to close at 2.5
  // s, which falls between the next two checks.
  rig.Queue("Reach").Queue("Swap");
  harness.Wait(0.4);
  EXPECT_EQ(rig.Animation(), "Idle");
  harness.Wait(0.2);
  EXPECT_EQ(rig.Animation(), "Reach");
  rig.Play("Lower");
  harness.Wait(3);
  EXPECT_EQ(rig.Animation(), "Lower");
}

TEST_F(RigTest, HandlersMayStartTheNextAnimationOrResetTheRig) {
  rig.Completed += [&](const RigPlay&) { rig.Play("Lower"); };
  rig.EventReached += [&](const RigPlay&, const std::string& event) {
    // The reset comes from inside the report of the last event, so neither a completion nor an end
    // of "Lower" may follow. A completion would start "Lower" again through the other handler.
    if (event == "down") rig.Reset();
  };
  rig.Play("Idle");
  harness.Wait(5);
  EXPECT_THAT(reports, ElementsAre("completed Idle", "ended Idle", "go", "half", "down"));
  EXPECT_THAT(rig.BonePosition("hand"), IsAt(2, 1));
}

TEST_F(RigTest, StandsStillWhileHiddenOrGameTimeStands) {
  rig.Play("Idle").timeScale = 2;
  node.Hide();
  harness.Wait(1);
  node.Show();
  Clock::SetScale(0);
  harness.Wait(1);
  EXPECT_THAT(reports, IsEmpty());
  rig.realTime = true;
  // At double speed the 1 s animation needs 0.5 s, and none of it may have passed while hidden or
  // with the clock at 0.
  harness.Wait(0.5);
  EXPECT_THAT(reports, ElementsAre("completed Idle"));
}

TEST_F(RigTest, KeyedAttachmentsCoverTheSlotsOwnOnlyWhileTheyPlay) {
  rig.Play("Swap").Advance(0.3f);
  EXPECT_EQ(rig.Attachment("Held"), "big");
  // "big" is two units wide and shifted by half a unit from the hand at x = 2, so it spans 2.5 - 1
  // to 2.5 + 1.
  EXPECT_EQ(rig.LocalBounds(), (Rect{{1.5f, 0.5f}, {3.5f, 1.5f}}));
  rig.Advance(0.3f);
  EXPECT_EQ(rig.Attachment("Held"), "");
  rig.SetAttachment("Held", "big").Play("Idle");
  EXPECT_EQ(rig.Attachment("Held"), "big");
}

TEST_F(RigTest, DrawsTheSkinOrElseTheDefaultWithAllTintsMultiplied) {
  EXPECT_THAT(ColorAt({2, 1}), IsRgb(1, 1, 1));
  rig.SetSkin("Yellow").SetSlotTint("Held", {0, 1, 1});
  EXPECT_THAT(ColorAt({2, 1}), IsRgb(0, 1, 0));
  // "Yellow" has no "big", so the default skin supplies it in white. The slot's tint (0, 1, 1) at
  // alpha 0.5 over black gives (0, 0.5, 0.5).
  rig.SetAttachment("Held", "big").Play("Dim");
  EXPECT_THAT(ColorAt({3.2f, 1}), IsRgb(0, 0.5f, 0.5f));
  rig.SetAttachment("Held", "");
  EXPECT_THAT(ColorAt({2, 1}), IsRgb(0, 0, 0));
  EXPECT_THAT(harness.journal.Errors(), IsEmpty());
}

TEST_F(RigTest, UnknownNamesAreLoggedAndChangeNothing) {
  rig.Loop("Idle").Play("Dance").SetSkin("Blue").SetAttachment("Foot", "tile").SetAttachment("Held", "cup");
  EXPECT_THAT(harness.journal.Errors(),
              ElementsAre(HasSubstr("Dance"), HasSubstr("Blue"), HasSubstr("Foot"), HasSubstr("cup")));
  EXPECT_EQ(rig.Animation(), "Idle");
  EXPECT_EQ(rig.Skin(), "default");
  EXPECT_EQ(rig.Attachment("Held"), "tile");
}

TEST_F(RigTest, EveryBrokenReferenceIsNamedOnceALaunchAndTheRestStillPlays) {
  harness.SetResource("rigs/broken.json", R"({
    "bones": [{"name": "a", "parent": "noParent"}],
    "slots": [{"name": "S", "bone": "a", "attachment": "noStart", "tint": "#noTint"}, {"name": "T", "bone": "noBone"}],
    "skins": {"Red": {"S": {"x": "noPicture"}, "noSkinSlot": {}}},
    "animations": {"A": {"length": 1,
      "bones": {"noKeyedBone": {}, "a": {"noChannel": [], "x": [[0, 1, "noBlend"]], "y": []}},
      "slots": {"noKeyedSlot": {}, "S": {"attachment": [[0, "noSwap"]]}},
      "events": [[2, "tooLate"]]}}})");
  harness.SetResource("rigs/torn.json", "{\n\"bones\": [");
  for (const char* name : {"broken", "broken", "torn", "absent"}) node.Child("Rig").Add<Rig>(name);
  // Wearing the skin, playing the animation and taking a screenshot put the bad references to use,
  // which must not log them a second time.
  node.Children().front()->Get<Rig>()->SetSkin("Red").Loop("A");
  harness.Wait(1.5);
  ColorAt({});
  for (const char* fault : {"noParent", "noStart", "noTint", "noBone", "noPicture", "noSkinSlot", "noKeyedBone",
                            "noChannel", "noBlend", "noKeyedSlot", "noSwap", "tooLate", "torn: line 2", "absent"}) {
    EXPECT_EQ(harness.journal.Count("error", fault), 1) << fault;
  }
  EXPECT_EQ(RigData::Named("broken")->problems.size(), 12);
}

}  // namespace
