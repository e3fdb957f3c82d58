#include "game/shell/narrator.h"

#include "audio/audio_test.h"
#include "platform/scene/clock.h"

namespace {

using testing::ElementsAre;
using Narration = AudioTest;

constexpr double kFade = Narrator::kFadeSeconds;

// A line still speaking, here with a pause after it, fades as the next one starts; who waited for it goes on.
TEST_F(Narration, ANewerLineCutsTheOlderOneWhoseWaitStillEnds) {
  const PlayingSound older = Narrator::Say(Audio::Play("tune").Group(VOICE).Intervals({0, 0.5f}), complete);
  Wait(1);
  const PlayingSound newer = Narrator::Say("a", FX);
  EXPECT_THAT(Heard(), ElementsAre("tune", "a"));
  EXPECT_NEAR(SecondsUntilEnd(older), kFade, kFrameSeconds);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(SecondsUntilEnd(newer), 1 - kFade, 2 * kFrameSeconds);
}

// Said again while it speaks, a line goes on unfaded to its own end, and both waits end there.
TEST_F(Narration, ALineSaidAgainJoinsItself) {
  const PlayingSound first = Narrator::Say("a", VOICE, complete);
  Wait(0.5);
  EXPECT_EQ(Narrator::Say("a", VOICE, [this] { ++completions; }), first);
  EXPECT_NEAR(SecondsUntilEnd(first), 0.5, 2 * kFrameSeconds);
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(Heard(), ElementsAre("a"));
}

TEST_F(Narration, FallingSilentFadesTheLineAndThenGoesOn) {
  Narrator::FallSilent(complete);
  EXPECT_EQ(completions, 1);
  const PlayingSound line = Narrator::Say("tune");
  Wait(1);
  Narrator::FallSilent(complete);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(SecondsUntilEnd(line), kFade, kFrameSeconds);
  EXPECT_EQ(completions, 2);
  // Faded lines are not joined: said again, the line starts anew.
  EXPECT_TRUE(Narrator::Say("tune").IsPlaying());
  EXPECT_THAT(Heard(), ElementsAre("tune", "tune"));
}

}  // namespace
