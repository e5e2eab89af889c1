#pragma once
// The scene's story dialogues by name, read from the dialogue table when the scene is
// built; the dimension bosses' openings and endings; dialogues made from text.
#include "platform/engine/component.h"
#include "shell/tutorial/YWSceneDialog_Dialog.h"

#include <map>
#include <string>
#include <string_view>

class ResourceTable;

class YWDialogsManager : public platform::Component {
  public:
    static constexpr int kDimensionBosses = 7;
    // The lists every scene that holds this manager knows by name.
    static const std::vector<std::string>& listNames();

    static YWDialogsManager* Instance();
    void Awake() override;
    void OnDestroy() override;

    // Fills the lists from rows of list, title, side ("L" or "R"), head (1 shows the
    // portrait), content (the line's term) and end (1 ends the dialogue after the line).
    void load(const ResourceTable& table);
    // The named list; empty (and logged) when the scene holds none of that name.
    const YWDialogList& get(std::string_view name) const;
    bool has(std::string_view name) const { return lists_.count(std::string(name)) > 0; }

    const YWDialogList& getDimensionBossDia(bool endFlag, int index) const;
    // The list name getDimensionBossDia picks.
    static std::string dimensionBossDiaName(bool endFlag, int index);
    // "speaker:\"text\"|speaker:\"text\"…"; the speaker NULL shows no label.
    static YWDialogList createADialog(std::string_view content, bool showHeadImage);

  private:
    std::map<std::string, YWDialogList, std::less<>> lists_;
};
