/*
 * Plays audio clips on a timeline track through a TimelinePlayer and checks the source they drive:
 * when it sounds, from which position, how loud and at what pitch. AddPlayer puts a single clip on
 * the fixture's track, replacing the one before.
 */
#include "audio/audio_test.h"
#include "audio/timeline/audio_play_clips.h"
#include "audio/timeline/audio_play_track.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/timeline/timeline_player.h"

using namespace Daxo::Playables;
using testing::ElementsAre;

namespace {

class TimelineAudio : public AudioTest {
 protected:
  TimelinePlayer& AddPlayer(TimelineClip clip) {
    track->group = 1;
    track->clips = {std::move(clip)};
    auto& player = Stage::ActiveScene().Child("Story").Add<TimelinePlayer>();
    player.tracks = {track};
    return player;
  }

  std::shared_ptr<AudioPlayTrack> track = std::make_shared<AudioPlayTrack>();
};

}  // namespace

TEST_F(TimelineAudio, AClipPlaysFromItsOffsetBlendsInAndStopsWhenLeft) {
  const auto asset = std::make_shared<AudioPlayClip>();
  asset->clip = SoundClip::Load("Sounds/NonLanguage/tune");
  TimelinePlayer& player =
      AddPlayer({.asset = asset, .start = 1, .duration = 2, .clipIn = 12, .speed = 2, .blendIn = 1});
  player.Preview(1.5);
  player.Stop();
  player.Play();
  Wait(0.9);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_EQ(track->name, "Play VOICE");
  EXPECT_EQ(track->clips[0].displayName, "Clip: tune");

  Wait(0.6);
  const SoundSource& source = *Sources("VOICE").at(0);
  // Half a second into the clip at speed 2 the position is 12 + 1 = 13, which wraps round the
  // 10-second tune to 3. The one-second blend is then halfway.
  EXPECT_NEAR(source.Position(), 3, 0.05);
  EXPECT_NEAR(source.HeardVolume(), 0.5, 0.02);
  Wait(1.6);
  EXPECT_TRUE(source.IsStopped());
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT(Heard(), ElementsAre("tune"));
}

TEST_F(TimelineAudio, ALineIsFittedToItsLengthInTheStandardLanguage) {
  struct Case {
    float english, pitch, duration;
  };
  // Pitch is the English length over the Russian 2.4, held between 0.85 and 1.15: 2.64 gives 1.1,
  // 3.2 would give 1.33 and 1.8 would give 0.75. Duration is length over pitch, such as 3.2 / 1.15
  // = 2.78.
  for (const auto [english, pitch, duration] : {Case{2.64f, 1.1f, 2.4f}, {3.2f, 1.15f, 2.78f}, {1.8f, 0.85f, 2.12f}}) {
    SetSound("Sounds/MultiLanguage/Russian/line", 2.4f);
    SetSound("Sounds/MultiLanguage/English/line", english);
    Reboot();
    const auto asset = std::make_shared<AudioPlayName>();
    asset->clipName = "line";
    asset->allow_stretching = true;
    // The expected pitches follow from the real Russian length, so this value must have no part in
    // them.
    asset->standard_duration = 9;
    TimelinePlayer& player = AddPlayer({.asset = asset});

    Daxo::LocalizationManager::SetLanguage(Languages::Language::Russian);
    player.Play();
    EXPECT_EQ(Sources("VOICE").at(0)->Pitch(), 1);
    player.Stop();
    Daxo::LocalizationManager::SetLanguage(Languages::Language::English);
    player.Play();
    EXPECT_NEAR(Sources("VOICE").at(0)->Pitch(), pitch, 0.001);
    EXPECT_NEAR(SecondsUntilEnd(Audio::GetGroup(VOICE).GetPlaying("line")), duration, 0.03);
  }
}
