// The layouts of the summon offer, its result cards and the pass-level knight rows.
#include "knights/hire/KVSummonBuild.h"

#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "knights/roster/KVSingleDrop.h"
#include "knights/hire/KVSummonPanel.h"
#include "knights/hire/KVSummonResult.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "knights/careers/KnightRewardItem.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;
using namespace knightui;

namespace {
KVSingleDrop& dropCard(Node parent, int i) {
    Node cell = parent.child("Drop" + std::to_string(i)).size(300, 340);
    auto& drop = cell.add<KVSingleDrop>();
    drop.itemImg = cell.child("Icon").size(200, 200).at(0, 50).image("Sprites/empty");
    drop.itemName = label(cell, "Name", 0, -90, 26, 300);
    drop.itemNumText = label(cell, "Num", 60, -20, 30, 160);
    return drop;
}

KVSummonResult& buildResult(Node root) {
    Node panel = ui::panel(root, "SummonResultPanel", {1100, 1300}, Color::rgba8(30, 34, 52, 250));
    auto& result = panel.add<KVSummonResult>();
    // Three cards of 300 with two gaps of 20 take 940 of the 1000 width, and two rows of 340 with
    // one gap take 700 of the 760 height, so six cards fit.
    auto& grid = ui::grid(panel, "Drops", {300, 340}, {20, 20}, {1000, 760});
    // Order matters: initSummonStone addresses the cards by index, 0 for the material, 1 and 2 for
    // the potions, 3 to 5 for handheld, armor and stone. No career package is longer than six
    // entries.
    for (int i = 0; i < 6; ++i) result.drops.emplace_back(dropCard(Node(grid.gameObject()), i));
    result.numText = label(panel, "NumText", 0, -460, 34);
    button(panel, "CloseButton", "X", 470, 580, call(result, [](KVSummonResult& r) { r.closeBtnTapped(); }),
           {120, 100});
    panel.active(false);
    return result;
}
}  // namespace

void buildSummonPanel(platform::Object& canvas) {
    Node root = ui::panel(Node(canvas), "SummonPanel", {1242, 2280}, Color::rgba8(26, 24, 44, 245));
    root.stretch();
    auto& summon = root.add<KVSummonPanel>();
    // The order has to match refreshLogo, which picks entry 1 for English, 2 for Traditional
    // Chinese and 0 otherwise.
    summon.logoSps = {"Sprites/Summon/logo_cn", "Sprites/Summon/logo_en", "Sprites/Summon/logo_tw"};
    summon.logoImg = root.child("Logo").size(700, 300).at(0, 700).image("Sprites/Summon/logo_cn");
    // Turns a KVSummonPanel method into a button handler; the method pointer is captured by value
    // because the handler outlives this function.
    auto tap = [&summon](void (KVSummonPanel::*fn)()) {
        return call(summon, [fn](KVSummonPanel& s) { (s.*fn)(); });
    };
    button(root, "SummonButton", "SummonBtn", 0, -500, tap(&KVSummonPanel::summonBtnTapped), {420, 140});
    button(root, "InfoButton", "i", -520, 880, tap(&KVSummonPanel::summonInfoBtnTapped), {110, 110});
    button(root, "CloseButton", "X", 520, 880, call(root.object(), [](platform::Object& o) { o.setActive(false); }),
           {140, 110});
    Node anim = root.child("SummonAnim").size(700, 700);
    anim.image("Sprites/Summon/summon_anim");
    anim.add<platform::CanvasGroup>();
    anim.active(false);
    summon.summonAnim = anim.object();
    // Both refs lead to the same object: summonPanel is used to open it, summonResult to fill it.
    auto& result = buildResult(root);
    summon.summonResult = result;
    summon.summonPanel = result.gameObject();
    // The offer starts closed, and its sequence needs it shown, so grantPurchasedSummon opens it
    // before summoning.
    root.active(false);
}

// Returns the row so that the caller can run InitItem on it; until then the icon is the first star
// picture.
KnightRewardItem& buildKnightRewardRow(Node parent, const std::string& name) {
    Node row = parent.child(name).size(1100, 200);
    row.image("Sprites/Knight/reward_row");
    auto& item = row.add<KnightRewardItem>();
    // These go in before the icon is built, because the icon takes its first picture from
    // heroSprites[0].
    item.heroSprites = {"Sprites/Knight/reward_star1", "Sprites/Knight/reward_star2", "Sprites/Knight/reward_star3",
                        "Sprites/Knight/reward_star4", "Sprites/Knight/reward_star5"};
    item.btnSprites = {"Sprites/Knight/claim_on", "Sprites/Knight/claim_off"};
    item.icon = row.child("Icon").size(150, 150).at(-450, 0).image(item.heroSprites[0]);
    item.knightRewardInfo = label(row, "Info", -80, 40, 30, 560);
    item.knightRewardNeed = label(row, "Need", -80, -40, 26, 560);
    item.knightRewardProgress = label(row, "Progress", 400, 60, 26, 200);
    auto& claim = button(row, "ClaimButton", "Claim", 400, -20, call(item, [](KnightRewardItem& r) {
                             r.ClaimBtnTapped();
                         }), {220, 90});
    item.claimBtn = claim;
    // The dereference counts on the button having a Text child, which is found even while
    // inactive.
    item.claimBtnText = *claim.gameObject().getComponentInChildren<platform::Text>(true);
    item.claimBtnText->color = Color::rgba8(255, 236, 160);
    Node anim = row.child("GetKnightAnim").size(400, 400);
    anim.image("Sprites/Knight/hire_anim");
    anim.active(false);
    item.getKnightAnim = anim.object();
    item.rareHeroInfo = buildCard(row, "RareHeroInfoPanel", item.rareHeroInfoPanel);
    return item;
}

void buildKnightRewardRows(Node list, platform::Object* passLvPanel) {
    const auto& rows = KnightRewardItem::rows();
    // The index goes both into the row's name and into InitItem, so KnightReward0 is the first
    // entry of KnightRewardItem::rows.
    for (size_t i = 0; i < rows.size(); ++i)
        buildKnightRewardRow(list, "KnightReward" + std::to_string(i)).InitItem(rows[i], int(i), passLvPanel);
}
