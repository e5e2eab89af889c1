/*
 * Keeps the figure's model id and its requested animation; the id is also passed on to the linked
 * model, if there is one.
 */
#include "battle/UIModel.h"

#include "battle/CharacterModelController.h"

void UIModel::initCharacterModel(int id) {
    modelId = id;
    if (auto* m = model.get())
        m->initCharacterModelById(id, ZNConstants::CharacterAnimType::Dancer, 1.0f, true);
}

void UIModel::PlayAnimation(std::string_view name, bool looping) {
    animation = std::string(name);
    loop = looping;
}
