/*
 * Plays a short test movie, whole and damaged, and checks its pictures, its sound and the order of
 * its events. PlayFile writes the bytes to the cache folder and attaches the handlers before it
 * calls Load, and the ready handler then starts the playback. The handlers add their words to
 * news, which the tests compare after letting real time pass.
 */
#include "platform/video/movie_player.h"

#include <gmock/gmock.h>

#include "platform/scene/clock.h"
#include "platform/sound/sound_listener.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "support/harness.h"

namespace {

class MoviePlayerTest : public testing::Test, public Harness {
 protected:
  MoviePlayer& PlayFile(const std::string& bytes) {
    const std::string path = Folders::Cache() + "/movie.mp4";
    Files::Write(path, bytes);
    MoviePlayer& player = Stage::ActiveScene().Child("Movie").Add<MoviePlayer>(path);
    player.ready += [this, &player] {
      news += "ready ";
      player.Play();
    };
    player.ended += [this] { news += "ended "; };
    player.failed += [this](const std::string&) { news += "failed "; };
    player.Load();
    return player;
  }

  // Read through the running app, which is possible here because the Harness is a base and so is
  // built before the members.
  const std::string movie = Resources::Read("test_media/short.mp4").value();
  std::string news;
};

TEST_F(MoviePlayerTest, PlaysInRealTimeWhileTheGameIsPausedAndCanStartAgain) {
  Clock::SetScale(0);
  SoundListener::SetPaused(true);
  MoviePlayer& player = PlayFile(movie);
  Wait(1.4);
  // 30 frames at 10 a second last 3 seconds. The waits look at 1.4 and at 2.9 seconds, just before
  // the end, and then at 3.1, just after it.
  EXPECT_EQ(player.FrameCount(), 30);
  EXPECT_EQ(player.FrameRate(), 10);
  EXPECT_GT(player.GetPicture().PixelAt(99, 0).r, 0.9f);
  EXPECT_EQ(journal.Count("sound", "movie"), 1);
  Wait(1.5);
  EXPECT_GT(player.GetPicture().PixelAt(99, 0).b, 0.9f);
  EXPECT_EQ(news, "ready ");
  Wait(0.2);
  EXPECT_EQ(news, "ready ended ");

  player.Load();
  Wait(0.1);
  EXPECT_GT(player.GetPicture().PixelAt(0, 0).r, 0.9f);
  player.Stop();
  // Longer than the whole movie, so an "ended" that came in spite of Stop would show.
  Wait(4);
  EXPECT_EQ(news, "ready ended ready ");
}

TEST_F(MoviePlayerTest, ABadFileEndsInOneFailure) {
  // The last file is cut at two thirds: it opens and becomes ready, then fails on the way. The
  // playlist has to fail as well and must not lead the player to the address in it.
  const std::pair<std::string, std::string> cases[] = {
      {"", "failed "},
      {"#EXTM3U\nhttp://127.0.0.1/other.ts\n", "failed "},
      {movie.substr(0, 200), "failed "},
      {movie.substr(0, movie.size() * 2 / 3), "ready failed "},
  };
  for (const auto& [bytes, expected] : cases) {
    news.clear();
    PlayFile(bytes);
    // Leaves time for a second "failed" or a late "ended" to turn up.
    Wait(4);
    EXPECT_EQ(news, expected) << bytes.size() << " bytes";
  }
}

}  // namespace
