/*
 * Checks which clip or track the sound manager picks, how loud it plays and how long its objects
 * live. Calls go through sound() or the static methods of YWSoundManager, and the results are read
 * from the audio record of the PlayWorld, which keeps the current track apart from the list of
 * effects. The world must exist before sound() is called, because that helper goes through
 * ZNGameManager::Instance(). Time passes when a test advances the world, so the end of a clip can
 * be checked to a fraction of a second.
 */
#include "platform/ui/builder.h"
#include "shell/controls/ButtonSound.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Returns the manager owned by the current game manager; audioManager must be set by then, as it
// is dereferenced without a check.
YWSoundManager& sound() {
    return *ZNGameManager::Instance().audioManager;
}
} // namespace

TEST(SoundManager, ButtonSoundsByIndexWithTheDefaultTapOutside) {
    // Index 21 still has a clip of its own, while -1 and 22 lie just outside on either side and
    // fall back to effect_btn_UI, which is also the clip of index 0.
    struct Case {
        int index;
        const char* clip;
    } cases[] = {{-1, "effect_btn_UI"},        {0, "effect_btn_UI"},   {1, "effect_btn_Close"},
                 {13, "effect_btn_popWindow"}, {14, "effect_btn_msg"}, {21, "effect_btn_boom"},
                 {22, "effect_btn_UI"}};
    PlayWorld world;
    for (const auto& c : cases) {
        // The record is emptied for each index, so the size of 1 and entry 0 belong to this call
        // alone.
        world.audio().sounds.clear();
        sound().PlayButtonSound(c.index);
        ASSERT_EQ(world.audio().sounds.size(), 1u) << c.index;
        EXPECT_EQ(world.audio().sounds[0].clip, c.clip) << c.index;
    }
}

TEST(SoundManager, EveryClipShips) {
    PlayWorld world;
    // A length above 0 stands for a clip that could be found. The loop follows kEffectCount, so
    // new effects are covered by themselves, whereas a new music track has to be added to the list
    // below.
    for (int i = 0; i < YWSoundManager::kEffectCount; ++i)
        EXPECT_GT(platform::Audio::of(world.engine()).clipLength(sound().effectClip(i).path), 0) << i;
    for (const char* music : {"musicHomeScene", "musicMapScene", "musicGameScene1", "musicGameScene2",
                              "musicGameScene3", "musicGameScene4", "bossMusic"}) {
        // An unknown name would leave the previous track in place, so comparing the name
        // afterwards proves that this track was accepted.
        sound().ChangeMusicTo(music);
        EXPECT_EQ(world.audio().music, music);
    }
}

TEST(SoundManager, MusicChangesOnlyToAnotherKnownTrack) {
    PlayWorld world;
    sound().ChangeMusicTo("musicHomeScene");
    sound().ChangeMusicTo("musicHomeScene"); // coming home again: the track goes on
    EXPECT_EQ(world.audio().musicStarts, 1);
    // An unknown name is logged and ignored; the running track must not stop because of it.
    sound().ChangeMusicTo("musicDungeon");
    EXPECT_TRUE(world.logged("do nothing..."));
    EXPECT_EQ(world.audio().music, "musicHomeScene");
    // StopMusic pauses the track, which lets ResumeMusic carry on with it.
    sound().StopMusic();
    EXPECT_TRUE(world.audio().musicPaused);
    sound().ResumeMusic();
    EXPECT_FALSE(world.audio().musicPaused);
    // bossMusic is also a track name, but here it plays as an effect and is counted by played().
    sound().playBossCominEffect();
    EXPECT_EQ(world.audio().played("bossMusic"), 1);
    EXPECT_EQ(world.audio().music, "musicHomeScene") << "the boss sting leaves the track alone";
}

// A one-shot lives on its own object until its clip has played; several overlap.
TEST(SoundManager, OneShotsGoWhenTheirClipEnds) {
    PlayWorld world;
    float reborn = platform::Audio::of(world.engine()).clipLength("Music/bgm/effect_btn_reborn");
    // The waits below are derived from this length, so a wrong one ends the test at once.
    ASSERT_NEAR(reborn, 0.8f, 0.01f);
    sound().PlayButtonSound(9);
    sound().PlayButtonSound(9);
    EXPECT_EQ(world.engine().findObjectsOfType<platform::AudioSource>().size(), 3u)
        << "two one-shots and the music";
    // With a clip of 0.8 seconds the first check falls at about 0.75, when the objects must still
    // exist, and the second at about 0.85, when they must be gone.
    world.advance(reborn - 0.05f);
    EXPECT_TRUE(world.shows("TempAudio"));
    world.advance(0.1f);
    EXPECT_FALSE(world.shows("TempAudio"));
    EXPECT_EQ(world.audio().played("effect_btn_reborn"), 2);
}

// Four calls leave two sounds. The first plays at 0.5, the second is stopped by the switch, the
// third plays at full volume because PlayGameEffect does not look at that switch, and the empty
// clip of the fourth plays nothing.
TEST(SoundManager, InGameEffectsHonourTheirSwitch) {
    PlayWorld world;
    platform::AudioClip slash("Music/bgm/effect_btn_slash");
    YWSoundManager::PlayInGameEffect(slash, 0.5f);
    YWSoundManager::playingInGameEffects() = false;
    YWSoundManager::PlayInGameEffect(slash, 0.5f);
    YWSoundManager::PlayGameEffect(slash);
    YWSoundManager::PlayGameEffect({});
    ASSERT_EQ(world.audio().played("effect_btn_slash"), 2);
    EXPECT_FLOAT_EQ(world.audio().sounds[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(world.audio().sounds[1].volume, 1);
}

TEST(SoundManager, AButtonPlaysItsOwnSound) {
    PlayWorld world;
    auto canvas = platform::ui::canvas(world.engine(), "Canvas");
    auto& b = platform::ui::button(canvas, "Forge", "Forge");
    // The index is set after the component is added and before the tap, which is when the sound is
    // chosen.
    b.gameObject().addComponent<ButtonSound>().soundType = 12;
    world.tap("Canvas/Forge");
    EXPECT_EQ(world.audio().played("effect_btn_forge"), 1);
}
