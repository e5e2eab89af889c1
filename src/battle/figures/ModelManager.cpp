/*
 * Builds the template names and paths of the model kinds once, in the constructor, and answers
 * look-ups by kind. Registration uses the same templateName, so paths and registered templates
 * agree.
 */
#include "battle/figures/ModelManager.h"

namespace {
// The template names of the kinds 0 to 31, without "model_".
constexpr const char* kKindNames[ModelManager::kModelKinds] = {
    "soldier",      "mage",         "preist",       "archer",        "paladin",       "thief",
    "tramp",        "elf",          "angel",        "enemy_1",       "enemy_2",       "enemy_3",
    "enemy_boss_1", "enemy_boss_2", "final_boss_1", "final_boss_2",  "final_boss_3",  "rare_kight1",
    "rare_kight2",  "rare_kight3",  "rare_kight4",  "rare_kight5",   "dimension_boss", "assasin",
    "pugilist",     "shield",       "rare_kight6",  "rare_kight7",   "dancer",        "tamer",
    "rare_kight8",  "rare_kight9"};
// templateOf returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

ModelManager::ModelManager() {
    for (int kind = 0; kind < kModelKinds; ++kind) {
        models[size_t(kind)] = "Models/" + templateName(kind, false);
        if (kind < kFirstRegularOnlyKind) bottomModels[size_t(kind)] = "Models/" + templateName(kind, true);
    }
}

std::string ModelManager::templateName(int kind, bool alignBottom) {
    if (kind < 0 || kind >= kModelKinds) return {};
    // Kind 7 gives "model_bottom_elf"; kind 28 has no bottom form and falls through to
    // "model_dancer".
    if (alignBottom && kind < kFirstRegularOnlyKind) return std::string("model_bottom_") + kKindNames[kind];
    return std::string("model_") + kKindNames[kind];
}

const std::string& ModelManager::templateOf(int kind, bool alignBottom) const {
    if (kind < 0 || kind >= kModelKinds) return kNone;
    // An empty bottom entry falls back to the regular template, so kinds 25 to 31 still get a
    // figure.
    if (alignBottom && !bottomModels[size_t(kind)].empty()) return bottomModels[size_t(kind)];
    return models[size_t(kind)];
}
