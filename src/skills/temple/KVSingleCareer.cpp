/*
 * Shows one career as a button and passes a tap on to the panel that owns it. The first tap
 * searches this object and its parents for a component implementing the wanted target, and the Ref
 * keeps it for later taps. Without such a panel the tap is only logged.
 */
#include "skills/temple/KVSingleCareer.h"

#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"

// The nearest match wins. It is returned as a Component because the Ref stores that type, so the
// tap handlers cast it back to the target.
template <class T> platform::Component* KVSingleCareer::findAbove() const {
    for (const platform::Object* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<T*>(c.get())) return c.get();
    return nullptr;
}

void KVSingleCareer::initCareer() {
    const auto i = size_t(career);
    if (auto* img = icon.get(); img && i < iconSps.size()) img->sprite = iconSps[i];
    if (auto* t = careerText.get()) t->text = ZNDataManager::getCareerStr(int(career));
}

void KVSingleCareer::selectBtnTapped() {
    if (!replaceKnight) replaceKnight = platform::Ref<platform::Component>(findAbove<ReplaceTarget>());
    auto* target = dynamic_cast<ReplaceTarget*>(replaceKnight.get());
    if (!target) {
        platform::logInfo("career button ", gameObject().path(), ": no replacement panel above it");
        return;
    }
    target->selectCareer(career);
}

void KVSingleCareer::selectSkillTempleBtnTapped() {
    if (!skillTemple) skillTemple = platform::Ref<platform::Component>(findAbove<TempleTarget>());
    auto* target = dynamic_cast<TempleTarget*>(skillTemple.get());
    if (!target) {
        platform::logInfo("career button ", gameObject().path(), ": no temple above it");
        return;
    }
    // The career must be chosen first, since the nodes rebuilt next take theirs from the temple.
    target->selectCareer(career);
    target->initTemple();
    target->tapFirstTemple();
}

void KVSingleCareer::initSelectState() {
    if (auto* a = selectAnim.get()) a->setActive(true);
    if (auto* g = canvasGroup.get()) g->alpha = 0.8f;
}

void KVSingleCareer::initUnSelectState() {
    if (auto* a = selectAnim.get()) a->setActive(false);
    if (auto* g = canvasGroup.get()) g->alpha = 1;
}
