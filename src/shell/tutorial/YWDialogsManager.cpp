/*
 * Keeps the scene's dialogues as lists of lines under their names. load appends table rows to
 * lists_, get looks a list up, and getDimensionBossDia first turns a boss index into a name. The
 * manager registers itself with the engine in Awake, so Instance finds it from then until
 * OnDestroy. createADialog stands apart: it parses a list out of a string and touches no stored
 * state.
 */
#include "shell/tutorial/YWDialogsManager.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

const std::vector<std::string>& YWDialogsManager::listNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"dialogs_hire_part1", "dialogs_hire_part1_2", "dialogs_hire_part2",
                                      "dialogs_hire_part3", "dialogs_game_start", "dialogs_deco_part1",
                                      "dialogs_deco_part2", "dialogs_deco_part3", "dialogs_target",
                                      "dialogs_pass100_part1", "dialogs_pass100_part2",
                                      "dialogs_rebornEnterCongress", "dialogs_9reborn_ending", "dialogs_hut",
                                      "dialogs_mountain", "dialogs_circus"};
        // The numbered names run from 0 to 6 and must stay spelled as dimensionBossDiaName builds
        // them.
        for (int k = 0; k < kDimensionBosses; ++k) n.push_back("dialogs_dboss_" + std::to_string(k));
        for (int k = 0; k < kDimensionBosses; ++k) n.push_back("dialogs_dboss_end_" + std::to_string(k));
        for (const char* s : {"dialogs_train1", "dialogs_train2", "dialogs_train3", "dialogs_altar", "dialogs_field",
                              "dialogs_wake", "dialogs_refine", "dialogs_special_item", "dialogs_skilltemple",
                              "dialogs_promote", "dialogs_dimension_altar", "dialogs_oldGod_start"})
            n.emplace_back(s);
        return n;
    }();
    return names;
}

// Null when no engine is current or no manager has registered, so callers must check.
YWDialogsManager* YWDialogsManager::Instance() {
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? static_cast<YWDialogsManager*>(e->singleton(platform::typeSlot<YWDialogsManager>())) : nullptr;
}

void YWDialogsManager::Awake() { engine().setSingleton(platform::typeSlot<YWDialogsManager>(), this); }

void YWDialogsManager::OnDestroy() {
    // The slot is cleared when it still holds this manager; one that woke later and took the slot
    // keeps it.
    if (Instance() == this) engine().setSingleton(platform::typeSlot<YWDialogsManager>(), nullptr);
}

// Rows of one list play in table order and may be mixed with rows of others. Loading adds to what
// is there, so loading the same table twice doubles each list.
void YWDialogsManager::load(const ResourceTable& table) {
    for (const TableRow& row : table) {
        YWSceneDialog_Dialog line;
        line.title = row.getString("title");
        // Anything but "R" means left, an empty cell included.
        line.isDirectionInTheLeft = row["side"] != "R";
        line.showHeadImage = row.getInteger("head") != 0;
        line.content = row.getString("content");
        line.isEndDialog = row.getInteger("end") != 0;
        lists_[row.getString("list")].push_back(std::move(line));
    }
}

const YWDialogList& YWDialogsManager::get(std::string_view name) const {
    // The empty list is static so that the returned reference stays valid after the call.
    static const YWDialogList none;
    auto it = lists_.find(name);
    if (it != lists_.end()) return it->second;
    platform::logWarning("dialogues: no list \"", name, "\" in this scene");
    return none;
}

std::string YWDialogsManager::dimensionBossDiaName(bool endFlag, int index) {
    if (index < 0) return "dialogs_dboss_0";
    int k = index;
    if (index >= kDimensionBosses) {
        // Bosses from 7 on share the lists of the last three in turn: 7 % 3 = 1 gives 4, 8 gives
        // 5, 9 gives 6, and 10 gives 4 again.
        static constexpr int byRest[3] = {6, 4, 5};
        k = byRest[index % 3];
    }
    return (endFlag ? "dialogs_dboss_end_" : "dialogs_dboss_") + std::to_string(k);
}

const YWDialogList& YWDialogsManager::getDimensionBossDia(bool endFlag, int index) const {
    return get(dimensionBossDiaName(endFlag, index));
}

// For example, A:"Hi"|NULL:"Bye" gives two lines, the second without a speaker. A bar or a colon
// can't be part of a text, since both cut it.
YWDialogList YWDialogsManager::createADialog(std::string_view content, bool showHeadImage) {
    YWDialogList lines;
    size_t start = 0;
    // The <= lets the last piece through even when it is empty, so an empty string gives one
    // warning and an empty list. The loop ends once start is one past the size.
    while (start <= content.size()) {
        size_t bar = content.find('|', start);
        if (bar == std::string_view::npos) bar = content.size();
        const std::string_view piece = content.substr(start, bar - start);
        // Moved on before the checks, so that a skipped piece doesn't come round again.
        start = bar + 1;
        const size_t colon = piece.find(':');
        // The text after the speaker: up to a second colon, in quotes that are removed.
        std::string_view text = colon == std::string_view::npos ? std::string_view{} : piece.substr(colon + 1);
        if (const size_t second = text.find(':'); second != std::string_view::npos) text = text.substr(0, second);
        // A:"at 5:30" is cut at its second colon to "at 5 with no closing quote, so the piece is
        // skipped. The length test comes before front and back, which need a character, and turns
        // down a lone quote.
        if (colon == std::string_view::npos || text.size() < 2 || text.front() != '"' || text.back() != '"') {
            platform::logWarning("dialogue text: piece \"", piece, "\" is not speaker:\"text\"; skipped");
            continue;
        }
        YWSceneDialog_Dialog line;
        const std::string_view speaker = piece.substr(0, colon);
        line.title = speaker == "NULL" ? std::string() : std::string(speaker);
        line.content = std::string(text.substr(1, text.size() - 2));
        line.showHeadImage = showHeadImage;
        line.isDirectionInTheLeft = true;
        lines.push_back(std::move(line));
    }
    return lines;
}
