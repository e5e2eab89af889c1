#pragma once
// The invitation panel: the player's own code to copy or share, six reward rows for the
// accounts that entered it, and the tab where a friend's code is entered once. The
// values come from the account page (KVSaveManager), which loads them from the cloud
// each time it opens the panel; the panel changes them only after the cloud has.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class InputField;
class Object;
class Text;
} // namespace platform
class KVSaveManager;
class KVSingleInvite;

class KVInvitePanel : public platform::Component {
  public:
    static constexpr std::array<int, 6> kRewardGems = {100, 100, 200, 200, 300, 300};
    static constexpr int kMinBestLevel = 150; // a code can be entered from this best level on
    static constexpr const char* kStoreLinkSetting = "store.pageUrl";
    static constexpr const char* kStoreLinkDefault = "https://play.google.com/store/apps/details?id=com.quillfen.vantorels";

    int inviteNum = 0, inviteRewardGetNum = 0;
    std::string myInviteCode, inviterCode;
    std::vector<platform::Ref<KVSingleInvite>> invites;
    platform::Ref<platform::Image> inputCodeImg, rewardImg;
    std::string btSprites[2] = {"Sprites/UI/tab_off", "Sprites/UI/tab_on"};
    bool showInputPanel = false;
    platform::Ref<platform::Object> inputPanel;
    platform::Ref<platform::Text> myCodeText, inputCodeHint, rewardGemHint, inputRewardGemHint;
    platform::Ref<platform::InputField> code;
    platform::Ref<KVSaveManager> saveManager;
    int rewardGemNum = 100;
    int currRewarIndex = 0;

    void initInvitePanel();
    void rewardBtnTapped();
    void inputBtnTapped();
    void refreshInputPanelState();
    void inputCode();
    void copyBtnTapped();
    void inviteNowBtnTapped();
    void closeBtnTapped();
    void getRewardGem();
    void getGem(int count);
    // The gem reward pop-out, and the gems added (and saved).
    static void grantGems(int count);
    void checkPermission();
    bool InitNotificator();

    // The gems a player gets for entering a friend's code: what the cloud grants.
    int entrantGems() const;

    // The closed panel "InvitePanel" under `parent`, for the account page `m`.
    static KVInvitePanel& build(platform::Object& parent, KVSaveManager& m);

  private:
    void message(const std::string& text);
};
