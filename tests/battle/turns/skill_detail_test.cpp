// The skill row and the skill detail: names with their kind, temple values in the
// descriptions, the extra value from the knight's stats, and the rare knights' icons.
#include "battle/turns/ZNSkillDetailController.h"
#include "battle/turns/ZNSkillPanelController.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNBasicProperty.h"
#include "support/log_lines.h"
#include "support/rules_world.h"

#include <fstream>
#include <sstream>

namespace {
// Puts known skill texts into the game's own term table, so the expected strings do not depend on
// the shipped wording.
class SkillDetailTest : public SeatedGameTest {
  protected:
    SkillDetailTest() {
        // Our terms first: the first row of a term wins.
        std::ifstream shipped(platform::Resources::defaultRoot() / "Localization.csv", std::ios::binary);
        // Read in binary, so the line endings pass through unchanged.
        std::stringstream all;
        all << shipped.rdbuf();
        std::string text = all.str();
        // Goes in right after the header line, ahead of the shipped rows. If the text had no line
        // break, npos + 1 wraps to 0 and the rows would go to the very start.
        const size_t body = text.find('\n') + 1;
        text.insert(body, "Skill_DES_1,Blocks {0}% of damage,B{0},B{0}\n"
                          "Skill_DES_2,Slashes for {0}%,S{0},S{0}\n"
                          "Skill_DES_99,A plain hit,A,A\n"
                          "Skill_Name_2,Slash,S,S\n"
                          "Skill_Name_3,Fireball,F,F\n"
                          "Skill_Name_4_2,Star storm,X,X\n");
        writeAsset("Localization.csv", text);
    }

    // Builds a panel with parallel lists: entry i of the icon, name, mana and description lists
    // belongs to position i, so they must grow together.
    ZNSkillDetailController& detail(int positions = 3) {
        platform::Object& root = engine->createObject("Detail");
        auto& d = root.addComponent<ZNSkillDetailController>();
        for (int i = 0; i < positions; ++i) {
            platform::Object& p = engine->createObject("Pos" + std::to_string(i), &root);
            d.skillImgs.emplace_back(engine->createObject("Icon", &p).addComponent<platform::Image>());
            d.skillNameTexts.emplace_back(engine->createObject("Name", &p).addComponent<platform::Text>());
            d.skillMpConsumeTexts.emplace_back(engine->createObject("Mp", &p).addComponent<platform::Text>());
            d.skillTexts.emplace_back(engine->createObject("Des", &p).addComponent<platform::Text>());
        }
        // Indexed by skill number, 0 to 38; the names are longer than ten characters so that the
        // rare icon rule can cut them.
        for (int n = 0; n < 39; ++n) d.allSkillsSprites.push_back("Sprites/KVSkillIcon_assets/sklicon" + std::to_string(n) + "_name");
        return d;
    }
    // Magic power comes out as 200 × (1 + 50 %) = 300, and strength is chosen by each test.
    ZNBasicProperty& knight(int str) {
        auto& k = engine->createObject("Knight").addComponent<ZNBasicProperty>();
        k.STR = Number(str);
        k.MGDamage = Number(200);
        k.MGRate = 50;
        return k;
    }
    LogLines log;
    // node counts from 0 at Skill1, so node 1 is the career's second skill.
    void templeLevel(ZNConstants::CareerType career, int node, int level) {
        (*dm().getTempleByCareer(career))[size_t(int(ZNTempleType::Skill1) + node)] = level;
    }
};

TEST_F(SkillDetailTest, DescriptionsShowTheBaseValueOrTheTempleRaiseInGreen) {
    auto& d = detail();
    // Without a knight only the temple value is filled in, with no extra number from stats.
    d.addSkill(0, 1, "Block", 5, nullptr, 10);
    EXPECT_EQ(d.skillTexts[0]->text, "Blocks 30% of damage");
    EXPECT_EQ(d.skillMpConsumeTexts[0]->text, ZNGameManager::T("MpConsumeText") + "5");
    templeLevel(ZNConstants::CareerType::Soldier, 1, 3);
    // The text is composed when the skill is added, so a new temple level shows only after adding
    // it again. The total of 45 includes the raise of 15 over the base 30, which is repeated in
    // green.
    d.addSkill(0, 1, "Block", 5, nullptr, 10);
    EXPECT_EQ(d.skillTexts[0]->text, "Blocks 45<color=#68C26CFF>(15)</color>% of damage");
    // A description without {0} stays as written.
    d.addSkill(1, 99, "Attack", 0, nullptr, 10);
    EXPECT_EQ(d.skillTexts[1]->text, "A plain hit");
}

TEST_F(SkillDetailTest, SlashAddsTheKnightsStrengthTimesTheTempleValue) {
    auto& d = detail();
    // The original value and the temple's raise are added: 150 + 0 gives a factor of 1.5. Both are
    // fixed here so that the result does not depend on the shipped balance.
    dm().skillOriginBuffs[ZNConstants::CareerType::Soldier][ZNTempleType::Skill3] = 150;
    dm().skillBuffs[ZNConstants::CareerType::Soldier][ZNTempleType::Skill3] = 0;
    ASSERT_FLOAT_EQ(dm().getSkillTempleValByType(2), 1.5f);
    auto& k = knight(1000);
    d.addSkill(0, 2, "Slash", 8, &k, 10);
    // The stat is multiplied by the factor: 1,000 × 1.5 = 1,500, appended after the percentage
    // text.
    EXPECT_EQ(d.skillTexts[0]->text, "Slashes for 150%" + ZNSkillDetailController::getValDes(Number(1500)));
    // The basic attack shows the strength itself, without a temple factor.
    EXPECT_EQ(ZNSkillDetailController::getExtraSkillDesVal(99, k), ZNSkillDetailController::getValDes(Number(1000)));
    EXPECT_EQ(ZNSkillDetailController::getExtraSkillDesVal(1, k), "") << "Block has no extra value";
    // Magic: 200 damage at a rate of 50 is 300 power.
    const float v = dm().getSkillTempleValByType(3);
    // Fireball scales magic power rather than strength, with its own temple value as the factor.
    EXPECT_EQ(ZNSkillDetailController::getExtraSkillDesVal(3, k), ZNSkillDetailController::getValDes(Number(300) * v));
}

TEST_F(SkillDetailTest, NamesCarryTheirKindAndRareKnightsRenameLaterSkills) {
    auto& d = detail();
    // The same icon and name rules apply by position: the first keeps its ordinary look even for a
    // rare knight, while the next takes the _2 term and the ten-character icon, here sklicon4_n
    // plus _2.
    d.initSkillDetailPanel({3, 4, 2}, {"Fireball", "Storm", "Slash"}, nullptr, 10000003);
    EXPECT_EQ(d.skillNameTexts[0]->text, "Fireball" + ZNGameManager::T("C7Knight31"));
    EXPECT_EQ(d.skillImgs[0]->sprite, "Sprites/KVSkillIcon_assets/sklicon3_name");
    EXPECT_EQ(d.skillNameTexts[1]->text, "Star storm") << "a rare knight's second skill";
    EXPECT_EQ(d.skillImgs[1]->sprite, "Sprites/KVSkillIcon_assets/sklicon4_n_2");
    // One skill for a panel of three: the positions left over must be emptied, or the previous
    // knight's skills would remain visible.
    d.initSkillDetailPanel({2}, {"Slash"}, nullptr, 10);
    EXPECT_EQ(d.skillNameTexts[0]->text, "Slash" + ZNGameManager::T("C7Knight32"));
    EXPECT_EQ(d.skillImgs[1]->sprite, ZNSkillDetailController::kEmptyIcon);
    EXPECT_EQ(d.skillTexts[1]->text, "");

    d.allSkillsSprites[5] = "Sprites/KVSkillIcon_assets/short";
    // Uses position 1, because position 0 is not renamed and would not reach the short-name case.
    d.addSkill(1, 5, "EnergyBlast", 0, nullptr, 10000001);
    EXPECT_EQ(d.skillImgs[1]->sprite, "Sprites/KVSkillIcon_assets/short_2") << "a short name is used whole";
    EXPECT_EQ(log.count("shorter than 10"), 1);
}

TEST_F(SkillDetailTest, TheSkillRowFillsByNameAndOpensTheDetail) {
    platform::Object& root = engine->createObject("Row");
    auto& row = root.addComponent<ZNSkillPanelController>();
    for (int i = 0; i < 3; ++i) row.skillImgs.emplace_back(engine->createObject("Icon", &root).addComponent<platform::Image>());
    // Filled with stale values, so an entry the panel fails to overwrite is noticed.
    row.skillIds.assign(3, 7);
    row.skillNames.assign(3, "old");
    for (int n = 0; n < 39; ++n) row.allSkillsSprites.push_back("Sprites/KVSkillIcon_assets/sklicon" + std::to_string(n) + "_name");
    auto& d = detail();
    row.skillDetailController = d;
    auto& k = knight(1000);
    row.initSkillPanel({"Slash", "NoSuchSkill"}, &k, 10000008);
    // An unknown name keeps its text but gets index 0, whereas a position without a name gets −1,
    // so the two can be told apart.
    EXPECT_EQ(row.skillIds, (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(row.skillNames, (std::vector<std::string>{"Slash", "NoSuchSkill", ""}));
    // Here the row appends _2 to the complete file name and does so even at the first position,
    // unlike the detail panel, which cuts to ten characters and starts at the second.
    EXPECT_EQ(row.skillImgs[0]->sprite, "Sprites/KVSkillIcon_assets/sklicon2_name_2") << "knight 10000008's row";
    EXPECT_FALSE(row.skillImgs[2]->gameObject().activeSelf());
    row.initSkillPanel({"Slash"}, &k, 10);
    EXPECT_EQ(row.skillImgs[0]->sprite, "Sprites/KVSkillIcon_assets/sklicon2_name");
    row.showSkillsDetailPanel();
    // The detail shows what the latest initSkillPanel stored, so the row must be filled before it
    // is opened.
    EXPECT_EQ(d.skillNameTexts[0]->text, "Slash" + ZNGameManager::T("C7Knight32"));
    EXPECT_EQ(d.skillNameTexts[1]->text, "") << "the empty positions stay empty";
}
} // namespace
