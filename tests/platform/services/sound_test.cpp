/*
 * Checks the timing of sound sources, the reading of samples from a clip and what reaches the
 * audio device. Timing follows the harness's clock, which moves only when a test waits or steps,
 * so long waits cost little. The speaker tests poll in real time instead, as the audio library
 * works at its own pace, and set its environment variables before the output is created.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "platform/scene/clock.h"
#include "platform/sound/clip_channel.h"
#include "platform/sound/pcm_stream.h"
#include "platform/sound/sound_listener.h"
#include "platform/sound/sound_source.h"
#include "platform/sound/speaker_output.h"
#include "platform/storage/files.h"
#include "support/harness.h"
#include "support/scoped_variable.h"
#include "support/tone.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

SoundSource& AddSource(Harness& app, float seconds) {
  app.SetSound("Sounds/Beep", seconds);
  auto& source = Stage::ActiveScene().Child("Speaker").Add<SoundSource>();
  source.SetClip(SoundClip::Load("Sounds/Beep"));
  return source;
}

// Tries for about 30 seconds and then asks once more, so the condition is evaluated repeatedly and
// must bear that.
bool Eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 3000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

// Whether a recording of float samples holds a long stretch that peaks at this level.
bool HoldsLevel(const std::string& path, float level) {
  // A recording that cannot be read yet counts as empty and gives false, which lets callers poll
  // before the file exists.
  const std::string bytes = Files::TryRead(path).value_or("");
  int matches = 0;
  for (size_t at = 128; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
    float sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    // Matches are counted over the whole recording, and more than 2000 are needed, so a wave that
    // merely passes through the level is not enough.
    matches += std::abs(sample - level) < 0.01f;
  }
  return matches > 2000;
}

// The audio library reads its configuration once in a process, so each of these gets a process of its own.
void InOwnProcess(void (*test)()) {
  // In this style the child runs the test program anew instead of carrying on from a fork, so it
  // starts without the library loaded state of earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Failed expectations in the child do not reach the parent by themselves; they are passed on as
  // the exit code.
  EXPECT_EXIT((test(), _exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(SoundSource, MovesInRealTimeByItsPitchAndHoldsWhilePaused) {
  Harness app;
  SoundSource& source = AddSource(app, 2);
  Clock::SetScale(0);
  source.SetPitch(2);
  source.SetPosition(0.5f);
  source.Play();
  app.Wait(0.25);
  // Game time stands still, but the sound moves on: 0.25 seconds at double pitch add 0.5 to the
  // starting 0.5.
  EXPECT_NEAR(source.Position(), 1, 0.001);

  SoundListener::SetPaused(true);
  app.Wait(5);
  // The source now ignores the listener's pause, so during the second wait only its own pause
  // holds it at 1.
  source.SetIgnoreListenerPause(true);
  source.SetPaused(true);
  app.Wait(5);
  EXPECT_NEAR(source.Position(), 1, 0.001);

  source.SetPaused(false);
  // The remaining second takes 0.5 at double pitch: after 0.45 the position is 1.9, and another
  // 0.1 runs past the end.
  app.Wait(0.45);
  EXPECT_TRUE(source.IsPlaying());
  app.Wait(0.1);
  EXPECT_TRUE(source.IsStopped());
  EXPECT_THAT(app.journal.Texts("sound"), ElementsAre("Beep"));
}

TEST(SoundSource, LoopsUntilItsNodeHides) {
  Harness app;
  SoundSource& source = AddSource(app, 1);
  source.SetLoop(true);
  source.Play();
  app.Wait(3.25);
  EXPECT_NEAR(source.Position(), 0.25, 0.001);
  source.GetNode().Hide();
  EXPECT_TRUE(source.IsStopped());
}

TEST(SoundSource, ABrokenOrMissingClipIsAnErrorAndEndsAtOnce) {
  Harness app;
  SoundSource& source = AddSource(app, 1);
  // Replaced after the clip was loaded, so the fault shows only when it is played. Looping is on
  // to show that a broken clip is not started over and over.
  app.SetResource("Sounds/Beep.ogg", "not a sound");
  source.SetLoop(true);
  source.Play();
  app.Step();
  EXPECT_TRUE(source.IsStopped());
  EXPECT_FALSE(SoundClip::Load("Sounds/Nothing"));
  EXPECT_THAT(app.journal.Errors(), ElementsAre(HasSubstr("Beep.ogg"), HasSubstr("Sounds/Nothing")));
}

TEST(ClipChannel, StartsAtItsPositionAndLoopsWithoutAGap) {
  Harness app;
  ClipChannel channel(*AddSource(app, 1).Clip(), 0.75);
  // From 0.75 a quarter of the one-second clip is left, and each frame holds two samples, one per
  // ear.
  EXPECT_EQ(channel.Read(kToneFrequency).samples.size(), 2u * kToneFrequency / 4);
  EXPECT_TRUE(channel.Read(100).samples.empty());
  // Looping may be switched on after the end was reached: reading starts over and gives full
  // blocks of 3000 frames.
  channel.loop = true;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(channel.Read(3000).samples.size(), 6000u);
}

TEST(SpeakerOutput, ClipsAndRawSamplesReachTheDeviceAtTheirVolume) {
  InOwnProcess([] {
    const TemporaryFolder folder;
    const std::string recording = folder.Path() + "/out.wav";
    // Float samples, because HoldsLevel reads the recording as floats.
    Files::Write(folder.Path() + "/conf", "sample-type=float32\nchannels=stereo\n[wave]\nfile=" + recording + "\n");
    const ScopedVariable configuration("ALSOFT_CONF", folder.Path() + "/conf");
    const ScopedVariable driver("ALSOFT_DRIVERS", "wave");
    Harness app;
    SoundOutput::Install(std::make_unique<SpeakerOutput>());

    SoundSource& source = AddSource(app, 0.3f);
    source.SetLoop(true);
    source.SetVolume(0.8f);
    SoundListener::SetVolume(0.5f);
    source.Play();
    // The volumes of source and listener multiply: 0.8 * 0.5 = 0.4 of the tone's level.
    EXPECT_TRUE(Eventually([&] { return HoldsLevel(recording, kToneLevel * 0.4f); }));
    EXPECT_FALSE(HoldsLevel(recording, 0.25f));

    source.Stop();
    PcmStream stream("video", 8000);
    // 0x6000 is 24576, and 24576 / 32768 = 0.75. The stream arrives at that level although the
    // listener's volume is still 0.5.
    stream.Push(std::vector<int16_t>(16'000, 0x6000));
    EXPECT_TRUE(Eventually([&] { return HoldsLevel(recording, 0.75f); }));
  });
}

TEST(SpeakerOutput, WithoutADeviceTheTimingIsTheSame) {
  InOwnProcess([] {
    const ScopedVariable driver("ALSOFT_DRIVERS", "none");
    Harness app;
    SoundOutput::Install(std::make_unique<SpeakerOutput>());
    SoundSource& source = AddSource(app, 1);
    source.Play();
    EXPECT_TRUE(Eventually([&] { return app.journal.Count("warning", "without sound") == 1; }));
    // The clip lasts one second, so it must still play at 0.95 and be over at 1.05, just as with a
    // device.
    app.Wait(0.95);
    EXPECT_TRUE(source.IsPlaying());
    app.Wait(0.1);
    EXPECT_TRUE(source.IsStopped());
  });
}
