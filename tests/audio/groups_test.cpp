/*
 * Tests the sound groups: their volumes and mutes, the pooled sources, and what a transition, a
 * hold, the pause or the time scale does to running and new sounds. Most tests keep the handles
 * that Play calls return and compare them with the sources and the journal after time has moved
 * on. A heard volume is the product of the group's mix, the group volume, the main volume and the
 * sound's own volume, and many expected numbers follow from that.
 */
#include "audio/audio_test.h"
#include "framework/basement/ads/ads_interop.h"
#include "framework/core/pause/pause_manager.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

using testing::ElementsAre;
using testing::HasSubstr;
using AudioGroups = AudioTest;

TEST_F(AudioGroups, VolumesAndMutesApplyAtOnceAndSurviveARelaunch) {
  Audio::PlayMusic("tune", 0.5f);
  auto& music = Audio::GetGroup(MUSIC);
  std::pair<float, float> announced;
  music.OnGroupVolumeChanged += [&](float volume) { announced = {volume, music.Volume()}; };
  // A throwing listener is logged under the name of its group and must not keep the new volume
  // from the sources.
  music.OnGroupVolumeChanged += [](float) { throw std::runtime_error("broken"); };
  Audio::SetMusicVolume(0.5f, true);
  // The listener is given 0.15, the music mix of 0.3 times the new 0.5, while Volume() still
  // returns the old 1. The tune itself plays at half volume, so 0.075 is heard.
  EXPECT_EQ(announced, std::pair(0.15f, 1.0f));
  EXPECT_FLOAT_EQ(Sources("MUSIC").at(0)->HeardVolume(), 0.075f);
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("Audio group MUSIC")));

  Audio::MuteStreams(FX, true, true);
  // Not saved, unlike the calls around it. After the reboot voices are therefore heard at the main
  // volume of 0.5, not at 0.05.
  Audio::SetStreamsVolume(VOICE, 0.1f);
  Audio::SetVolume(0.5f, true);
  Reboot();
  for (const auto group : {FX, VOICE, MUSIC}) Audio::PlaySound("a", group);
  EXPECT_EQ(Sources("FX").at(0)->HeardVolume(), 0);
  EXPECT_FLOAT_EQ(Sources("VOICE").at(0)->HeardVolume(), 0.5f);
  // Here the second half comes from the stored main volume: 0.3 * 0.5 * 0.5.
  EXPECT_FLOAT_EQ(Sources("MUSIC").at(0)->HeardVolume(), 0.075f);
  EXPECT_EQ(Prefs::GetFloat("daxogroupvolumeMUSIC"), 0.5f);
  EXPECT_EQ(Prefs::GetInt("daxogroupmutedFX"), 1);
}

TEST_F(AudioGroups, AdsLearnOfTheMuteOnlyAtTheStart) {
  Audio::Mute(true, true);
  // The mute reaches the ads during the next boot, not when it is set.
  EXPECT_FALSE(Daxo::AdsInterop::IsMutedAdSounds());
  Reboot();
  EXPECT_TRUE(Audio::IsMuted());
  EXPECT_TRUE(Daxo::AdsInterop::IsMutedAdSounds());
}

TEST_F(AudioGroups, SourcesAreReusedAndOldHandlesLeaveTheNewSoundAlone) {
  const PlayingSound first = Audio::PlaySound("b");
  Audio::PlaySound("a");
  // By now "b" has ended and "a" has not, so the next sound takes over the first source and no
  // third one is made.
  Wait(0.6);
  const PlayingSound third = Audio::PlaySound("tune");
  EXPECT_EQ(Sources("FX").size(), 2u);
  EXPECT_EQ(Sources("FX")[0]->Clip()->Name(), "tune");

  // This handle's source now plays "tune". A stale handle must neither silence nor stop the sound
  // that followed.
  first.Volume(0).Stop();
  EXPECT_TRUE(first == PlayingSound::Empty && first != third);
  // As a number a handle gives the length of its clip in seconds, and an ended one gives 0.1.
  EXPECT_FLOAT_EQ(first, 0.1f);
  EXPECT_FLOAT_EQ(third, 10);
  EXPECT_FLOAT_EQ(Sources("FX")[0]->HeardVolume(), 0.8f);
  // The conversion to a number would otherwise let a handle pass as a bool, where an ended sound
  // would count as true.
  static_assert(!std::is_constructible_v<bool, PlayingSound>);
}

TEST_F(AudioGroups, MusicIsJoinedOrReplacedWhileVoicesOverlap) {
  const PlayingSound music = Audio::PlayMusic("tune");
  // Music loops, so the 10-second tune is now 2 seconds into its second round.
  Wait(12);
  // The same name in other letter case joins the running music instead of restarting it. The false
  // ends the looping, which leaves 8 of the 10 seconds.
  EXPECT_TRUE(Audio::PlayMusic("TUNE", 0.5f, false).Equals(music));
  EXPECT_FLOAT_EQ(Sources("MUSIC").at(0)->HeardVolume(), 0.15f);
  EXPECT_NEAR(SecondsUntilEnd(music), 8, 0.05);

  const PlayingSound replaced = Audio::PlayMusic("a");
  Audio::PlayMusic("b");
  EXPECT_FALSE(replaced.IsPlaying());
  Audio::PlayVoice("a");
  Audio::PlayVoice("b");
  Audio::PlaySound({"a", "b"}, VOICE, 1.0f);
  EXPECT_EQ(Audio::GetGroup(VOICE).GetAllPlaying().size(), 3u);
  // Counts the single "b" and the queue that contains it; the lone "a" plays on.
  EXPECT_EQ(Audio::StopSound("B", VOICE), 2);
  EXPECT_TRUE(Audio::IsSoundPlaying("a", VOICE));
}

TEST_F(AudioGroups, ATransitionStopsAllButMusicAndRefusesSoundsWhileItCovers) {
  const PlayingSound music = Audio::PlayMusic("tune");
  const PlayingSound effect = Audio::PlaySound("tune").OnComplete(complete);
  Loader::SwitchToScene("MainMenu");
  ASSERT_TRUE(WaitUntil([] { return !Audio::IsValidPlay(); }));
  EXPECT_FALSE(effect.IsPlaying());
  // A refused request still returns a handle that can be used, but its completion never runs.
  const PlayingSound refused = Audio::Play("a").OnComplete(complete).Start();
  EXPECT_FALSE(refused.IsPlaying());

  bool waited = false;
  const auto wait = [](PlayingSound sound, bool* done) -> Routine {
    co_await sound.Await();
    *done = true;
  };
  Stage::Persistent().Add<Component>().Run(wait(refused, &waited));
  // The wait for a refused sound does not return at once. When it ends, sounds are accepted again.
  EXPECT_FALSE(waited);
  ASSERT_TRUE(WaitUntil([&] { return waited; }));
  EXPECT_TRUE(Audio::PlaySound("b").IsPlaying());
  Wait(3);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(AudioGroups, TheNewScreenOfASimulatedSwitchMaySpeakAtOnce) {
  const PlayingSound old = Audio::PlayVoice("tune");
  PlayingSound greeting;
  // The callback runs as part of the switch: the old voice is stopped, but a voice requested here
  // belongs to the new screen and must survive.
  Loader::SimulateTransition([&] { greeting = Audio::PlayVoice("a"); }, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return greeting.IsPlaying(); }));
  EXPECT_FALSE(old.IsPlaying());
}

TEST_F(AudioGroups, HeldSoundsLetOnlyMusicStartAndHoldASentenceBeforeItsNextClip) {
  const PlayingSound sentence = Audio::PlaySound({"a", "b"}, VOICE);
  const PlayingSound effect = Audio::PlaySound("tune");
  Step();
  journal.Take();
  Audio::HoldSounds(true);
  EXPECT_FALSE(Audio::PlaySound("b").IsPlaying());
  EXPECT_FALSE(Audio::PlayVoice("b").IsPlaying());
  EXPECT_TRUE(Audio::PlayMusic("tune").IsPlaying());
  // Long enough for "a", which lasts 1 second, to end. The sentence still counts as playing while
  // its "b" is held back, and the effect that was already running is not touched.
  Wait(2);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_TRUE(sentence.IsPlaying());
  EXPECT_THAT(Heard(), ElementsAre("tune"));

  Audio::HoldSounds(false);
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("tune", "b"));
  EXPECT_TRUE(Audio::PlaySound("a").IsPlaying());
}

TEST_F(AudioGroups, TheGlobalPauseHoldsClipsAndGapsUnlessTheyIgnoreIt) {
  const PlayingSound clip = Audio::PlaySound("a");
  // "||1" is a gap of 1 second.
  const PlayingSound gap = Audio::PlaySound({"||1", "b"});
  const PlayingSound ignoring = Audio::Play({"||1", "b"}).IgnorePause(true).Start();
  Daxo::PauseManager::SetPause(true);
  EXPECT_NEAR(SecondsUntilEnd(ignoring), 1.5, 0.05);
  Daxo::PauseManager::SetPause(false);
  EXPECT_NEAR(SecondsUntilEnd(clip), 1, 0.05);
  // The clip took 1 second of the time since the pause ended, which used up the gap and leaves the
  // 0.5 seconds of "b".
  EXPECT_NEAR(SecondsUntilEnd(gap), 0.5, 0.05);
}

TEST_F(AudioGroups, PitchFollowsTheTimeScaleOnlyWhereAsked) {
  Audio::GetGroup(FX).SetHandleTimeScale(true);
  const PlayingSound following = Audio::PlaySound("a");
  const PlayingSound plain = Audio::PlayVoice("a");
  Clock::SetScale(4);
  EXPECT_NEAR(SecondsUntilEnd(following), 0.25, 0.05);
  // The sped-up clip ended after 0.25 seconds, so the plain one has 0.75 left.
  EXPECT_NEAR(SecondsUntilEnd(plain), 0.75, 0.05);
}

TEST_F(AudioGroups, BadRequestsAreLoggedAndThoseWithoutClipsStillComplete) {
  // An unknown group is the one bad request here that never completes, hence 3 completions for
  // four errors.
  EXPECT_FALSE(Audio::Play("a").Group(7).OnComplete(complete).Start().IsPlaying());
  Audio::Play("nothing").OnComplete(complete).Start();
  Audio::Play({"||1", "||2"}).OnComplete(complete).Start();
  // The completion can still be attached after the start, because it runs no earlier than the next
  // frame.
  Audio::Play(std::vector<std::string>()).Start().OnComplete(complete);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 3);
  EXPECT_THAT(journal.Errors(),
              ElementsAre(HasSubstr("Audio Groups are not initialized!"), HasSubstr("nothing"),
                          HasSubstr("No sound was found for a queue!"), HasSubstr("names can not be empty!")));

  auto request = Audio::Play("a");
  request.Start();
  // Once started, a sound keeps its group but still accepts a volume: the FX mix of 0.8 times 0.5
  // gives 0.4.
  request.Group(MUSIC).Volume(0.5f);
  EXPECT_THAT(journal.Texts("warning"), ElementsAre("Audio: Can't be changed Group after start"));
  EXPECT_FLOAT_EQ(Sources("FX").at(0)->HeardVolume(), 0.4f);
}
