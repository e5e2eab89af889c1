#pragma once
// The card an upgrade ends on: the item with its new up-level badge, the level it stood
// at, and each base stat from base × (up-level + 1) to base × (up-level + 2).
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform
class KVEquipUpTimes;
class TableRow;

class EquipUpResult : public platform::Component {
  public:
    int equipId = 0;
    int equipUpLv = 0; // before the upgrade
    platform::Ref<platform::Image> equipImg;
    platform::Ref<KVEquipUpTimes> equipUpTimes;
    platform::Ref<platform::Text> levelText, equipName, equipHp, equipAtk, equipMp, equipMgDamage, equipHp2, equipAtk2,
        equipMp2, equipMgDamage2, heroStatus, suitCareerText;

    void intEquipUpResult(int type, int id, int upLv);
    void initArmorDetailPanel(int id, int upLv) { initDetail(0, id, upLv); }
    void initHandheldDetailPanel(int id, int upLv) { initDetail(1, id, upLv); }
    void initStoneDetailPanel(int id, int upLv) { initDetail(2, id, upLv); }
    void setStatus(const std::string& hp, const std::string& str, const std::string& mp, const std::string& mgDamage);
    void showEquipStatus(const TableRow& row);
    void closeBtnTapped();

  private:
    void initDetail(int kind, int id, int upLv);
};
