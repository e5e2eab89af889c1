#pragma once
// The rebirth widget of the town: the elf-stone and crystal balances, the number of
// rebirths, the elf store button and the calculator buttons. Before the first rebirth it
// shows only the elf-stone balance, and only when there is one. After the first rebirth
// it introduces the store once, and on the next visit the player card.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <string>

namespace platform {
class Engine;
class Object;
class Text;
} // namespace platform
class KVElfInfoPanel;
class KVRebornInfo;
class KVSharePanel;
class KVShowTopDownAnim;

// Where the widget reaches screens that other parts of the town and the tutorial own.
struct KVRebornInfoHooks {
    HXHook<KVRebornInfo&> rebornStorebtnTapped{"rebornStorebtnTapped"}; // opens the elf store
    HXHook<const std::string&> startHighlight{"startHighlight"};         // a highlight sequence by name
    static KVRebornInfoHooks& of(platform::Engine& engine);
};

class KVRebornInfo : public platform::Component {
  public:
    platform::Ref<platform::Text> elfStoneNumText, crystalNumText, rebornTimesText;
    platform::Ref<platform::Object> elfStoneTrans, crystalTrans, elfStoneStore;
    platform::Ref<KVElfInfoPanel> rebornInfoPanel;
    platform::Ref<platform::Object> rebornStorePanel;
    platform::Ref<KVSharePanel> sharePanel;
    platform::Ref<KVShowTopDownAnim> topDownAnim;

    void Awake() override;
    void Start() override;

    void CrystalNumberChanged();
    void ElfStoneNumberChanged();
    void initRebornInfoPanel();
    void rebornInfoBtntapped() { openCalculator(false); }
    void rebornInfo2Btntapped() { openCalculator(true); }
    void rebornStorebtnTapped();
    platform::Sequence IEShowRelicStoreTut();

  private:
    void openCalculator(bool crystals);
};
