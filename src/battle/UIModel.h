#pragma once
// A figure shown on a screen rather than in a fight: it takes a model id (the linked
// ids the save keeps for such figures) and plays one named animation.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>

class CharacterModelController;

class UIModel : public platform::Component {
public:
    int modelId = 0;
    std::string animation;  // the animation playing, "" before the first
    bool loop = true;
    platform::Ref<CharacterModelController> model;

    void initCharacterModel(int id);
    void PlayAnimation(std::string_view name, bool looping);
};
