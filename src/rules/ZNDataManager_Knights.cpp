// Knight ids and the definitions they are born with. A definition is a fixed function
// of the id through seeded draws, so a knight's stats and name never change between
// runs, and building one leaves the run's generator exactly where it was.
#include "rules/ZNDataManager.h"

#include "platform/engine/engine.h"

namespace {

using HXHeroData = ZNDataManager::HXHeroData;

// An ordinary id packs a career code and a star band. The id divided by 100000 is the code, and
// the remainder falls into one of five bands of 20000, one for each base star. Id 345000 has code
// 3 and remainder 45000, which is band 2, so three stars. Changing either size would give existing
// ids another career or star.
constexpr int kIdsPerCareer = 100000;
constexpr int kIdsPerStar = 20000;

// Gold rate by star index; the mage's own row and everyone else's.
constexpr int kMageGoldRate[5] = {1, 12, 40, 70, 240};
constexpr int kGoldRate[5] = {1, 10, 36, 66, 240};

struct SpecialKnight {
    int id;
    int career;
    const char* name;
};
// Careers are listed here because these ids do not follow the packing: 10000001 / 100000 is 100,
// which is no career. A new row also needs its own case in fillSpecial, and isSpecialHeroId has to
// accept the id, or GetHeroDataByID builds it as an ordinary knight.
constexpr SpecialKnight kSpecialKnights[] = {
    {10000001, 0, "Brave Keith"},      {10000002, 5, "Vampire Tagore"},   {10000003, 4, "Knight Guru"},
    {10000004, 3, "Aya The Ranger"},   {10000005, 1, "Mage Beca"},        {10000006, 9, "Assassin Baisan"},
    {10000007, 10, "Fighter Nairo"},   {10000008, 11, "Dancer Katerina"}, {10000009, 12, "Tamer Anchin"},
};

// The draws of one id: R is the integer draw, Rf the real one cut toward zero.
class Draws {
public:
    explicit Draws(int id) : id_(id) {}
    // The result depends on the id, the key and the bounds, not on how many draws came before.
    // Changing a key or a bound therefore changes the stats of knights that already exist.
    int R(int min, int max, int key) const { return ZNDataManager::Rand(min, max, id_, key); }
    // The cut comes after the draw and before any bonus the caller adds: a draw of 5.8 counts as
    // 5.
    int Rf(float min, float max, int key) const { return int(ZNDataManager::Rand(min, max, id_, key)); }

private:
    int id_;
};

// Every stat an ordinary career sets; `def` and `mgRate` are 0 for all of them.
void fillCareer(HXHeroData& h, int career, const Draws& d, int s, int idInCareer) {
    // The zero-based star serves as the row of the gold rates and as the lower bound of some
    // draws, so a one-star knight can draw 0 there.
    const int i = s - 1;
    if (i < 0 || i > 4) return;  // a negative id: no star band
    // C++ does not fix the order in which the arguments of a call are evaluated. That does no harm
    // here, since no draw affects another.
    auto set = [&h](int hp, int str, int speed, int cri, int criDmg, int dodge, int dmgReduction,
                    int dmgReflection, int mgDamage, int mp, int hpRegenPerTurn) {
        h.hp = Number(hp);
        h.str = Number(str);
        h.speed = speed;
        h.cri = cri;
        h.criDmg = criDmg;
        h.dodge = dodge;
        h.dmgReduction = dmgReduction;
        h.dmgReflection = dmgReflection;
        h.mgDamage = Number(mgDamage);
        h.mp = Number(mp);
        h.hpRegenPerTurn = Number(hpRegenPerTurn);
    };
    switch (career) {
        case 0:
            set(d.R(6 * s, 8 * s, 1) + 7, d.R(s, 2 * s + 1, 2), 45, d.R(s, 2 * s, 4) + 3,
                d.R(2 * s, 3 * s, 5) + 30, 0, d.R(i, 3 * s, 6), 0, 0, d.R(s, 2 * s, 7) + 3, 0);
            break;
        case 1:
            set(5 * s + 5, d.R(s, 2 * s + 1, 1), 70, 0, 100, 0, 0, 0, d.R(4 * s, 6 * s, 3) + 1,
                d.R(4 * s, 6 * s, 4) + 1, 0);
            break;
        case 2:
            set(d.R(4 * s, 6 * s, 1) + 5, d.R(s, 2 * s + 1, 2), 60, 0, 100, 0, 0, 0, d.R(s, 2 * s + 1, 4) + 5,
                d.R(4 * s, 5 * s + 1, 5) + 6, 0);
            break;
        case 3:
            set(d.R(4 * s, 6 * s, 1) + 5, d.R(2 * s, 5 * s + 1, 2) + 1, 65, d.R(s, 2 * s, 4) + 2,
                d.R(3 * s, 5 * s, 5) + 20, 0, 0, 0, 0, d.R(s, 2 * s, 6) + 3, 0);
            break;
        case 4:
            set(d.R(6 * s, 8 * s, 1) + 7, d.R(s, 2 * s + 1, 2) + 2, 62, 0, 100, 0, 0, d.R(s, 2 * s + 1, 4), 0,
                d.R(s, 2 * s + 1, 5), d.R(s, 2 * s + 1, 6));
            break;
        // Strength is the one stat here drawn as a real number. At three stars the bounds are 4.5
        // and 6.0, so a draw of 5.8 is cut to 5 and gives a strength of 6.
        case 5:
            set(d.R(3 * s, 5 * s, 1) + 5, d.Rf(1.5f * float(s), 2.0f * float(s), 2) + 1, 90, d.R(3 * s, 4 * s, 4) + 2,
                d.R(10 * s, 12 * s, 5) + 20, d.R(s, 2 * s, 6) + 3, 0, 0, 0, d.R(3 * s, 4 * s, 7) + 3, 0);
            break;
        case 6:
            // A one-star tramp never rolls a critical chance.
            set(d.R(8 * s, 12 * s, 1) + 5, d.R(s, 2 * s + 1, 3), 55,
                idInCareer >= kIdsPerStar ? d.R(s, 2 * s + 3, 4) : 0, d.R(2 * s, 3 * s, 5) + 30, 0, 0, 0, 0,
                d.R(2 * s, 3 * s, 6) + 1, 0);
            break;
        case 7:
            set(d.R(8 * s, 12 * s, 1) + 40, d.R(s, 2 * s + 1, 2) + 10, 52, d.R(s, 2 * s, 4) + 5,
                d.R(2 * s, 3 * s, 5) + 30, 0, d.R(i, 3 * s, 6), d.R(i, 3 * s, 7), d.R(2 * s, 3 * s + 5, 8),
                d.R(2 * s, 3 * s, 9) + 8, 0);
            break;
        case 8:
            set(d.R(8 * s, 12 * s, 1) + 20, d.R(s, 2 * s + 1, 2) + 15, 50, d.R(s, 2 * s, 4) + 1,
                d.R(2 * s, 3 * s, 5) + 30, 0, 0, 0, d.R(5 * s, 6 * s + 1, 6) + 10, d.R(3 * s, 5 * s, 7) + 3,
                d.R(s, 2 * s, 8) + 1);
            break;
        case 9:
            set(d.R(2 * s, 4 * s, 1) + 5, d.R(4 * s, 6 * s + 1, 2) + 20, 100, d.R(3 * s, 5 * s, 4) + 2,
                d.R(15 * s, 20 * s, 5) + 30, d.R(s, 2 * s, 6) + 3, 0, 0, 0, d.R(3 * s, 5 * s, 7) + 3, 0);
            break;
        case 10:
            set(d.R(10 * s, 15 * s, 1) + 10, d.R(2 * s, 4 * s + 1, 2) + 10, 50, d.R(s, 2 * s, 4) + 2,
                d.R(3 * s, 5 * s, 5) + 30, 0, 0, 0, 0, d.R(3 * s, 5 * s, 7) + 3, 0);
            break;
        case 11:
            set(d.R(3 * s, 5 * s, 1) + 8, d.R(3 * s, 4 * s + 1, 2) + 10, 90, 0, 100, 0, 0, d.R(i, 2 * s, 7),
                d.R(4 * s, 6 * s + 1, 6) + 10, d.R(3 * s, 6 * s, 7) + 5, 0);
            break;
        case 12:
            set(d.R(6 * s, 9 * s, 1) + 7, d.R(2 * s, 4 * s + 1, 2) + 10, 80, d.R(s, 3 * s, 4) + 2,
                d.R(10 * s, 15 * s, 5) + 32, 0, d.R(i, 3 * s, 6), 0, 0, d.R(4 * s, 7 * s, 7) + 3, 0);
            break;
        // Such a knight still gets its name, star count and extra draws from GetHeroDataByID.
        default:
            return;  // an id no one creates keeps the fresh values
    }
    h.mgRate = 0;
    h.goldRate = Number(career == 1 ? kMageGoldRate[i] : kGoldRate[i]);
}

// The rarer bonuses, each tested on the value the career left. Keys 11 and 13 serve two
// tests each: equal key and bounds give equal draws.
void addExtraDraws(HXHeroData& h, const Draws& d, int s) {
    const int i = s - 1;
    // This is the same draw that decides isMale: above 80 is also above 50, so the dodge bonus
    // goes to male knights only.
    if (h.dodge <= 2 && d.R(0, 100, 11) > 80) h.dodge += d.R(s, 2 * s, 81) + 1;
    if (h.dmgReduction <= 2 && d.R(0, 100, 12) > 80) h.dmgReduction += d.R(i, 2 * s, 82);
    if (h.dmgReflection <= 2 && d.R(0, 100, 13) > 80) h.dmgReflection += d.R(i, 3 * s, 83);
    // Shares its draw with the reflection test above, so a knight low in both stats gains both
    // bonuses or neither. At two stars the magic damage bonus is at least 10 + 3 = 13.
    if (h.mgDamage < 5 && d.R(0, 100, 13) > 80) h.mgDamage = h.mgDamage + (d.R(5 * s, 6 * s + 1, 84) + 3);
    if (h.mp < 10 && d.R(0, 100, 14) > 80) h.mp = h.mp + (d.R(2 * s, 3 * s + 1, 85) + 3);
    if (h.hpRegenPerTurn < 4 && d.R(0, 100, 15) > 90) h.hpRegenPerTurn = h.hpRegenPerTurn + (d.R(s, 2 * s, 86) + 1);
    // The last two bonuses do not look at the current value, so every ordinary career can get
    // them.
    if (d.R(0, 100, 16) > 50) h.str = h.str + d.R(s, 2 * s, 87);
    if (d.R(0, 100, 18) > 50) h.hp = h.hp + d.R(3 * s, 4 * s, 89);
}

// Fills a special knight from ranges of its own. No star enters the draws, so upgrades leave these
// stats as they are.
void fillSpecial(HXHeroData& h, int id) {
    const Draws d(id);
    auto set = [&h](int hp, int str, int speed, int cri, int criDmg, int dodge, int dmgReduction, int dmgReflection,
                    int mgDamage, int mp) {
        h.hp = Number(hp);
        h.str = Number(str);
        h.speed = speed;
        h.cri = cri;
        h.criDmg = criDmg;
        h.dodge = dodge;
        h.dmgReduction = dmgReduction;
        h.dmgReflection = dmgReflection;
        h.mgDamage = Number(mgDamage);
        h.mp = Number(mp);
    };
    // These defaults have to come before the switch, because single cases replace them: 10000003
    // sets its own regeneration and 10000005 its own mgRate.
    h.hpRegenPerTurn = Number::Zero;
    h.mgRate = 0;
    h.goldRate = Number(1);
    switch (id) {
        case 10000001:
            set(d.R(12, 15, 1) + 100, d.R(10, 30, 2), 46, d.R(1, 2, 4) + 3, d.R(2, 3, 5) + 30, 0, d.R(19, 22, 6),
                0, 0, d.R(2, 3, 7) + 3);
            h.def = 0;
            break;
        case 10000002:
            set(d.R(5, 8, 1) + 75, d.Rf(3.0f, 4.0f, 2) + 25, 91, d.R(5, 7, 4) + 2, d.R(10, 12, 5) + 30,
                d.R(1, 2, 6) + 14, 0, 0, 0, d.R(3, 4, 7) + 6);
            break;
        case 10000003:
            set(d.R(8, 10, 1) + 75, d.Rf(2.0f, 4.5f, 2) + 20, 62, 0, 100, 2, 0, d.R(20, 21, 4), 0, d.R(1, 7, 5));
            h.hpRegenPerTurn = Number(d.R(2, 5, 6));
            break;
        case 10000004:
            set(d.R(6, 8, 1) + 25, d.R(4, 9, 2) + 20, 66, d.R(2, 3, 4) + 10, d.R(3, 5, 5) + 198, 0, 0, 0, 0,
                d.R(1, 2, 6) + 6);
            break;
        case 10000005:
            set(80, d.R(15, 26, 1), 71, 0, 100, 0, 0, 0, d.R(6, 10, 3) + 40, d.R(4, 5, 4) + 1);
            h.mgRate = 180;
            break;
        case 10000006:
            set(d.R(3, 6, 1) + 10, d.R(6, 10, 2) + 30, 101, d.R(4, 7, 4) + 2, d.R(25, 30, 5) + 50,
                d.R(2, 3, 6) + 4, 0, 0, 0, d.R(5, 8, 7) + 4);
            break;
        case 10000007:
            set(d.R(4, 8, 1) + 55, d.R(4, 7, 2) + 15, 51, 0, 100, 0, 0, 0, 0, d.R(4, 8, 7) + 5);
            break;
        case 10000008:
            set(d.R(3, 6, 1) + 10, d.R(3, 7, 2) + 15, 91, d.R(2, 3, 4) + 3, d.R(4, 8, 5) + 45, 0, 0, d.R(1, 5, 4),
                d.R(4, 6, 3) + 30, d.R(4, 7, 7) + 10);
            break;
        case 10000009:
            set(d.R(4, 8, 1) + 55, d.R(4, 7, 2) + 19, 80, d.R(3, 5, 4) + 4, d.R(15, 20, 5) + 52, 0,
                d.R(1, 4, 6), 0, 0, d.R(4, 8, 7) + 6);
            break;
        default:
            break;
    }
    for (const auto& k : kSpecialKnights)
        if (k.id == id) h.name = k.name;
}

}  // namespace

// Uses the run's own generator, so two calls may return the same id, and such knights share one
// definition. starNum must be 1 to 5: with 0 the draw goes negative and lands in the code below,
// with 6 it reaches 100000 and lands in the code above.
int ZNDataManager::CreateHeroId(int career, int starNum) {
    platform::Random& random = platform::Engine::current().random();
    const int r = random.Range(kIdsPerStar * starNum - kIdsPerStar, kIdsPerStar * starNum);
    int id = career * kIdsPerCareer + r;
    // Later careers are moved to higher codes, which normalizeCareerCode maps back. Career 9 gives
    // 900000 + 1400000, code 23; career 11 gives 1100000 + 1700000, code 28. The offsets here and
    // the subtractions there must change together.
    if (career == 9 || career == 10) id += 1400000;
    else if (career >= 11) id += 1700000;
    return id;
}

// For an ordinary id this is the raw code, so a knight created with career 9 yields 23 until it
// goes through normalizeCareerCode. Special knights yield their career from the table, at most 12,
// which that method leaves unchanged.
int ZNDataManager::getHeroCareerById(int id) {
    for (const auto& k : kSpecialKnights)
        if (k.id == id) return k.career;
    return id / kIdsPerCareer;
}

int ZNDataManager::normalizeCareerCode(int code) {
    // Codes 23 to 27 drop by 14 and higher ones by 17: 23 becomes 9, 24 becomes 10, 28 becomes 11
    // and 29 becomes 12.
    if (code <= 22) return code;
    return code > 27 ? code - 17 : code - 14;
}

// The id alone decides the stats; the upgrades only raise starNum and, through it, the right to a
// second stone. Id 2345000 with two upgrades is career 9 with stats drawn for three stars, but
// shows five stars and can equip two stones.
ZNDataManager::HXHeroData ZNDataManager::GetHeroDataByID(int id, int starNumUpgradeTimes) {
    if (!maleNamesDatas.read()) maleNamesDatas = ReadFromCSV("maleNames");
    if (!femaleNamesDatas.read()) femaleNamesDatas = ReadFromCSV("femaleNames");

    HXHeroData h;
    if (isSpecialHeroId(id)) {
        h.starNum = 1 + starNumUpgradeTimes;  // the special knights count as base star 1
        fillSpecial(h, id);
        h.canEquipTwoStones = h.starNum > 3;
        return h;
    }

    const Draws d(id);
    const int idInCareer = id % kIdsPerCareer;
    const int i = idInCareer / kIdsPerStar;
    const int s = i + 1;
    h.starNum = s + starNumUpgradeTimes;
    h.def = 0;
    h.isMale = d.R(0, 100, 11) > 50;
    fillCareer(h, normalizeCareerCode(id / kIdsPerCareer), d, s, idInCareer);
    h.heroid = id;

    // The last row of a list is never drawn; an empty list leaves the fresh name.
    const ResourceTable& names = h.isMale ? maleNamesDatas : femaleNamesDatas;
    // The length of the list is a bound of the draw, so adding or removing rows can rename
    // existing knights.
    const int row = d.R(0, int(names.size()) - 1, 0);
    if (row >= 0 && size_t(row) < names.size()) h.name = names[size_t(row)].getString("names");

    h.canEquipTwoStones = h.starNum > 3;
    // Has to follow fillCareer, which assigns the stats outright and would wipe out the bonuses.
    addExtraDraws(h, d, s);
    return h;
}
