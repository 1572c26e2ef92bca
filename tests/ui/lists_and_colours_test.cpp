// The list container, the menus' background colours and the UI's scale for the screen's shape.

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "ui/colors/ui_accent_color_manager.h"
#include "ui/colors/ui_background_color.h"
#include "ui/colors/ui_background_sprite.h"
#include "ui/colors/ui_gradient.h"
#include "ui/lists/game_object_extend.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {
namespace {

class ListTest : public test::EngineTest {
 protected:
  // The row carries its text on a child, which decides what Add<Text> can find. The template is a
  // live node under the root and not a row of the list itself.
  ListTest() {
    Build([this](Node& root) {
      list = root.Add<GameObjectExtend>();
      list->item =
          Template("Row", [](Node& row) { row.AddChild("Body").Add<Text>(); }).Instantiate(root);
      list->contentRect = root.AddChild("Content");
    });
  }
  std::vector<const Node*> Siblings() const {
    std::vector<const Node*> order;
    for (int i = 0; i < list->contentRect->ChildCount(); ++i) {
      order.push_back(&list->contentRect->Child(i));
    }
    return order;
  }
  Ref<GameObjectExtend> list;
};

TEST_F(ListTest, CopiesGoWhereAskedInTheListAndAmongTheSiblings) {
  EXPECT_FALSE(list->item->IsActive());
  Text* first = list->Add<Text>();
  EXPECT_EQ(first, nullptr);  // The text lies on the copy's child, not on its root.
  list->Add<Text>();
  list->Add<Text>();
  // The index 0 puts this copy in front of the three before it, in the entries and among the nodes
  // alike.
  list->Add<Text>(0);
  ASSERT_EQ(list->ItemsLength(), 4);
  std::vector<const Node*> expected;
  for (const ItemRect& entry : list->items) expected.push_back(entry.transform);
  EXPECT_EQ(Siblings(), expected);

  const ItemRect& second = list->items[1];
  // An entry is looked up in two ways: IndexOf takes its child, IndexOfTransform the root of the
  // copy, and handing the root to IndexOf gives -1.
  EXPECT_EQ(list->IndexOf(*second.child), 1);
  EXPECT_EQ(list->IndexOf(*second.transform), -1);
  EXPECT_EQ(list->IndexOfTransform(*second.transform), 1);
  EXPECT_EQ(list->Get<Component>(-1), nullptr);
  EXPECT_EQ(list->Get<Component>(4), nullptr);

  // With four entries the last index is 3, so 4 is out of range and removes nothing.
  list->RemoveChild(4);
  EXPECT_EQ(list->ItemsLength(), 4);
  list->RemoveChild(0);
  EXPECT_EQ(list->ItemsLength(), 3);
  list->RemoveAllChildren();
  EXPECT_EQ(list->ItemsLength(), 0);
  Step();
  EXPECT_TRUE(Siblings().empty());
}

TEST_F(ListTest, WithoutATemplateNothingIsAdded) {
  list->item = nullptr;
  EXPECT_EQ(list->Add<Text>(), nullptr);
  EXPECT_EQ(list->ItemsLength(), 0);
}

class BackgroundTest : public test::EngineTest {};

TEST_F(BackgroundTest, AStageIndexWrapsRoundTheGradientsAndTheSameOneChangesNothing) {
  auto& background = Make<UIBackgroundColor>([](UIBackgroundColor& made) {
    made.cameraColor = made.node.Add<Camera>();
    for (int i = 0; i < 8; ++i) {
      // Gradient i starts at red 30 * i, so the camera's colour tells which one is in use: 90 is
      // number 3, and the last, 210, still fits a byte.
      const Color colour = Color::FromBytes(static_cast<std::uint8_t>(30 * i), 0, 0);
      made.colorGradients.push_back(Gradient::Between(colour, Color::white));
    }
  });
  RunFor(1);
  int completions = 0;
  // Eight gradients make 11 wrap to 11 % 8 = 3.
  background.Set(11, 0.5f, 0, [&] { ++completions; });
  RunFor(1);
  EXPECT_EQ(background.currentIndex, 3);
  EXPECT_EQ(background.cameraColor->backgroundColor, Color::FromBytes(90, 0, 0));
  // Index 3 is in use already, so this call starts nothing and its callback is not called: the
  // count stays at 1.
  background.Set(3, 0.5f, 0, [&] { ++completions; });
  RunFor(1);
  EXPECT_EQ(completions, 1);

  background.onlyOneColor = true;
  // Going on from number 3 would give number 4 with red 120; with the flag set the first gradient
  // is used, whose red is 0.
  background.Next(0.5f, 0);
  RunFor(1);
  EXPECT_EQ(background.cameraColor->backgroundColor, Color::FromBytes(0, 0, 0));
}

TEST_F(BackgroundTest, TheScaleOfTheUiFollowsTheShapeOfTheScreen) {
  // The scale does not simply rise or fall with the ratio: it drops to 0.95 at 18.5 / 9, about
  // 2.06, and is back at 1 at 19.5 / 9, about 2.17.
  const std::pair<float, float> cases[] = {{1.78f, 1},       {16.f / 9, 1},      {4.f / 3, 1.12f},
                                           {2, 0.96f},       {18.5f / 9, 0.95f}, {19.5f / 9, 1},
                                           {9.f / 16, 1.22f}};
  for (const auto& [ratio, scale] : cases) {
    UIManager::screenRatio = ratio;
    EXPECT_FLOAT_EQ(UIManager::ScaleRatio(), scale) << ratio;
  }
}

TEST_F(BackgroundTest, TheAccentRecoloursWhatIsRegisteredOnceAndAClearColourChangesNothing) {
  auto& accent = Make<UIAccentColorManager>();
  auto& label = Make<Text>();
  auto& badge = Make<Image>();
  UIAccentColorManager::Add(&label, 255);
  // A second registration of the same text is ignored, its alpha of 100 too: the label goes on to
  // take the colour at full alpha.
  UIAccentColorManager::Add(&label, 100);
  UIAccentColorManager::Add(&badge, 102);
  EXPECT_EQ(UIAccentColorManager::texts.size(), 1u);
  EXPECT_EQ(label.color, UIAccentColorManager::defaultColor);

  const Color lime = Color::Hex(0xB6F23A);
  UIAccentColorManager::SetAccentColor(lime);
  EXPECT_EQ(label.color, lime);
  // The alpha is registered as a byte: 102 / 255 is 0.4.
  EXPECT_EQ(badge.color, lime.WithAlpha(0.4f));
  UIAccentColorManager::SetAccentColor(Color::clear);
  UIAccentColorManager::UpdateColor(Color::clear);
  EXPECT_EQ(label.color, lime);

  // A clear colour in the component counts as none set, and the default answers in its place.
  accent.accentColor = Color::clear;
  EXPECT_EQ(UIAccentColorManager::AccentColor(), UIAccentColorManager::defaultColor);
}

TEST_F(BackgroundTest, ThePicturesOfAStageAreThoseOfItsSet) {
  std::vector<SpritePtr> mains, thumbs;
  for (const int set : {0, 1, 2, 3}) {
    mains.push_back(LoadSprite("pictures/backgrounds/main_" + std::to_string(set)));
    thumbs.push_back(LoadSprite("pictures/backgrounds/thumb_" + std::to_string(set)));
  }
  auto& scenery = Make<UIBackgroundSprite>([&](UIBackgroundSprite& made) {
    made.spriteRendererMain = made.node.Add<SpriteRenderer>();
    made.spritesListMain = mains;
    made.spritesListThumb = {thumbs[0], thumbs[1]};
  });
  // The set is the stage divided by 3 stages a set, wrapped at the four main pictures: 13 / 3 is
  // 4, which wraps to 0, and 7 / 3 is 2.
  for (const auto& [stage, set] : {std::pair{13, 0}, {0, 0}, {2, 0}, {3, 1}, {7, 2}}) {
    UIBackgroundSprite::Set(stage, 3);
    RunFor(1);
    EXPECT_EQ(scenery.currentIndex, set) << stage;
    EXPECT_EQ(scenery.spriteRendererMain->sprite, mains[set]) << stage;
    EXPECT_FLOAT_EQ(scenery.spriteRendererMain->color.a, 1) << stage;
  }
  // The thumbnails wrap at their own count: set 2 of two pictures is number 0.
  EXPECT_EQ(UIBackgroundSprite::GetByIndex(7, 3), thumbs[0]);
  // The loop left set 2, so the first call leads to 3 and the second, made before that fade has
  // run, round to 0.
  scenery.Next(0.2f, 0);
  scenery.Next(0.2f, 0);
  RunFor(1);
  EXPECT_EQ(scenery.currentIndex, 0);  // Past the last set.
}

TEST_F(BackgroundTest, WhereFramesAreDrawnTheNextPictureIsUnpackedWhileTheOldOneFadesOut) {
  std::vector<SpritePtr> mains;
  for (const int set : {0, 1, 2}) {
    mains.push_back(LoadSprite("pictures/backgrounds/main_" + std::to_string(set)));
  }
  auto& scenery = Make<UIBackgroundSprite>([&](UIBackgroundSprite& made) {
    made.spriteRendererMain = made.node.Add<SpriteRenderer>();
    made.spritesListMain = mains;
  });
  const auto unpacked = [](const SpritePtr& picture) { return picture->texture->IsUnpacked(); };

  // Without frames, a picture is unpacked only when something reads it.
  scenery.Set(1, 0.5f, 0);
  RunFor(1);
  EXPECT_EQ(scenery.spriteRendererMain->sprite, mains[1]);
  EXPECT_FALSE(unpacked(mains[1]));

  host.drawsFrames = true;
  scenery.Set(2, 0.5f, 0.1f);
  Step();
  // A frame into the fade the old picture is still on the renderer, while the next one has already
  // been unpacked and the third is left alone.
  EXPECT_EQ(scenery.spriteRendererMain->sprite, mains[1]) << "Still fading out.";
  EXPECT_TRUE(unpacked(mains[2]));
  EXPECT_FALSE(unpacked(mains[0]));

  // Once the device holds its copy, it is not unpacked again.
  mains[0]->texture->UnpackAhead();
  mains[0]->texture->Unpin();
  EXPECT_FALSE(mains[0]->texture->UnpacksWhenDrawn());
  scenery.Set(0, 0.5f, 0);
  Step();
  EXPECT_FALSE(unpacked(mains[0]));
}

TEST_F(BackgroundTest, AGradientColoursTheCornersOfAGraphic) {
  auto& gradient = Make<UIGradient>();
  gradient.effectGradient = UIGradient::Set(Color::Hex(0xFF0000), Color::Hex(0x0000FF));
  // ModifyTriangles writes into the vertices it is given, so each call starts from fresh ones.
  // They lie at the two ends of the width, where the gradient has its pure colours.
  const auto cornersOf = [&](Color own) {
    std::vector<FlatVertex> quad{{{0, 0, 0}, {}, own}, {{10, 0, 0}, {}, own}};
    gradient.ModifyTriangles(quad);
    return std::pair(quad[0].color, quad[1].color);
  };
  gradient.blendMode = UIGradient::Blend::Multiply;
  EXPECT_EQ(cornersOf(Color::white), std::pair(Color::Hex(0xFF0000), Color::Hex(0x0000FF)));
  gradient.blendMode = UIGradient::Blend::Add;
  const Color grey = Color::Hex(0x808080);
  // Red is added to the grey, so r rises, while g stays because the first colour has no green.
  EXPECT_GT(cornersOf(grey).first.r, grey.r);
  EXPECT_EQ(cornersOf(grey).first.g, grey.g);
  gradient.blendMode = UIGradient::Blend::Override;
  gradient.offset = 0.5f;
  EXPECT_EQ(cornersOf(grey).first, Color::Hex(0xFF0000));
}

}  // namespace
}  // namespace nutmeg::ui
