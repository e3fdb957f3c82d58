/*
 * Exercises pictures made from named art, blank canvases and encoded bytes, then the code that
 * keeps and refits stored art. Named art and the journal of errors need a Harness to be built
 * first, while the encoding and decoding tests run without one. The library and backdrop tests
 * call EndFrame by hand, because keeping and refitting art move on as frames end.
 */
#include "platform/render/picture.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/per_launch.h"
#include "platform/render/picture_data.h"
#include "platform/render/picture_library.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "support/harness.h"

namespace {

std::string Jpeg() { return Files::Read(*Resources::Find("red_blue.jpg")); }

TEST(Picture, ArtHasTheSizeAndPivotOfItsViewBoxAndCannotBeEdited) {
  Harness harness;
  Picture art = Picture::Named("test/quarters");
  // Bounds are in world units and PixelHeight is in pixels: one unit of height gives 108 pixels
  // here.
  EXPECT_EQ(art.Bounds(), (Rect{{0, 0}, {2, 1}}));
  EXPECT_EQ(art.PixelHeight(), 108);
  EXPECT_THROW(art.SetPixel(0, 0, kClear), std::logic_error);

  // A copy has pixels of its own and may be edited, so clearing its corner must leave the blue
  // corner of the art as it was.
  Picture copy = art.Copy();
  copy.SetPixel(0, 0, kClear);
  EXPECT_EQ(copy.Bounds(), art.Bounds());
  EXPECT_EQ(copy.PixelAt(0, 0), kClear);
  EXPECT_EQ(art.PixelAt(0, 0), (Color{0, 0, 1}));
}

TEST(Picture, AMissingNameIsReported) {
  Harness harness;
  EXPECT_FALSE(Picture::Named(""));
  EXPECT_FALSE(Picture::Named("test/absent"));
  // The empty name gives an empty picture without a word; only the absent one is logged, hence one
  // error for two failed lookups.
  EXPECT_EQ(harness.journal.Errors().size(), 1u);
  EXPECT_EQ(harness.journal.Count("error", "test/absent"), 1);
}

TEST(Picture, SurvivesBeingSavedAsPng) {
  Picture picture = Picture::Blank(3, 2);
  // With two rows, a vertical flip in either direction of the conversion would move this pixel to
  // (2, 0), which is checked to be clear below.
  picture.SetPixel(2, 1, Color::FromBytes(255, 0, 255, 100));
  const Picture read = Picture::Decode(picture.EncodePng());
  EXPECT_EQ(read.Size(), picture.Size());
  EXPECT_EQ(read.PixelAt(2, 1), Color::FromBytes(255, 0, 255, 100));
  EXPECT_EQ(read.PixelAt(2, 0), kClear);
}

TEST(Picture, ReadsJpeg) {
  const Picture picture = Picture::Decode(Jpeg());
  ASSERT_EQ(picture.PixelWidth(), 16);
  // JPEG is lossy, so the colours are compared with a margin, at points well inside the left and
  // right halves of the 16 pixels. It stores no alpha, so that must be exactly 1.
  EXPECT_GT(picture.PixelAt(2, 4).r, 0.9f);
  EXPECT_GT(picture.PixelAt(13, 4).b, 0.9f);
  EXPECT_EQ(picture.PixelAt(13, 4).a, 1);
}

TEST(Picture, RefusesWhatIsNotAWholeImage) {
  const std::string png = Picture::Blank(64, 64, kWhite).EncodePng();
  const std::string jpeg = Jpeg();
  std::string huge = jpeg;
  // FF C0 opens the JPEG frame header. Five bytes on, past the marker, the length and the
  // precision, lie height and width at two bytes each, so the image now claims 61680 by 61680
  // pixels.
  huge.replace(huge.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, 40), jpeg.substr(0, jpeg.size() - 8), huge}) {
    EXPECT_FALSE(Picture::Decode(bytes)) << bytes.size();
  }
}

TEST(Picture, ABackdropIsRefittedInTheBackgroundWhenItsSizeOnScreenSettles) {
  Harness harness;
  PictureData backdrop("backdrop", *Resources::Find("test_art/test/backdrop.png"), {2528, 1448}, {});
  EXPECT_EQ(backdrop.ForSize({400, 200}, true).Width(), 400);
  // A new size does not stall the caller: the copy fitted to 400 is handed out until the refitted
  // one is ready.
  EXPECT_EQ(backdrop.ForSize({440, 220}, true).Width(), 400);
  // Asking again on each turn keeps the request at 440, and the sleep gives the background work
  // time. The loop gives up after about 30 seconds.
  for (int frame = 0; frame < 3000 && backdrop.ForSize({440, 220}, true).Width() != 440; ++frame) {
    backdrop.EndFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(backdrop.ForSize({440, 220}, true).Width(), 440);
}

TEST(Picture, PreloadedArtIsKeptUntilTheNextScreenIsPreloaded) {
  Harness harness;
  const std::string png = Files::Read(*Resources::Find("test_art/test/disc.png"));
  harness.SetResource("extra/index.txt", "216 216 -100 -100 200 200 disc\n");
  harness.SetResource("extra/disc.png", png);
  auto& library = PerLaunch<PictureLibrary>();
  library.AddFolder("extra");
  const Picture disc = Picture::Named("disc");
  const auto passFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) library.EndFrame();
  };

  library.Preload({disc, Picture()}, 72);
  // From here on, any reading of the file shows as an error.
  harness.SetResource("extra/disc.png", "damaged");
  passFrames(1000);
  EXPECT_EQ(disc.PixelAt(108, 108), kWhite);

  // The second list does not name the disc, so its pixels are let go and the next look reads the
  // damaged file: a clear pixel and a single error.
  passFrames(2);
  library.Preload({}, 72);
  EXPECT_EQ(disc.PixelAt(108, 108), kClear);
  EXPECT_EQ(harness.journal.Count("error", "disc.png"), 1);
}

TEST(Picture, AllTheArtDecodesAndShowsSomething) {
  Harness harness;
  auto& library = PerLaunch<PictureLibrary>();
  for (const std::string& name : library.Names()) {
    const Picture picture = Picture::Named(name);
    bool shows = false;
    // One index walks the picture row by row: at a width of 16, index 35 is x 3, y 2.
    for (int i = 0; !shows && i < picture.PixelWidth() * picture.PixelHeight(); ++i) {
      shows = picture.PixelAt(i % picture.PixelWidth(), i / picture.PixelWidth()).a > 0;
    }
    EXPECT_TRUE(shows) << name;
    library.EndFrame();
    library.Preload({}, 1);
  }
  EXPECT_EQ(harness.journal.Errors(), std::vector<std::string>());
}

}  // namespace
