// The knight sheet: skills by total star, the second stone, automatic equipping slot by
// slot, removing, and the questions before firing.
#include "knight_world.h"

#include "battle/turns/ZNSkillPanelController.h"
#include "platform/ui/graphic.h"
#include "rules/ZNStatComponents.h"

namespace {
struct Sheet : KnightWorld, ::testing::Test {
    // The manager is shared through its instance, so a selection type set elsewhere could carry
    // over. It is set to All before each test.
    Sheet() { ZNGameManager::Instance().knightSelectType = ZNConstants::KnightSelectType::All; }
};

TEST_F(Sheet, SkillsFollowTheStarWithItsStarUps) {
    // Skills follow the total star, not the one in the id. Knight 5 has one star and one skill,
    // but with 2 star-ups it counts as three stars and gets two skills, the same as 40005.
    for (auto [id, ups, count] : {std::tuple{40005, 0, 2}, {80005, 0, 3}, {5, 2, 2}, {5, 0, 1}}) {
        auto& s = sheetOf(join(id, ups));
        EXPECT_EQ(s.skills.size(), size_t(count)) << id << "+" << ups;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown("HeroDetail/SkillRow/Skill" + std::to_string(i)), i < count);
        // Each shown skill wears its own icon from the skill templates.
        const auto* icon = world.object(std::string(kCanvas) + "HeroDetail/SkillRow/Skill0").getComponent<platform::Image>();
        ASSERT_TRUE(icon);
        // A result of 0 from `rfind` with start 0 means that the path begins with this text, so
        // the icon's number is left open.
        EXPECT_EQ(icon->sprite.rfind("Sprites/KVSkillIcon_assets/sklicon", 0), 0u) << icon->sprite;
    }
}

TEST_F(Sheet, AOneStoneKnightHidesTheSecondSlotAndItsRecordAddsNothing) {
    const int hash = join(40005);  // three stars: one stone
    dm().addStone(60013, 1, 0, 0, 1);
    dm().equipStone(hash, 60013, 1, 0, 0, 50, true);  // left over in the second record
    auto& s = sheetOf(hash);
    EXPECT_FALSE(s.canEquipTwoStones);
    EXPECT_FALSE(shown("HeroDetail/Stone2Button"));
    // Only the owner's health percentage is applied to the knight's base health. If the stone in
    // the hidden slot still counted, the sheet would show a different value.
    EXPECT_EQ(s.HP, s._hero->HP * (1.0f + float(dm().getHpPerc()) / 100.0f));
}

TEST_F(Sheet, AutomaticEquippingFillsMainThenOffHandAndReplacesOnlyTheSecondStone) {
    const int hash = join(80005);  // five stars: two stones
    dm().addHandheld(50013, 1, 0, 0, 1);
    dm().addHandheld(50012, 1, 0, 0, 1);
    dm().addStone(60013, 1, 0, 0, 1);
    dm().addStone(60011, 1, 0, 0, 1);
    // This stone ranks between the two worn ones: below 60013 in the first slot and above 60011 in
    // the second. Each slot is judged by itself, so only the second one changes.
    dm().addStone(60012, 1, 0, 0, 1);  // the spare: better than stone 2 only
    dm().equipStone(hash, 60013, 1, 0, 0, 1, false);
    dm().equipStone(hash, 60011, 1, 0, 0, 1, true);
    auto& s = sheetOf(hash);
    s.autoEquipBtnTapped();
    EXPECT_EQ(dm().GetHeroEquipMasterHand(hash)->equipId(), 50013);
    EXPECT_EQ(dm().GetHeroEquipSlaveHand(hash)->equipId(), 50012);
    EXPECT_EQ(dm().GetHeroEquipStone(hash, false)->equipId(), 60013) << "stone 1 kept";
    EXPECT_EQ(dm().GetHeroEquipStone(hash, true)->equipId(), 60012);
}

TEST_F(Sheet, AStrongerMainHandSendsTheBestSpareToTheOffHand) {
    const int hash = join(80005);
    dm().addHandheld(50013, 1, 0, 0, 1);
    dm().addHandheld(50012, 1, 0, 0, 1);
    dm().equipHandheld(hash, 50013, 1, 0, 0, 1, true);
    // Two spares are now in the bag, 50012 and 50011. The off hand must get the better one, and
    // 50013 must end up in the main hand.
    dm().addHandheld(50011, 1, 0, 0, 1);
    sheetOf(hash).autoEquipBtnTapped();
    EXPECT_EQ(dm().GetHeroEquipMasterHand(hash)->equipId(), 50013);
    EXPECT_EQ(dm().GetHeroEquipSlaveHand(hash)->equipId(), 50012);
}

TEST_F(Sheet, RareKnightsAskBeforeFiring) {
    for (auto [id, asks] : {std::pair{60005, true}, {10000003, true}, {10000008, false}}) {
        // The third knight gets 2 star-ups and is still fired without a question, so star-ups
        // alone do not make the sheet ask.
        const int hash = join(id, id == 10000008 ? 2 : 0);
        auto& s = sheetOf(hash);
        s.fireBtnTapped();
        world.frames(2);
        EXPECT_EQ(asked("FIRE_HIGH_RARITY_KNIGHT"), asks) << id;
        // Without a question the knight is gone at once. With one, the knight must still be in the
        // roster until the confirm button is tapped.
        EXPECT_EQ(dm().GetHeroOwnedByHashcode(hash) == nullptr, !asks) << id;
        if (asks) {
            world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
            world.advance(1);
            EXPECT_EQ(dm().GetHeroOwnedByHashcode(hash), nullptr) << id;
        }
    }
}

TEST_F(Sheet, FiringWithAFullBagDestroysOnlyWhatNoLongerFits) {
    const int hash = join(5);
    player().set_armorUnlockedNum(1);
    dm().addArmor(40011, 1, 0, 0, 1);
    // The first piece is put on before the second is added, because the bag has just one place.
    dm().equipArmor(hash, 40011, 1, 0, 0, 1);
    dm().addArmor(40012, 1, 0, 0, 1);  // fills the one free place
    auto& s = sheetOf(hash);
    s.fireBtnTapped();
    world.frames(2);
    // A one-star knight raises no rarity question, so the alert here is the one about the full
    // bag.
    ASSERT_TRUE(asked("Inventor_Full_Fire"));
    world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton");
    world.advance(1);
    EXPECT_EQ(dm().GetHeroOwnedByHashcode(hash), nullptr);
    EXPECT_EQ(dm().getUnequipedArmorNumById(40012, 0), 1) << "the piece in the bag stays";
    EXPECT_EQ(dm().getUnequipedArmorNumById(40011, 0), 0) << "the worn piece had no place";
}

TEST_F(Sheet, RemovingShowsIdleAndAMissionKnightOffersNoRemove) {
    const int hash = join(5);
    dm().SetHeroTeam(0, hash);
    auto& s = sheetOf(hash);
    EXPECT_TRUE(shown("HeroDetail/RemoveButton"));
    s.removeFromTeamBtnTapped(false);
    EXPECT_EQ(dm().GetHeroState(hash), 0);
    EXPECT_EQ(s.currentStatus->text, ZNGameManager::T("Idle"));
    EXPECT_FALSE(shown("HeroDetail/RemoveButton"));

    // The state is written straight to the record, so the open sheet knows nothing of it until it
    // is set up again with the same knight.
    dm().GetHeroOwnedByHashcode(hash)->set_state(3);
    s.InitHeroDetailPanel(hash);
    EXPECT_EQ(s.currentStatus->text, "任务中");
    EXPECT_FALSE(shown("HeroDetail/RemoveButton")) << "a mission is not left from the sheet";
    // The button is hidden, but the handler is called anyway. It has to leave a knight on a
    // mission alone by its own check.
    s.removeFromTeamBtnTapped(false);
    EXPECT_EQ(s.currentStatus->text, "任务中");
}
}  // namespace
