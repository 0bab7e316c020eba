/*
 * Checks how pooled objects are built, handed out, returned and reused under the different resize
 * policies. A test describes its pools with templates, lets MakePools build a scene around them,
 * then takes objects by tag and gives them back with PoolDestroy. Built counts template runs, and
 * each Witness records the calls its object receives, so a test can tell reuse from new
 * construction.
 */
#include "framework/ObjectPool/GOPool.h"
#include "framework/UI/GeneralHelpers/DisableAfterPlay.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using Policy = TheObjectPool::Pool::ResizePolicy;

// Heard spells out the life of one object in order: "+BE+B" means enabled, begun, ended, enabled
// again and begun again.
struct Witness : Component, TheObjectPool::IPoolObject {
    std::string Heard;

    void OnEnable() override { Heard += '+'; }
    void PoolBeginPlay() override { Heard += 'B'; }
    void PoolEndPlay() override { Heard += 'E'; }
};

class ObjectPoolTest : public EngineTest {
protected:
    int Built = 0;

    // The template captures the fixture, so it must not run after the test has ended. The lifetime
    // of -1 is for copies that a test returns by hand.
    Template Pooled(std::string name, float lifetime = -1) {
        return {std::move(name), [this, lifetime](Object& o) {
                    ++Built;
                    o.Add<PoolObject>().Lifetime = lifetime;
                    o.Add<Witness>();
                }};
    }

    static void MakePools(std::vector<TheObjectPool::Pool> pools) {
        Build([&](Object& scene) {
            scene.AddChild("Pools").Add<TheObjectPool>().Pools = pools;
            scene.AddChild("Camera").Add<Camera>();
        });
    }

    static Object* Take() { return TheObjectPool::Get("Shot", true); }

    static int CountObjects() {
        int count = 0;
        Scenes::Root().ForEach([&](const Object&) { ++count; });
        return count;
    }
};

TEST_F(ObjectPoolTest, AWarmPoolCreatesNoObject) {
    MakePools({{"Shot", {Pooled("A")}, 3, Policy::GROW}});
    // Counted after the pool has filled itself, so that only objects made by later takes would
    // show up as a difference.
    const int built = Built, objects = CountObjects();
    for (int round = 0; round < 20; ++round) {
        // The braces take all three before the first goes back, so each round empties the pool
        // without asking for a fourth, which GROW would answer by building one.
        for (Object* taken : {Take(), Take(), Take()}) PoolDestroy(taken);
        Frame();
    }
    EXPECT_EQ(Built, built);
    EXPECT_EQ(CountObjects(), objects);
}

TEST_F(ObjectPoolTest, ALimitedPoolHandsOutWhatRestedLongest) {
    // The second entry repeats the tag and is ignored: the third Take gives null, although five
    // more copies would have been there.
    MakePools({{"Shot", {Pooled("A")}, 2}, {"Shot", {Pooled("Ignored")}, 5}});
    Object* first = TheObjectPool::Get("Shot", {3, 4}, 90);
    Object* second = Take();
    EXPECT_EQ(first->Position(), (Vec2{3, 4}));
    EXPECT_EQ(first->Rotation(), 90);
    EXPECT_EQ(Take(), nullptr);

    second->SetParent(&Object::Create("Gun"));
    // Returning second twice must not queue it twice. The takes below give second, first and then
    // null, and Heard holds a single E for that return.
    for (Object* back : {second, first, second}) PoolDestroy(back);
    // An object resting in the pool cannot be switched on from outside; it has also moved from Gun
    // back under the pool's own object.
    PoolSetActive(second, true);
    EXPECT_FALSE(second->Active());
    EXPECT_EQ(second->Parent()->Name, "Shot");
    EXPECT_EQ(Take(), second);
    // With false the object keeps the position it was last given, here {3, 4} from the first Get.
    EXPECT_EQ(TheObjectPool::Get("Shot", false), first);
    EXPECT_EQ(first->Position(), (Vec2{3, 4}));
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(second->Require<Witness>().Heard, "+BE+B");
}

TEST_F(ObjectPoolTest, AGrowingPoolUsesItsTemplatesInTurn) {
    MakePools({{"Shot", {Pooled("A"), Pooled("B")}, 1, Policy::GROW}});
    // Copy 0 is built in advance from A, and the two that growth adds come from B and then A
    // again, with ids 1 and 2.
    for (int id = 0; id < 3; ++id) {
        const Object* taken = Take();
        EXPECT_EQ(taken->Name, id == 1 ? "B" : "A");
        EXPECT_EQ(taken->Require<PoolObject>().PoolID, id);
    }
}

TEST_F(ObjectPoolTest, AReusingPoolTakesBackTheLatest) {
    MakePools({{"Shot", {Pooled("A")}, 2, Policy::REUSE}});
    Take();
    Frame();
    Object* latest = Take();
    // Both copies are out, so the one taken last is ended and begun anew, which puts the E into
    // its record; the copy taken before it is left alone.
    EXPECT_EQ(Take(), latest);
    EXPECT_EQ(latest->Require<Witness>().Heard, "+BE+B");

    PoolDestroy(latest);
    // After Clear there is nothing to hand out and nothing to take back, so even a reusing pool
    // gives null, and one error line is left.
    TheObjectPool::I().FindPool("Shot")->Clear();
    Frame();
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(Errors(), Lines{"[ERROR] RemoveObjectFromUse:( Shot -1"});
}

TEST_F(ObjectPoolTest, CopiesGoBackByThemselves) {
    const auto effect = [](Object& o) {
        o.Add<PoolObject>();
        auto& after = o.Add<DisableAfterPlay>();
        after.PS = o.Add<ParticleEmitter>();
        after.PS->SimulationSpeed = 2;
        // The copy goes back after two seconds in all: half a second of play at double speed and
        // then this delay of 1.5 s.
        after.Delay = 1.5f;
        after.bDestroy = true;
    };
    MakePools({{"Shot", {Pooled("A", 2)}, 1}, {"Puff", {{"Puff", effect}}, 1}});
    // An effect this far from the camera's place is not played, and the pool's single copy stays
    // free for the loop below.
    EXPECT_EQ(TheObjectPool::PlayVFX("Puff", {100, 0}, 0), nullptr);

    for (const char* tag : {"Shot", "Puff"}) {
        // An early return must not cut the next use short.
        Object* taken = TheObjectPool::PlayVFX(tag, {}, 0);
        Run(1);
        PoolDestroy(taken);
        ASSERT_EQ(TheObjectPool::Get(tag, true), taken);
        // Two seconds are 120 frames, so the copy has to last 119 and be back after one more. Had
        // the timer of the first use gone on from its first second, the copy would vanish after
        // about 60.
        Frame(119);
        EXPECT_TRUE(taken->Active()) << tag;
        Frame();
        EXPECT_TRUE(TheObjectPool::I().FindPool(tag)->HasAvailableObjects()) << tag;
    }
}

TEST_F(ObjectPoolTest, MistakesAreErrorLines) {
    // Without a pool component in the scene Take gives null and logs nothing.
    EXPECT_EQ(Take(), nullptr);
    EXPECT_FALSE(TheObjectPool::Exist());

    // A template without a PoolObject costs the whole pool, so its tag is not found later. The
    // pool of size zero is found but gives null without an error line, even though it may grow.
    MakePools({{"Shot", {{"Bare", [](Object&) {}}}, 1}, {"Empty", {Pooled("A")}, 0, Policy::GROW}});
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(TheObjectPool::Get("Empty", true), nullptr);
    const Ref<Object> plain = Object::Create("Plain");
    // An object that is not pooled is simply destroyed. The Ref reads null a frame later, and the
    // second call then logs an error instead of failing.
    PoolDestroy(plain);
    Frame();
    PoolDestroy(plain);
    EXPECT_EQ(Errors(),
              (Lines{"[ERROR] Missing PoolObject component! Shot", "Pools [ERROR] Unable to Find Pool with TAG: Shot",
                     "[ERROR] Custom Destroy on Destroed Game Object null"}));
}

}  // namespace
}  // namespace NoxPlugin
