// Badges of the kingdom's targets, achievements, congress and jobs. Rows come from the
// tables "achievement" and "target"; a record without a row is never finished.
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"

#include <optional>
#include <vector>

namespace {
GDEPlayerData& redDotsTargetsPlayer() { return *ZNDataManager::Instance().playerData; }

// Returns the first row with this id as a copy, so the caller can keep it after the table read
// here is gone. The table is asked for again on each call.
std::optional<TableRow> rowById(const char* table, int id) {
    auto& dm = ZNDataManager::Instance();
    for (const TableRow& row : dm.ReadFromCSV(table))
        if (ZNDataManager::getInteger(row["id"]) == id) return row;
    return std::nullopt;
}

// One "mission" cell taken apart: kind, object id and required amount, separated by commas. Parts
// the cell lacks keep these defaults.
struct Mission {
    std::string kind;
    int objectId = 0;
    int required = 0;
};

// Keeps empty parts: "a,,b" gives "a", "" and "b". An empty text gives one empty part, so the
// result always has at least one element.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string_view::npos; from = at + 1)
        parts.emplace_back(text.substr(from, at - from));
    parts.emplace_back(text.substr(from));
    return parts;
}

// "material,5,20" becomes kind "material", objectId 5 and required 20. A cell with the kind alone
// leaves required at 0, which a count of 0 already meets.
Mission missionOf(const TableRow& row) {
    const std::vector<std::string> parts = split(row["mission"], ',');
    Mission m;
    if (parts.size() > 0) m.kind = parts[0];
    if (parts.size() > 1) m.objectId = ZNDataManager::getInteger(parts[1]);
    if (parts.size() > 2) m.required = ZNDataManager::getInteger(parts[2]);
    return m;
}

// Material and potion are counted for every caller. The other kinds are counted only in the badge
// form; otherwise they give 0, so such a target is not done while it requires more than 0.
int itemsCount(const Mission& m, bool badgeForm) {
    auto& dm = ZNDataManager::Instance();
    if (m.kind == "material") return dm.getMaterialNum(m.objectId);
    if (m.kind == "potion") return dm.getPotionNum(m.objectId);
    if (!badgeForm) return 0;
    if (m.kind == "castleLv") return dm.getMainCastleLevel();
    if (m.kind == "passLv") return dm.GetMaxPassLevel();
    if (m.kind == "upgradeWood") return dm.getWoodMineLv();
    // A yes or no as 1 or 0: kingdomLv 0 gives 0 + 1 > 1, which is false, and kingdomLv 1 gives 2
    // > 1, which is true.
    if (m.kind == "unlockJobs" || m.kind == "unlockForge") return redDotsTargetsPlayer().kingdomLv() + 1 > 1 ? 1 : 0;
    if (m.kind == "exchangeMaterial") return dm.settingData->ExchangeMaterialState();
    return 0;
}

// Does nothing when the panel is gone or the hook was not set, so badges can call it without
// checking first.
void refreshCongress(KVBasicRedDotController& badge, const platform::Ref<platform::Object>& panel) {
    auto& hooks = KVRedDotHooks::of(badge.engine());
    if (auto* p = panel.get(); p && hooks.initCongressPanel) hooks.initCongressPanel(*p);
}
} // namespace

// True at the first achievement whose reward is still unclaimed and whose progress, looked up by
// achieveType, has reached achieveNum. The league badge uses it too.
bool KVRedDotAchievement::achievementFinished() {
    auto& dm = ZNDataManager::Instance();
    if (!redDotsTargetsPlayer().achievements) return false;
    for (const auto& record : *redDotsTargetsPlayer().achievements) {
        if (!record || record->isRewardReceived()) continue;
        const auto row = rowById("achievement", record->id());
        if (!row) continue;
        if (dm.getAchievementDataByType((*row)["achieveType"]) >= ZNDataManager::getInteger((*row)["achieveNum"]))
            return true;
    }
    return false;
}

void KVRedDotAchievement::CheckRedDot() {
    hideRedDot();
    if (achievementFinished()) showRedDot();
}

// Targets of type "items" are measured by what the player has, the others by the progress kept for
// the given NPC. Reaching the required number exactly is enough.
bool KVRedDotTarget::targetDone(int id, int npcId, bool badgeForm) {
    const auto row = rowById("target", id);
    if (!row) return false;
    const Mission m = missionOf(*row);
    const int count = (*row)["type"] == "items" ? itemsCount(m, badgeForm)
                                                  : ZNDataManager::Instance().getTargetProgressNum(npcId);
    return count >= m.required;
}

// Nothing counts until tut_deco is 1 and the guide target is finished. Then one of the first three
// NPCs in state 1 is enough; failing that, a finished target is looked for.
bool KVRedDotCongress::congressCondition(bool allTargets) {
    auto& dm = ZNDataManager::Instance();
    if (dm.settingData->tut_deco() != 1 || !dm.checkIfPlayerFinishGuideTarget()) return false;
    if (const auto& npcs = redDotsTargetsPlayer().npcs)
        for (size_t i = 0; i < 3 && i < npcs->size(); ++i)
            if ((*npcs)[i] && (*npcs)[i]->state() == 1) return true;
    if (!redDotsTargetsPlayer().targets) return false;
    for (const auto& t : *redDotsTargetsPlayer().targets) {
        // Without allTargets, ids below 12000 are passed over: 11999 is skipped, 12000 is tested.
        // Null entries are skipped either way.
        if (!t || (!allTargets && t->id() < 12000)) continue;
        if (KVRedDotTarget::targetDone(t->id(), t->NPCID(), false)) return true;
    }
    return false;
}

void KVRedDotCongress::CheckRedDot() {
    // The panel hook runs before the condition is read, so whatever it changes already counts in
    // this check.
    refreshCongress(*this, congressPanel);
    hideRedDot();
    if (congressCondition(false)) showRedDot();
}

void KVRedDotLeague::CheckRedDot() {
    hideRedDot();
    // Covers achievements and the congress together, here with targets of every id. The congress
    // panel is refreshed even when an achievement alone already decides the badge.
    const bool achievement = KVRedDotAchievement::achievementFinished();
    refreshCongress(*this, congressPanel);
    if (achievement || KVRedDotCongress::congressCondition(true)) showRedDot();
}

// Fills the row's translated description: {0} becomes the object's name and {1} the required
// amount. With "potion,4,3", {0} is the name of potion 4 and {1} is "3". An id without a row gives
// an empty text.
std::string KVRedDotTarget::firstTargetName(int id) {
    const auto row = rowById("target", id);
    if (!row) return {};
    const Mission m = missionOf(*row);
    auto& dm = ZNDataManager::Instance();
    std::string name;
    // The kind decides where the name comes from. For a hire kind the first four characters are
    // cut and the rest is the translation key, so "hireSmith" looks up "Smith"; a kind containing
    // "hire" has at least four characters, so the cut cannot throw. A kind that matches no branch
    // leaves the name empty and {0} disappears.
    if (m.kind == "potion")
        name = dm.getPotionNameById(m.objectId);
    else if (m.kind == "material")
        name = dm.getMaterialNameById(m.objectId);
    else if (m.kind.find("hire") != std::string::npos)
        name = ZNGameManager::T(m.kind.substr(4));
    else if (m.kind.find("forge") != std::string::npos || m.kind == "killBoss")
        name = std::to_string(m.objectId);
    std::string text = ZNGameManager::T((*row)["description"]);
    text = Utility::ReplaceAll(text, "{0}", name);
    return Utility::ReplaceAll(text, "{1}", std::to_string(m.required));
}

// The badge shows whenever there are targets. It starts with sprite 1 and the number of targets,
// and the first finished target switches it to sprite 0 and blanks the number.
void KVRedDotTarget::CheckRedDot() {
    hideRedDot();
    const auto& targets = redDotsTargetsPlayer().targets;
    if (!targets || targets->empty()) return;
    if (redotImg) redotImg->sprite = redDotSprites[1];
    showRedDot();
    if (targetNumText) targetNumText->text = std::to_string(targets->size());
    if (firstTargetNameText && targets->front()) firstTargetNameText->text = firstTargetName(targets->front()->id());
    for (const auto& t : *targets) {
        if (!t || !targetDone(t->id(), t->NPCID(), true)) continue;
        if (redotImg) redotImg->sprite = redDotSprites[0];
        if (targetNumText) targetNumText->text = "";
        return;
    }
}

void KVRedDotJobs::CheckRedDot() {
    hideRedDot();
    auto& hooks = KVRedDotHooks::of(engine());
    if (auto* panel = jobsPanel.get(); panel && hooks.jobsPanelFull && hooks.jobsPanelFull(*panel)) showRedDot();
}

// Keeps the cell once found and asks the hook again only while the reference is empty, so a cell
// that did not exist at an earlier check can still be picked up.
void KVRedDotSingleJob::findJob() {
    auto& hooks = KVRedDotHooks::of(engine());
    if (!job && hooks.findJobCell)
        if (platform::Object* cell = hooks.findJobCell(gameObject())) job = *cell;
}

void KVRedDotSingleJob::CheckRedDot() {
    findJob();
    hideRedDot();
    auto& hooks = KVRedDotHooks::of(engine());
    if (auto* cell = job.get(); cell && hooks.jobCellFull && hooks.jobCellFull(*cell)) showRedDot();
}
