#pragma once
// The collection of the nine special knights: one cell each with figure, career and
// name, locked with a still figure while the player owns none of that id; a locked
// cell's tap says how to get the knight. Cells past the ninth are empty.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class ScrollRect;
class Text;
}  // namespace platform
class CharacterModelController;

class KVSingleIllustration : public platform::Component {
public:
    int itemId = 0;
    bool isRareKnightOwned = false;
    platform::Ref<CharacterModelController> characterModel;
    platform::Ref<platform::Image> frameImg, careerImg;
    platform::Ref<platform::Text> nameText, hintText;
    std::vector<std::string> frameSps;  // knight frame, empty frame, empty career picture
    platform::Ref<platform::Object> lockState;

    void InitHero();
    void initEmpty();
    void BtnTapped();
    // The hint of a locked knight: its summon stone and name in the term's slots.
    static std::string lockedHint(int heroId);
};

class KVIllustarionPanel : public platform::Component {
public:
    std::vector<platform::Ref<KVSingleIllustration>> items;
    int rareKnightCount = 9;
    platform::Ref<platform::ScrollRect> scrollRect;

    // The scene's collection, shown and filled; false when the scene has none.
    static bool open(platform::Engine& engine);
    void illustrationBtnTapped();
    void initIllustrationPanel();
    void closeBtnTapped();
};
