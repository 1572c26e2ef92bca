/*
 * Lays out marked-up text and checks tags, glyph coverage, composed letters, line breaks,
 * alignment, shrinking and the glyph atlas. Helpers turn a layout into something comparable: its
 * width, the letters of each line, or the summed opacity of the atlas pixels that its quads show.
 * Many boxes are measured with the same layout code, so those expectations do not depend on exact
 * font metrics.
 */
#include "engine/base/text.h"

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"
#include "support/engine_test.h"

namespace nutmeg::test {
namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

// Centres the box on the origin. The default box of size zero sets no limit as long as the style
// neither wraps nor shrinks.
TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0)) {
  TextBlock block;
  block.Set(text, style, {-box / 2.f, box});
  return block;
}

float Width(std::string_view text, const TextStyle& style = {}) {
  return Block(text, style).Bounds().size.x;
}

/// The letters of each line, without the blanks.
std::vector<std::string> Lines(const TextBlock& block) {
  std::vector<std::string> lines;
  std::optional<float> baseline;
  for (const auto& placed : block.Glyphs()) {
    // The empty optional differs from any baseline, so the first glyph opens a line too. Letters
    // of other sizes stay on the line, since they share its baseline.
    if (std::exchange(baseline, placed.pen.y) != placed.pen.y) lines.emplace_back();
    lines.back() += EncodeUtf8({&placed.glyph.letter, 1});
  }
  return lines;
}

/// The sum of the opacities under a text's quads.
float Ink(const TextLayout& layout) {
  float ink = 0;
  const Vec2 size(layout.atlas->Size());
  for (std::size_t quad = 0; quad < layout.triangles.size(); quad += 6) {
    // The loops need vertices 0 and 2 to be opposite corners with the lower uv first; otherwise
    // they would add nothing.
    const Pixels low(layout.triangles[quad].uv * size), high(layout.triangles[quad + 2].uv * size);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) ink += layout.atlas->At({x, y}).a;
    }
  }
  return ink;
}

TextLayout Drawn(std::string_view text, const TextStyle& style = {}, Color color = Color::white) {
  return LayOutText(text, style, {}, color, 1);
}

TEST(RichText, OnlyWellFormedTagsAreTakenOut) {
  // A null second text means that the first comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"<size=14>x</size>3", "x3"},
      {"<b><color=#ff9900>a</b>b</color>", "ab"},
      {"<color=#FFFFFF80>never closed", "never closed"},
      {"1 < 2 <<b>>", "1 < 2 <>"},
      {"<size=big>a</size>", "<size=big>a</size>"},
      {"<size=-3><size=1e9><color=#12345><color=#12345g>", nullptr},
      {"I <3 <i>you</i> <b", nullptr},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripTags(text), plain ? plain : text);
}

TEST_F(TextTest, TagsNestAndFadeWithTheText) {
  const char* text = "a<size=40><color=#FF000080>b<size=10>c</size>d</color></size>e";
  const TextBlock block = Block(text);
  std::vector<float> sizes;
  for (const auto& placed : block.Glyphs()) sizes.push_back(placed.size);
  // The closing tag gives back the size around it: d is 40 again, e the default 20.
  EXPECT_THAT(sizes, ElementsAre(20, 40, 10, 40, 20));
  EXPECT_THAT(Lines(block), ElementsAre("abcde"));

  const Color green{0, 1, 0, 0.5f};
  const TextLayout layout = Drawn(text, {}, green);
  // Vertex 6 begins the quad of b. The tag replaces the colour, but its opacity of 128/255 is
  // multiplied by the text's 0.5.
  EXPECT_EQ(layout.triangles.at(6).color, (Color{1, 0, 0, 0.5f * 128 / 255}));
  EXPECT_EQ(layout.triangles.back().color, green);
  EXPECT_THAT(Lines(Block("<b>a", {.richText = false})), ElementsAre("<b>a"));
}

TEST_F(TextTest, EveryLetterOfEveryLanguageHasAGlyph) {
  for (const std::string language : {"de-DE", "en-UK", "es-ES", "fr-FR", "id-ID", "ja-JP", "ko-KR",
                                     "pt-BR", "ru-RU", "vi-VN", "zh-Hans", "zh-Hant"}) {
    const Bytes file = Resources::Read("languages/" + language + ".json").value();
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::Black}) {
      const TextBlock block = Block(std::string(file.begin(), file.end()), {.weight = weight});
      std::u32string missing;
      for (const auto& placed : block.Glyphs()) {
        if (placed.glyph.index == 0) missing += placed.glyph.letter;
      }
      EXPECT_EQ(EncodeUtf8(missing), "") << language;
    }
  }
}

TEST_F(TextTest, HeavierWeightsHaveMoreInkInFallbackFontsToo) {
  for (const char* text : {"Goal", "進球", "골인"}) {
    const float regular = Ink(Drawn(text, {.weight = FontWeight::Regular}));
    const float bold = Ink(Drawn(text));
    EXPECT_GT(regular, 50) << text;
    EXPECT_GT(bold, regular * 1.1f) << text;
    EXPECT_GT(Ink(Drawn(std::string("<b>") + text)), bold * 1.05f) << text;
  }
}

TEST_F(TextTest, OddInputShowsAsSomethingReadable) {
  EXPECT_THAT(Lines(Block("a\xFFz")), ElementsAre("a\uFFFDz"));
  EXPECT_GT(Ink(Drawn("\xFF")), 0);
  // Loose marks and Korean letter parts are composed into whole letters before they become glyphs.
  EXPECT_THAT(Lines(Block("Vie\u0323\u0302t \u1112\u1161\u11AB")), ElementsAre("Việt한"));
  EXPECT_THAT(Lines(Block("\uFEFFone\r\ntwo\u200D")), ElementsAre("one", "two"));
}

TEST_F(TextTest, PairsAreKerned) { EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f); }

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
  struct Case {
    const char* text;
    // Measured to give the box its width, so the cases need no numbers from the font.
    const char* widest;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", "one two th", {"onetwo", "three"}},
      {"one    two", "two", {"one", "two"}},
      {"well-known", "well-kno", {"well-", "known"}},
      {"mmmmm", "mm", {"mm", "mm", "m"}},
      {"节奏足球游戏", "节奏足球", {"节奏足球", "游戏"}},
      {"ボールを。蹴る", "ボールを", {"ボール", "を。蹴る"}},
      {"리듬 축구게임", "리듬 축구게", {"리듬", "축구게임"}},
  };
  // A word breaks inside only when it cannot fit a line whole; 。 may not begin a line, so を goes
  // down with it although it would fit; Korean breaks at blanks here.
  for (const auto& [text, widest, lines] : cases) {
    EXPECT_EQ(Lines(Block(text, {.wrap = true}, {Width(widest), 0})), lines);
  }
  EXPECT_THAT(Lines(Block("one two", {}, {10, 10})), ElementsAre("onetwo"));
}

TEST_F(TextTest, AlignsInItsBoxWithCapitalsInTheMiddle) {
  const Vec2 box(200, 100);
  using enum HorizontalAlign;
  const Rect topLeft =
      Block("H", {.align = Left, .verticalAlign = VerticalAlign::Top}, box).Bounds();
  EXPECT_VEC_NEAR(Vec2(topLeft.Min().x, topLeft.Max().y), Vec2(-100, 50), 1e-3f);
  const TextBlock right = Block("HHH\nH", {.align = Right}, box);
  EXPECT_NEAR(right.Glyphs().back().pen.x + Width("H"), 100, 1e-3f);

  const TextLayout centred = Drawn("H", {.size = 100});
  // Corners 0 and 2 give the middle of the quad, thus of the capital itself rather than of its
  // line.
  const Vec3 middle = (centred.triangles[0].position + centred.triangles[2].position) / 2.f;
  EXPECT_VEC_NEAR(middle, Vec3(0), 1.2f);
}

TEST_F(TextTest, ShrinksToFitAndThenEndsInAnEllipsis) {
  const char* title = "Mountain King";
  const float whole = Width(title);
  const TextStyle style{.minSize = 10};
  EXPECT_EQ(Block(title, style, {whole, 20}).Glyphs()[0].size, 20);
  EXPECT_NEAR(Block(title, style, {whole * 0.75f, 20}).Glyphs()[0].size, 15, 0.2f);

  // Width measures at 20, so half of it is the width at 10. The 4 extra units do not hold the
  // ellipsis, and K gives way to it.
  const TextBlock cut = Block(title, style, {Width("Mountain K") / 2 + 4, 20});
  EXPECT_EQ(cut.Glyphs()[0].size, 10);
  EXPECT_THAT(Lines(cut), ElementsAre("Mountain…"));

  // The smallest size equals the default, so only cutting is left, on the second and last line
  // that fits 50.
  const TextStyle wrapped{.wrap = true, .minSize = 20};
  EXPECT_THAT(Lines(Block("one two six ten", wrapped, {Width("two…"), 50})),
              ElementsAre("one", "two…"));
  const TextStyle roomy{.wrap = true, .minSize = 10};
  EXPECT_THAT(Lines(Block("Einstellungen", roomy, {100, 200})), ElementsAre("Einstellungen"));
}

TEST_F(TextTest, AFullAtlasSpoilsNeitherOldTextsNorNewOnes) {
  const TextLayout early = Drawn("Goal");
  const float ink = Ink(early);
  const TextStyle huge{.size = 190};
  const float hugeInk = Ink(Drawn("H", huge));
  int pages = 0;
  TexturePtr page = early.atlas;
  for (char32_t letter = U'一'; pages < 3; ++letter) {
    TextLayout layout = Drawn("H" + EncodeUtf8({&letter, 1}), huge);
    if (std::exchange(page, layout.atlas) == layout.atlas) continue;
    ++pages;
    EXPECT_LE(page->Size().x, 2048);
    ASSERT_EQ(layout.triangles.size(), 12u);
    // Keeps only the quad of H, whose ink must not depend on the page.
    layout.triangles.resize(6);
    EXPECT_EQ(Ink(layout), hugeInk);
  }
  // The early layout still holds its own page, whose pixels must not have changed.
  EXPECT_EQ(Ink(early), ink);
  EXPECT_EQ(Ink(Drawn("Goal")), ink);
}

}  // namespace
}  // namespace nutmeg::test
