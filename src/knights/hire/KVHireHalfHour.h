#pragma once
// The older tavern: the same seats and card, redrawn on the clock at every full and half
// hour (or for 10 gems), each seat's draw seeded by the time and its index, with star
// weights from the layout that the career's level caps.
#include "foundations/DateTime.h"
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <array>
#include <vector>

namespace platform {
class Text;
}
class KVHeroInfo;
class KVSingleHireItem;
class YWPlayerInfoController;

class KVHireHalfHour : public platform::Component {
public:
    static constexpr int kSeats = 9;
    static constexpr int kRefreshGems = 10;

    std::vector<platform::Ref<KVSingleHireItem>> hireItems;
    platform::Ref<platform::Object> employerDetailPanel;
    platform::Ref<KVHeroInfo> heroInfo;
    platform::Ref<platform::Text> timeText, mainCastleText;
    platform::Ref<YWPlayerInfoController> playerInfoController;
    // Layout weights of stars 1 to 5.
    float hireKnightLv1Prob = 0.55f, hireKnightLv2Prob = 0.25f, hireKnightLv3Prob = 0.12f,
          hireKnightLv4Prob = 0.06f, hireKnightLv5Prob = 0.02f;

    void initHirePanel();
    void closeBtnTapped();
    void refreshByGemBtnTapped();
    void refreshEmployers();
    void updateEmployersState();
    void Update() override;

    // The star weights for a career of level `careerLevel` (1..5; others are held to it).
    std::array<float, 5> starWeights(int careerLevel) const;
    // The experience band of a star, its top lowered for castle level `castleLevel`.
    static std::pair<int, int> expBand(int star, int castleLevel);
    // Seed of a seat's draw at `now`.
    static uint32_t seatSeed(const DateTime& now, int seat);
    // "MM:SS" to the next full or half hour.
    static std::string untilNextSlot(const DateTime& now);

private:
    void drawSeat(int seat, const DateTime& now, int castleLevel, const std::vector<int>& careers);
    void storeSlotAndRedraw(const DateTime& now);
};
