// Panel figures and sprite groups: a UIModel's looks follow its id, a group tints and
// fades its members, a sprite follows its panel's fade.
#include "battle/figures/SpriteRendererGroup.h"
#include "battle/figures/UIModel.h"
#include "battle_world.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;
using platform::Color;

// Adds a short way to make plain objects, with or without a parent, outside any canvas.
class InterfaceModels : public BattleWorld {
protected:
    platform::Object& node(const std::string& name, platform::Object* parent = nullptr) {
        return engine->createObject(name, parent);
    }
};

// The looks are compared as one string of face, hair and body pictures, so a difference in any of
// the three fails the test.
TEST_F(InterfaceModels, TwoFiguresOfOneIdLookTheSame) {
    auto dress = [&](const std::string& name, int id) {
        platform::Object& o = node(name);
        auto& model = o.addComponent<UIModel>();
        // Both renderers must be assigned before initCharacterModel, which puts its pictures into
        // them.
        model._replaceHeadImg = &node("Face", &o).addComponent<platform::SpriteRenderer>();
        model._replaceBodyImg = &node("Body", &o).addComponent<platform::SpriteRenderer>();
        model.initCharacterModel(id);
        // Nobody here makes the hair: dressing the model adds it as a child named head under the
        // face.
        const auto* hair = model._replaceHeadImg->gameObject().find("head")->getComponent<platform::SpriteRenderer>();
        return model._replaceHeadImg->sprite + "|" + hair->sprite + "|" + model._replaceBodyImg->sprite;
    };
    const std::string a = dress("A", 1234), b = dress("B", 1234);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("Sprites/AnimationImage/femaleHead/a"), std::string::npos);
    EXPECT_NE(a.find("Sprites/AnimationImage/body/b"), std::string::npos);
}

// Sprites below the group always follow it, while images and texts do so only with their flag set.
// The test walks one group through both states, so each step builds on the colours left by the
// step before.
TEST_F(InterfaceModels, AGroupTouchesImagesAndTextsOnlyWhenAsked) {
    platform::Object& root = node("Group");
    auto& group = root.addComponent<SpriteRendererGroup>();
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "no member: the last alpha set, 1 at first";
    group.setAlpha(0.3f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.3f);
    // Without members the alpha is remembered apart from the colour, which stays opaque white.
    EXPECT_EQ(group.color(), Color::white());

    auto& sprite = node("Sprite", &root).addComponent<platform::SpriteRenderer>();
    ui::Node c = ui::canvas(*engine, "C");
    // The group moves under the canvas so that interface images and texts can be its children too.
    root.setParent(&c.object());
    auto& image = ui::node(root, "Image").image();
    auto& text = ui::text(root, "Text", "t");
    sprite.color = Color(1, 0, 0, 1);
    group.setAlpha(0.5f);
    EXPECT_EQ(sprite.color, Color(1, 0, 0, 0.5f)) << "red kept, alpha taken";
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_FLOAT_EQ(text.color.a, 1);
    group.setColor(Color(0, 0, 1, 0.8f));
    // The blue reached the sprite but not the image, as both flags are still off.
    EXPECT_EQ(image.color, Color::white());
    EXPECT_FLOAT_EQ(group.alpha(), 0.8f) << "read from the first sprite";

    // From here on a change of alpha or colour also reaches the image and the text made earlier.
    group.effectUIImages = group.effectUITexts = true;
    group.setAlpha(0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(text.color.a, 0.25f);

    // Starting from black makes the red channel a measure of how far the tween has come.
    group.setColor(Color(0, 0, 0, 1));
    SpriteRendererGroup::DOColor(group, Color(1, 1, 1, 1), 1.0f);
    // Half way through the second only a wide range from 0.1 to 0.9 is asked for, so the easing
    // curve may change. The later 0.6 s carries the tween past its end.
    engine->advance(0.5f);
    EXPECT_GT(sprite.color.r, 0.1f);
    EXPECT_LT(sprite.color.r, 0.9f);
    EXPECT_EQ(image.color, sprite.color) << "the group moves as one";
    engine->advance(0.6f);
    EXPECT_EQ(text.color, Color(1, 1, 1, 1));
}

// SpriteAlphaHelper carries the fade of a CanvasGroup above over to a sprite, which the group
// would not fade by itself. The sprite may never grow more opaque on the way down.
TEST_F(InterfaceModels, ASpriteFadesWithItsPanel) {
    ui::Node c = ui::canvas(*engine, "C");
    ui::Node panel = ui::node(c, "Panel");
    auto& cg = panel.add<platform::CanvasGroup>();
    platform::Object& s = node("Sprite", &panel.object());
    auto& sprite = s.addComponent<platform::SpriteRenderer>();
    s.addComponent<SpriteAlphaHelper>();
    platform::Object& alone = node("Alone");
    auto& lone = alone.addComponent<platform::SpriteRenderer>();
    lone.color = Color(0.2f, 0.3f, 0.4f, 0.9f);
    alone.addComponent<SpriteAlphaHelper>();
    platform::tween::alpha(cg, 0, 1.0f);
    // Higher than any alpha, so the first comparison holds.
    float last = 2;
    // 70 frames at 60 a second are about 1.17 s, enough for the one-second fade to finish.
    for (int f = 0; f < 70; ++f) {
        engine->runFrames(1);
        EXPECT_LE(sprite.color.a, last);
        last = sprite.color.a;
    }
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    // The helper rewrites the whole colour, not just the alpha: a red above 1 must survive without
    // being clamped.
    EXPECT_GT(sprite.color.r, 1) << "the stored tint";
    EXPECT_EQ(lone.color, Color(0.2f, 0.3f, 0.4f, 0.9f)) << "no panel above: never changed";
}
