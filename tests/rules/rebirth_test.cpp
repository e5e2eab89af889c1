// Which knights a rebirth keeps: the strongest by the fight force they have now.
#include "rules_fixture.h"

namespace {
class Rebirth : public RulesTest {
protected:
    // A knight of career `career` at 3 stars; its hash code is returned.
    int hire(int career, const Number& exp, const Number& storedForce) {
        const int hash = dm().getKnightUniqHashcode("rebirth" + std::to_string(++hires_));
        dm().setHeroOwned(ZNDataManager::CreateHeroId(career, 3), 3, exp, hash, "knight", storedForce, 0);
        return hash;
    }
    std::vector<int> ownedHashes() {
        std::vector<int> out;
        for (const auto& h : *player().heroesOwned) out.push_back(h->hashCode());
        return out;
    }
    int hires_ = 0;
};
const Number kLevel60Exp("192451");
}  // namespace

// The figure a knight was hired with says nothing of its strength today: a level-1
// knight hired with a huge one must not outlive three level-60 knights.
TEST_F(Rebirth, ClearingKnightsRanksByTheFightForceOfTheirLevels) {
    gm().DEBUG_KEEP_SIX_KNIGHT = false;
    ASSERT_EQ(dm().getLevelByExp(kLevel60Exp), 60);
    const int weak = hire(0, Number("1"), Number("999999999"));
    std::vector<int> strong;
    for (int career = 1; career <= 3; ++career) strong.push_back(hire(career, kLevel60Exp, Number("10")));
    EXPECT_EQ(dm().getHeroOwnedByPower(4), dm().GetHeroOwnedByHashcode(weak)->id());

    dm().clearKnights();
    EXPECT_EQ(ownedHashes(), strong);
}
