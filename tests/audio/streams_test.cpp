/*
 * Plays clips and clip sequences, moves time on with Wait or SecondsUntilEnd, and checks when each
 * sound starts and ends, how loud it is heard and whether its completion callback runs. The
 * results are read from the journal, the sources and the completions counter of the fixture.
 * Expected times rest on the clip lengths: "a" lasts 1 second, "b" 0.5 and "tune" 10.
 */
#include <fmt/core.h>

#include "audio/audio_test.h"
#include "platform/scene/clock.h"

using testing::ElementsAre;
using testing::HasSubstr;
using AudioStreams = AudioTest;

TEST_F(AudioStreams, SequencesKeepTheirGaps) {
  struct Case {
    std::vector<std::string> names;
    float interval;
    std::vector<double> starts;
    double end;
  };
  // In the first case a fills 0 to 1, the gap ends at 1.5, b ends at 2 and the closing gap puts
  // the end at 3. In the second the unknown clip and "||0,9" add no time, so b starts at 0.3 +
  // 0.2. In the third the interval of 0.5 goes before each clip, the first included.
  const Case cases[] = {
      {{"a", "||0.5", "b", "||1"}, 0, {0, 1.5}, 3},
      {{"nothing", "||0.3", "||0,9", "||0.2", "b"}, 0, {0.5}, 1},
      {{"a", "b"}, 0.5f, {0.5, 2}, 2.5},
  };
  for (const auto& [names, interval, starts, end] : cases) {
    SCOPED_TRACE(testing::PrintToString(names));
    const double begin = Clock::ExactRealNow();
    EXPECT_NEAR(SecondsUntilEnd(Audio::PlaySound(names, FX, interval).OnComplete(complete)), end, 0.1);
    std::vector<double> heard;
    for (const auto& entry : journal.Take()) {
      if (entry.kind == "sound") heard.push_back(entry.time - begin);
    }
    EXPECT_THAT(heard, testing::Pointwise(testing::DoubleNear(0.1), starts));
  }
  EXPECT_EQ(completions, 3);
}

TEST_F(AudioStreams, ALoopingSequenceEndsAfterThePassesItIsGiven) {
  const PlayingSound sound = Audio::Play({"a", "b"}).Loop(true).Start();
  EXPECT_NEAR(sound.TimeLeft(), 1.6, 0.05);
  Wait(3.5);
  // The third pass began at 3.2 and is under way. It counts as one of the two given here, so four
  // passes are heard in all.
  sound.Loops(2);
  SecondsUntilEnd(sound);
  EXPECT_THAT(Heard(), ElementsAre("a", "b", "a", "b", "a", "b", "a", "b"));
}

TEST_F(AudioStreams, APausedSoundNeitherMovesOnNorCompletes) {
  const PlayingSound atItsStart = Audio::PlaySound("b").OnComplete(complete);
  atItsStart.Pause(true);
  const PlayingSound inAGap = Audio::PlaySound({"||1", "a"}).OnComplete(complete);
  Wait(0.5);
  inAGap.Pause(true);
  Wait(5);
  EXPECT_THAT(Heard(), ElementsAre("b"));
  EXPECT_EQ(completions, 0);

  atItsStart.Pause(false);
  inAGap.Pause(false);
  // Half of the one-second gap had passed before the pause, which leaves 0.5 plus the 1 second of
  // a.
  EXPECT_NEAR(SecondsUntilEnd(inAGap), 1.5, 0.05);
  EXPECT_EQ(completions, 2);
}

TEST_F(AudioStreams, TimeLeftAllowsForThePitch) {
  const PlayingSound sound = Audio::Play("tune").Pitch(2).Start();
  Wait(3);
  // Three seconds at pitch 2 use up 6 of the clip's 10, and the remaining 4 take 2.
  EXPECT_NEAR(sound.TimeLeft(), 2, 0.01);
  EXPECT_NEAR(SecondsUntilEnd(sound), 2, 0.05);
}

TEST_F(AudioStreams, AStopCallbackMayReuseTheStreamWithoutMixingCompletions) {
  bool secondCompleted = false;
  const PlayingSound first = Audio::PlaySound("b").OnComplete(complete).OnStop(
      [&] { Audio::PlaySound("a").OnComplete([&] { secondCompleted = true; }); });
  // The stop callback has put a new sound on the same source, so the handle of the first sound
  // must count as ended while that source plays on.
  SecondsUntilEnd(first);
  EXPECT_EQ(Sources("FX").size(), 1u);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(secondCompleted);
  Wait(1.1);
  EXPECT_TRUE(secondCompleted);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioStreams, ASingleClipLoopsOnRequestButTakesNoRepetitions) {
  const PlayingSound sound = Audio::PlaySound("a").OnComplete(complete).Loop(true);
  Wait(2.5);
  sound.Loops(3);
  EXPECT_THAT(journal.Errors(), ElementsAre(HasSubstr("[FX] [a] Set repetitions not supported")));
  // The refused call still ends the looping: the pass begun at 2 is played out to 3.
  EXPECT_NEAR(SecondsUntilEnd(sound), 0.5, 0.05);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioStreams, AFadeEndsInAStopAndSparesLaterSounds) {
  const PlayingSound looping = Audio::PlaySound("b", FX, 1, true).OnComplete(complete);
  const PlayingSound cutShort = Audio::PlaySound("a");
  const PlayingSound stopped = Audio::PlaySound("tune");
  Audio::PlaySound("b").Stop();
  Audio::GetGroup(FX).StopSounds(2);
  stopped.Stop();
  const PlayingSound later[] = {Audio::PlaySound("tune"), Audio::PlaySound("tune")};

  Wait(0.5);
  // Heard volume starts at 0.8, and a quarter of the 2-second fade brings it to 0.6. The clip a
  // has only 1 second to play, so its fade is shortened to that and is halfway, at 0.4.
  EXPECT_NEAR(Sources("FX")[0]->HeardVolume(), 0.6, 0.02);
  EXPECT_NEAR(Sources("FX")[1]->HeardVolume(), 0.4, 0.02);
  EXPECT_NEAR(SecondsUntilEnd(cutShort), 0.5, 0.05);
  EXPECT_NEAR(SecondsUntilEnd(looping), 1, 0.05);
  EXPECT_EQ(completions, 0);
  for (const int i : {0, 1}) {
    EXPECT_TRUE(later[i].IsPlaying());
    // These places held the two sounds stopped above, one of them in mid-fade, and the fade must
    // not carry over to a new sound.
    EXPECT_FLOAT_EQ(Sources("FX").at(2 + i)->HeardVolume(), 0.8f);
  }
}

TEST_F(AudioStreams, AMissingClipTakesNoSource) {
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Audio::PlaySound(ClipRef()).IsPlaying());
  Audio::PlaySound("a");
  EXPECT_EQ(Sources("FX").size(), 1u);
}

TEST_F(AudioStreams, ACallersSourceFollowsTheGroupOnlyWhileItPlaysAndMayBeDestroyed) {
  auto& source = Stage::ActiveScene().Child("Pump").Add<SoundSource>();
  EXPECT_FLOAT_EQ(Audio::PlaySound("a", &source, VOICE, 1, false, 2, complete), 0.5f);
  Audio::SetStreamsVolume(VOICE, 0.5f);
  Wait(0.6);
  Audio::SetStreamsVolume(VOICE, 0.2f);
  // At pitch 2 the sound ended after 0.5 seconds, so the later group volume of 0.2 no longer
  // reaches the source.
  EXPECT_EQ(source.Volume(), 0.5f);
  EXPECT_EQ(completions, 1);

  Audio::PlaySound({"a", "b"}, &source, VOICE, 0.0f, 1.0f, true);
  Audio::PlaySound("tune", &source, FX, 1, true);
  source.GetNode().Destroy();
  Wait(1);
  EXPECT_THAT(Audio::GetGroup(VOICE).GetAllPlaying(), testing::SizeIs(0));
  Audio::MuteAllStreams(true);
  Audio::Release();
  EXPECT_THAT(journal.Errors(), testing::IsEmpty());
}

TEST_F(AudioStreams, TheJournalHearsASoundEndAsItEndsIsStoppedOrHasFadedOut) {
  const double begin = Clock::ExactRealNow();
  Audio::PlaySound("b");
  const PlayingSound stopped = Audio::PlaySound("tune");
  Audio::PlaySound("a");
  Wait(0.25);
  Audio::GetGroup(FX).StopSound("a", 0.5f);
  Wait(0.75);
  stopped.Stop();
  Audio::PlaySound("b");
  Step();

  std::vector<std::string> heard;
  for (const auto& [time, kind, text] : journal.Take()) {
    if (kind.starts_with("sound")) heard.push_back(fmt::format("{:.2f} {} {}", time - begin, kind, text));
  }
  EXPECT_THAT(heard, ElementsAre("0.00 sound b", "0.00 sound tune", "0.00 sound a", "0.50 sound-end b",
                                 "0.75 sound-end a", "1.00 sound-end tune", "1.00 sound b"));
}
