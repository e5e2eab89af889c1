#pragma once
// One cell of a knight or equipment list. Each fill keeps what it was given (the knight
// record, or the item id and upgrade level) and which fill ran; the knight and item
// screens draw the cell's face from it.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>

class GDEHeroData;

class ZNSingleItem : public platform::Component {
  public:
    enum class Fill { None, BattleHero, Hero, Knight, SelectKnight, Armor, Sword, Stone };

    int itemLevel = 0;
    int itemNum = 0;
    platform::Ref<platform::Object> knightPanel, emptyPanel; // the two faces of a knight cell

    Fill filledAs = Fill::None;
    std::shared_ptr<GDEHeroData> hero;
    int id = 0, upLv = 0;

    void InitBattleHero(std::shared_ptr<GDEHeroData> h) { keep(Fill::BattleHero, std::move(h)); }
    void InitHero(std::shared_ptr<GDEHeroData> h) { keep(Fill::Hero, std::move(h)); }
    void InitKnight(std::shared_ptr<GDEHeroData> h) { keep(Fill::Knight, std::move(h)); }
    void InitSelectKnight(std::shared_ptr<GDEHeroData> h) { keep(Fill::SelectKnight, std::move(h)); }
    void InitArmor(int itemId, int itemUpLv) { keep(Fill::Armor, itemId, itemUpLv); }
    void InitSword(int itemId, int itemUpLv) { keep(Fill::Sword, itemId, itemUpLv); }
    void InitStone(int itemId, int itemUpLv) { keep(Fill::Stone, itemId, itemUpLv); }

  private:
    void keep(Fill f, std::shared_ptr<GDEHeroData> h) {
        filledAs = f;
        hero = std::move(h);
    }
    void keep(Fill f, int itemId, int itemUpLv) {
        filledAs = f;
        hero.reset();
        id = itemId;
        upLv = itemUpLv;
    }
};
