#pragma once
// Tells the player, once a run, when a save was there but none of its copies (the
// settings copy, the save file, the backup) could be read, so the game starts anew:
// where the refused copies were kept, so nothing is lost without a word.
namespace KVLostSaveNotice {

void ShowIfNeeded();

}  // namespace KVLostSaveNotice
