/*
 * Draws the interface and judges it by the pixels of screenshots. ColorAt looks at one point and
 * Ink finds the bounds of what is lit in one colour channel, both measured from the middle of the
 * screen with y up. Each call takes a new screenshot, so a changed property has to show without a
 * step in between.
 */
#include "platform/ui/ui_fixture.h"
#include "platform/ui/visuals/clip.h"

namespace ui {
namespace {

constexpr Color kRed{1, 0, 0, 1};

class UiVisuals : public UiFixture {
 protected:
  // Ink takes whatever is lit for the thing under test, so the rest of the screen has to be black.
  UiVisuals() { AddPanel(canvas, "Backdrop", kBlack); }

  static Color ColorAt(int x, int y) { return Display::Screenshot().PixelAt(400 + x, 300 + y); }

  // Around all that is lit in that channel, from the middle of the screen.
  static Rect Ink(float Color::*channel) {
    const Picture shot = Display::Screenshot();
    // Starts inside out, so that the first lit pixel sets both corners. If nothing is lit it stays
    // that way, and its negative width fails a check for a least size.
    Rect ink{{400, 300}, {-400, -300}};
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (shot.PixelAt(x, y).*channel > 0.5f) ink = ink.Including(Vec2(x - 400, y - 300));
      }
    }
    return ink;
  }
};

TEST_F(UiVisuals, GroupsFadeAndClipsCutEverythingBelowThem) {
  Node& window = AddBox(canvas, "Window", Centred({}, {60, 60}));
  window.Add<Clip>();
  window.Add<AlphaGroup>().alpha = 0.5f;
  AddSquare(window).Add<AlphaGroup>().alpha = 0.5f;
  AddSquare(canvas, {200, 0});
  // The alphas of nested groups multiply, 0.5 * 0.5. The clip ends at 30, so nothing shows at 40,
  // and the square outside the window is untouched by either.
  EXPECT_NEAR(ColorAt(20, 0).r, 0.25f, 0.02f);
  EXPECT_EQ(ColorAt(40, 0), kBlack);
  EXPECT_EQ(ColorAt(200, 0), kWhite);
}

TEST_F(UiVisuals, AnImageKeepsItsShapeAndShowsItsFilledShare) {
  Image& image = AddBox(canvas, "Image", Centred({}, {400, 100})).Add<Image>(Picture::Blank(8, 4, kRed));
  image.keepsAspect = true;
  // A picture of 8 by 4 in a box of 400 by 100 is shown at 200 by 100, from -100 to 100. A quarter
  // of that ends at -50.
  EXPECT_NEAR(Ink(&Color::r).min.x, -100, 1);
  image.fill.amount = 0.25f;
  EXPECT_NEAR(Ink(&Color::r).max.x, -50, 1);
  image.picture = {};
  // Without a picture there is no shape to keep: the image fills its box from -200, and a quarter
  // of 400 ends at -100.
  EXPECT_NEAR(Ink(&Color::r).max.x, -100, 1);
}

TEST_F(UiVisuals, APressedButtonLooksDarkerAndSmallerButKeepsItsTouchArea) {
  Button& button = AddSquare(canvas).Add<Button>();
  game.Down(Pixel(48, 0));
  EXPECT_LT(ColorAt(0, 0).r, 0.9f);
  // The finger is at 48, where the smaller button is no longer drawn. The box keeps its full size,
  // so the touch still belongs to it.
  EXPECT_EQ(ColorAt(48, 0), kBlack);
  EXPECT_THAT(button.GetBox().ScreenBounds().Size(), IsAt(100, 100));
  game.Up();
  EXPECT_EQ(ColorAt(48, 0), kWhite);
}

TEST_F(UiVisuals, BestFitShrinksTextIntoItsBoxWithoutBreakingWords) {
  Label& label = AddLabel(canvas, "Label", "", 200, Centred({}, {300, 200}));
  label.bestFit = true;
  for (const char* text : {"Incomprehensible", "A long line that has to wrap", "<b>Bold</b> words wrap\nas well"}) {
    label.text = text;
    const Rect ink = Ink(&Color::r);
    EXPECT_TRUE(label.GetBox().Bounds().Contains(ink.min) && label.GetBox().Bounds().Contains(ink.max)) << text;
    // Guards against shrinking too far, or to nothing, which would also pass the check of the
    // bounds.
    EXPECT_GT(ink.Size().x, 180) << text;
  }
  label.text = "Incomprehensible";
  // One line is lower than 50, so the long word was made smaller and not split over two lines.
  EXPECT_LT(Ink(&Color::r).Size().y, 50);
  label.size = 20;
  // Text that fits already is not enlarged to fill the box.
  EXPECT_EQ(label.FittedSize(), 20);
}

TEST_F(UiVisuals, TagsStyleTheirWordsAndAnythingElseStaysText) {
  const RichText text("<color=#ff000080>a <b>b</b></color>\n<size=9>c</size> 1<2 <color=#zz></b>");
  const auto& words = text.Words();
  ASSERT_EQ(words.size(), 5u);
  EXPECT_TRUE(!words[0].bold && words[1].bold && !words[2].bold);
  // The last two hex digits are the alpha, 0x80 or 128.
  EXPECT_EQ(words[1].color, Color::FromBytes(255, 0, 0, 128));
  EXPECT_TRUE(!words[2].color && words[2].size == 9 && words[2].newlinesBefore == 1);
  EXPECT_EQ(words[3].text, "1<2");
  // A colour that cannot be read and a closing tag with nothing to close are both kept as text.
  EXPECT_EQ(words[4].text, "<color=#zz></b>");

  AddLabel(canvas, "Label", "<color=#ff0000>red</color> <color=#00ff00>green</color>", 40).align = {0, 1};
  const Rect red = Ink(&Color::r);
  // The space between two tagged words must survive as a visible gap.
  EXPECT_LT(red.max.x, Ink(&Color::g).min.x - 5);
  EXPECT_TRUE(red.min.x < -390 && red.min.y > 240);
}

}  // namespace
}  // namespace ui
