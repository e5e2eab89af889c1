/*
 * Shows one figure at a time out of a cache with one place per model kind. Both init calls turn an
 * id into a kind and a set of looks and end in show, which creates the figure if needed, makes it
 * the only active one, resets its place and lets it dress itself. Knights get their kind from the
 * id; enemies get it from a table or from the game type.
 */
#include "battle/figures/CharacterModelController.h"

#include "battle/figures/ModelLog.h"
#include "battle/figures/ModelManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
// Indexed by the special hero's offset from kFirstSpecialHeroId, so the order matters and the nine
// entries must cover each id that isSpecialHeroId accepts.
constexpr int kSpecialKnightKinds[] = {17, 18, 19, 20, 21, 26, 27, 30, 31};
constexpr int kDimensionBossKind = 22;

bool validKind(int kind) { return kind >= 0 && kind < CharacterModelController::kModelKinds; }
}  // namespace

CharacterModel* CharacterModelController::characterModel(int kind) const {
    return validKind(kind) ? characterModels[size_t(kind)].get() : nullptr;
}

int CharacterModelController::modelKindOfKnight(int heroId) {
    if (ZNDataManager::isSpecialHeroId(heroId)) return kSpecialKnightKinds[heroId - ZNDataManager::kFirstSpecialHeroId];
    // Integer division keeps the leading digits: 1200345 gives kind 12.
    return heroId / 100000;
}

CharacterModelController::Looks CharacterModelController::looksOf(int id) {
    // Each draw is 1 to 5 and depends only on the id and its key, so a figure keeps its looks
    // between calls.
    return {ZNDataManager::Rand(1, 6, id, 5), ZNDataManager::Rand(1, 6, id, 6), ZNDataManager::Rand(1, 6, id, 8),
            ZNDataManager::Rand(1, 6, id, 9)};
}

void CharacterModelController::initCharacterModel(int hashcode, CharacterAnimType, float scale) {
    ZNDataManager& data = ZNDataManager::Instance();
    const int id = data.getHeroIdByHashCode(hashcode);
    Looks looks = looksOf(id);
    // The worn item's id takes the place of the drawn weapon number; an id of 0 counts as no item.
    if (auto hand = data.GetHeroEquipMasterHand(hashcode); hand && hand->equipId() != 0)
        looks.equip2 = hand->equipId();
    show(modelKindOfKnight(id), id, hashcode, looks, scale, true);
}

void CharacterModelController::initCharacterModelById(int id, CharacterAnimType animType, float scale,
                                                      bool isFacingRight) {
    if (animType != CharacterAnimType::Enemy) {
        show(modelKindOfKnight(id), id, 0, looksOf(id), scale, isFacingRight);
        return;
    }
    const ResourceTable table = ZNDataManager::Instance().ReadAnimFromCSV(getFileNameByAnimType(animType));
    const bool dimensionBoss = ZNGameManager::Instance().gameType == ZNConstants::GameType::DimensionBoss;
    // Every matching row is applied in table order; the last one wins.
    for (const TableRow& row : table) {
        if (getInteger(row["id"]) != id) continue;
        // In a dimension boss game the row's own model type is ignored, but a matching row is
        // still needed.
        const int kind = dimensionBoss ? kDimensionBossKind : getInteger(row["modelType"]);
        show(kind, id, 0, looksOf(id), scale, isFacingRight);
    }
}

void CharacterModelController::show(int kind, int id, int hashcode, const Looks& looks, float scale,
                                    bool isFacingRight) {
    if (!validKind(kind)) {
        ModelLog::once(engine(), id, "model kind " + std::to_string(kind));
        // -1 matches no kind, so an unknown kind hides all figures.
        setModelActiveByIndex(-1);
        return;
    }
    const auto type = CharacterModelType(kind);
    // Creation comes first, since activation and selection only see figures already in the cache.
    checkModelExist(type);
    setModelActiveByIndex(kind);
    setCurrentCharacterModel(type);
    CharacterModel* model = characterModel(kind);
    if (!model) return;
    // The id must be in place before initCharacterModel, because the members' seeded draws use it.
    model->linkedCharacterId = id;
    model->linkedCharacterHashcode = hashcode;
    model->isModelAlignBottom = isModelAlignBottom;
    // The members' lifts are from the rest place: a figure shown again must not climb.
    model->gameObject().transform.localPosition = {};
    model->initCharacterModel(looks.head, looks.body, 0, 0, 0, 0, looks.equip1, looks.equip2, scale);
    model->setFaceDir(isFacingRight);
}

void CharacterModelController::setEmptyCharacterModel() { setModelActiveByIndex(-1); }

void CharacterModelController::setModelActiveByIndex(int index) {
    for (int kind = 0; kind < kModelKinds; ++kind)
        if (CharacterModel* m = characterModel(kind)) m->gameObject().setActive(kind == index);
}

void CharacterModelController::checkModelExist(CharacterModelType modelType) {
    const int kind = int(modelType);
    // A figure is made once per kind and then reused; a failed attempt stores nothing, so the next
    // show tries again.
    if (!validKind(kind) || characterModels[size_t(kind)]) return;
    const std::string& path = ModelManager::Instance().templateOf(kind, isModelAlignBottom);
    platform::Object* figure = path.empty() ? nullptr : engine().resources().instantiate(path, &gameObject());
    CharacterModel* model = figure ? figure->getComponent<CharacterModel>() : nullptr;
    if (!model) {
        ModelLog::once(engine(), kind, "figure template " + path);
        // An instance without a CharacterModel would stay behind as a stray child, so it is
        // removed.
        if (figure) engine().destroy(*figure);
        return;
    }
    figure->transform.localScale = {1, 1};
    figure->transform.localPosition = {};
    characterModels[size_t(kind)] = platform::Ref<CharacterModel>(model);
}

void CharacterModelController::setCurrentCharacterModel(CharacterModelType modelType) {
    CharacterModel* model = characterModel(int(modelType));
    _currentCharacterModel = platform::Ref<CharacterModel>(model);
    if (model) model->modelType = modelType;
}

std::string CharacterModelController::getFileNameByAnimType(CharacterAnimType animType) {
    const int v = int(animType);
    if (animType == CharacterAnimType::Enemy) return "enemyAnim";
    // Values 0 to 10 name a knight table, so 3 gives "knightAnim3"; the rest, apart from Enemy,
    // give an empty name.
    if (v >= 0 && v <= 10) return "knightAnim" + std::to_string(v);
    return {};
}

int CharacterModelController::getInteger(std::string_view s) { return ZNDataManager::getInteger(s); }
