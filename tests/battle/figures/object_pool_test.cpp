/*
 * Checks that battle effects come from ready-made copies and are not built during a fight.
 * Registering a template makes a fixed number of copies as children of the pool; Instantiate hands
 * them out in turn and goes back to the first when all are in use. YWEffectManager plays its named
 * effects from that pool, so registerBattlePools runs before the first effect. The last two tests
 * cover the manager's table of rare tags and the ambience emitters that must look as if they had
 * run for a while.
 */
#include "battle/effects/ParticleSystemManager.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/effects/YWObjectPool.h"
#include "battle_world.h"
#include "platform/anim/particles.h"
#include "platform/engine/resources.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"

#include <set>

// Each test gets a new pool, empty of templates, as the one current instance.
class EffectPool : public BattleWorld {
protected:
    EffectPool() {
        platform::Object& o = engine->createObject("Pool");
        pool = &o.addComponent<YWObjectPool>();
        // The frame lets the pool wake; the first test then relies on Instance() returning this
        // one.
        engine->runFrames(1);
    }
    YWObjectPool* pool;
    const std::string heal = YWEffectManager::templateOf("Heal");
};

TEST_F(EffectPool, APoolOfThreeHandsOutThreeCopiesThenTheFirstAgain) {
    ASSERT_EQ(YWObjectPool::Instance(), pool);
    pool->RegisterPoolingObject(heal, 3);
    std::vector<platform::Object*> got;
    // Four requests against three copies: the first three must differ, and the fourth wraps round
    // to the copy handed out first, still active and in view.
    for (int i = 0; i < 4; ++i) got.push_back(pool->Instantiate(heal, {1, 2}));
    EXPECT_EQ(std::set<platform::Object*>(got.begin(), got.begin() + 3).size(), 3u);
    EXPECT_EQ(got[3], got[0]);
    EXPECT_EQ(got[3]->transform.localPosition, (platform::Vec2{1, 2}));
    EXPECT_TRUE(got[3]->activeSelf());
    EXPECT_EQ(pool->gameObject().childCount(), 3u) << "a burst restarts copies, it makes none";
}

// A request without a registration returns null but registers the template with one copy, so the
// second request succeeds. Callers must therefore accept null.
TEST_F(EffectPool, TheFirstRequestOfAnUnknownTemplateShowsNothing) {
    EXPECT_EQ(pool->Instantiate(heal, {0, 0}), nullptr);
    ASSERT_TRUE(pool->FindPoolingObject(heal));
    EXPECT_EQ(pool->FindPoolingObject(heal)->poolingNumber, 1);
    platform::Object* shown = pool->Instantiate(heal, {0, 0});
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->getComponentInChildren<platform::ParticleEmitter>()->isPlaying());
}

// The second call changes nothing: the pool stays at 2 copies and does not grow to 6. Whoever
// registers a template first decides its size.
TEST_F(EffectPool, ASecondRegistrationKeepsTheFirstSize) {
    pool->RegisterPoolingObject(heal, 2);
    pool->RegisterPoolingObject(heal, 6);
    EXPECT_EQ(pool->poolingObjects.size(), 1u);
    EXPECT_EQ(pool->FindPoolingObject(heal)->poolingNumber, 2);
    EXPECT_EQ(pool->FindPoolingObject(heal)->poolList.size(), 2u);
}

TEST_F(EffectPool, ADestroyedCopyIsReplacedAtTheNextRequest) {
    pool->RegisterPoolingObject(heal, 2);
    platform::Object* first = pool->Instantiate(heal, {0, 0});
    engine->destroy(*first);
    // The frame lets the destruction take effect, so that the pool meets a copy that is really
    // gone.
    engine->runFrames(1);
    platform::Object* second = pool->Instantiate(heal, {0, 0});
    platform::Object* third = pool->Instantiate(heal, {0, 0});
    ASSERT_TRUE(second && third);
    // With one of two copies destroyed, two requests must still give two different objects; the
    // pool fills the gap with a new copy and stays at two children.
    EXPECT_NE(second, third);
    EXPECT_EQ(pool->FindPoolingObject(heal)->usingList.size(), 2u);
    EXPECT_EQ(pool->gameObject().childCount(), 2u);
}

TEST_F(EffectPool, EveryEffectPlaysFromItsBattlePool) {
    YWEffectManager::registerBattlePools(*pool);
    ASSERT_EQ(pool->poolingObjects.size(), 37u);
    // Counted after registration and before any effect is played, so that a copy made later shows
    // up as a difference.
    const size_t made = pool->gameObject().childCount();
    YWEffectManager& effects = YWEffectManager::Instance();
    for (const auto& e : YWEffectManager::effects()) {
        EXPECT_EQ(int(pool->FindPoolingObject(YWEffectManager::templateOf(e.name))->poolList.size()), e.poolSize);
        // Two requests more than the pool holds force each pool to reuse copies: a size of 3 gets
        // 5 requests, and the last two take copies already handed out.
        for (int i = 0; i < e.poolSize + 2; ++i) EXPECT_TRUE(effects.playCommonEffect(e.name, 3, 4, 0)) << e.name;
    }
    EXPECT_EQ(pool->gameObject().childCount(), made) << "no object is made during a fight";
    platform::Object* heal = effects.playCommonEffectHeal(5, 6, 0);
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->name(), "commonEffectHeal");
    EXPECT_EQ(heal->transform.localPosition, (platform::Vec2{5, 6}));
    platform::Object* strike = effects.playCommonEffectAssassin(5, 6, 0);
    ASSERT_TRUE(strike);
    // This effect ignores the position it is given: it stays at the origin and carries a fixed
    // rotation instead.
    EXPECT_EQ(strike->transform.localPosition, (platform::Vec2{0, 0}));
    EXPECT_EQ(strike->transform.rotationZ, YWEffectManager::kAssassinRotation);
}

// The table is read by position: for the first knight, English picks the third entry, while the
// second knight gets the first entry in the same language.
TEST_F(EffectPool, RareTagsComeFromTheEffectManagersTable) {
    platform::ui::Node canvas = platform::ui::canvas(*engine, "Canvas");
    platform::Image& icon = canvas.child("Icon").size(120, 120).image("Sprites/knightIcon");
    engine->localization().setCurrentLanguage("English");
    YWEffectManager::Instance().careerRareTagSps = {"ordinary", "hans", "english", "hant"};
    ZNDataManager::addRareKnightTag(icon, 10000004, 1);
    EXPECT_EQ(icon.gameObject().find("RareTag")->getComponent<platform::Image>()->sprite, "english");
    // The same icon is tagged again, so the second call must not leave the old tag where find
    // would meet it first.
    ZNDataManager::addRareKnightTag(icon, 212345, 1);
    EXPECT_EQ(icon.gameObject().find("RareTag")->getComponent<platform::Image>()->sprite, "ordinary");
}

TEST_F(EffectPool, ParticleSystemsAreInFullFlowWhenFirstSeen) {
    platform::Object& o = engine->createObject("Ambience");
    auto& emitter = o.addComponent<platform::ParticleEmitter>();
    // Switched off so that only the manager can start the emitter.
    emitter.playOnAwake = false;
    emitter.rate = 20;
    emitter.lifetime = 2;
    auto& manager = o.addComponent<ParticleSystemManager>();
    manager.particleSystems.emplace_back(emitter);
    engine->runFrames(1);
    EXPECT_TRUE(emitter.isPlaying());
    // 20 particles a second living 2 s make 40 at a steady flow, and 35 leaves some room. Emitting
    // for a single frame would give one at most, so the manager has to run the system ahead.
    EXPECT_GE(emitter.particleCount(), 35u) << "two seconds of particles alive at once";
}
