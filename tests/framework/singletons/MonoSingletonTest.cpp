/*
 * Checks how a component type keeps a single instance: found among placed objects or created on
 * the first read, initialised once, and guarded against duplicates. Small probe managers count
 * their Init calls, and a log capture catches the duplicate warning. Because the state belongs to
 * the type and not to an object, the tests also follow it through scene loads, destruction,
 * quitting and the end of an engine. Destruction takes effect when a frame runs, so most tests run
 * one before counting the survivors.
 */
#include "framework/singletons/MonoSingleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/LogCapture.h"

// A named namespace, so the qualified name that the singleton prints is a readable one.
namespace SingletonProbe {

// Counts Init calls per object and for the type.
class CountingMgr : public Quillfen::MonoSingleton<CountingMgr> {
public:
    void Init() override {
        ++initCalls;
        ++totalInits;
    }
    int initCalls = 0;
    // Outlives the objects and the engine, so it can show a second set-up after the first object
    // is gone. It has to be zeroed before a test counts.
    static inline int totalInits = 0;
};

// A manager that makes itself the instance when it is created.
class EagerMgr : public Quillfen::MonoSingleton<EagerMgr> {
public:
    // Set in the constructor, so the value is in place before the creation hook looks at it.
    EagerMgr() { LazyInit = false; }
    void Init() override { ++totalInits; }
    static inline int totalInits = 0;
};

// Set-up that reads Instance of its own type while it runs.
class ReentrantMgr : public Quillfen::MonoSingleton<ReentrantMgr> {
public:
    // The instance has to be recorded before Init runs, otherwise this inner read could not return
    // the object being set up.
    void Init() override { seenInInit = Instance(); }
    ReentrantMgr* seenInInit = nullptr;
};

}  // namespace SingletonProbe

namespace {

using engine::Engine;
using engine::GameObject;
using engine::LogLevel;
using SingletonProbe::CountingMgr;
using SingletonProbe::EagerMgr;
using SingletonProbe::ReentrantMgr;

// The type's qualified name, expected both as the name of an object the singleton creates and
// inside the warning.
const char* const COUNTING_NAME = "SingletonProbe::CountingMgr";
const std::string DUPLICATE_WARNING =
    "There is more than one instance of Singleton of type \"SingletonProbe::CountingMgr\". "
    "Keeping the first one. Destroying the others.";

// Builds a manager object the way a scene does: inactive while its settings are written, so the
// creation hook sees them.
CountingMgr* PlaceManager(const char* name, bool persistent = true) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* mgr = object->AddComponent<CountingMgr>();
    mgr->Persistent = persistent;
    object->SetActive(true);
    // The object may already be marked for destruction when an instance exists. The pointer can
    // still be read until a frame runs.
    return mgr;
}

class MonoSingletonTest : public ::testing::Test {
protected:
    MonoSingletonTest() {
        CountingMgr::totalInits = 0;
        EagerMgr::totalInits = 0;
    }

    // Call this after a frame, when objects marked for destruction are gone.
    int ManagersAlive() {
        return static_cast<int>(engine.FindObjectsOfType<CountingMgr>(true).size());
    }

    // Declared before the engine, so it is destroyed after it and still catches lines logged while
    // the engine shuts down.
    testing_support::LogCapture log;
    // Held by pointer so that a test can end one engine run and begin another.
    std::unique_ptr<Engine> engineOwner = std::make_unique<Engine>();
    // Bound to the first engine. Once a test resets engineOwner it has to use the new engine
    // through another name.
    Engine& engine = *engineOwner;
};

TEST_F(MonoSingletonTest, FirstReadWithNoObjectCreatesOneNamedAfterTheQualifiedClass) {
    CountingMgr* first = CountingMgr::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, COUNTING_NAME);
    // Persistent by default, so a created manager goes to the scene that survives loads.
    EXPECT_EQ(first->gameObject()->scene(), &engine.PersistentScene());
    EXPECT_TRUE(CountingMgr::Instantiated());

    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(CountingMgr::Instance(), first);
    EXPECT_EQ(CountingMgr::Instance(), first);
    EXPECT_EQ(first->initCalls, 1);
    EXPECT_EQ(ManagersAlive(), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MonoSingletonTest, FirstReadKeepsTheFirstOfTwoPlacedObjectsAndWarnsOnce) {
    CountingMgr* kept = PlaceManager("A");
    CountingMgr* other = PlaceManager("B");
    // Two placed managers are no conflict yet. The type has no instance until the first read,
    // which is when the choice and the warning happen.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    EXPECT_EQ(CountingMgr::Instance(), kept);
    EXPECT_TRUE(other->gameObject()->IsDestroying());
    // Counts lines of every level, so the read must log nothing besides the one warning.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text, DUPLICATE_WARNING);

    // The duplicate's destruction must not clear the kept instance.
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(ManagersAlive(), 1);
    EXPECT_EQ(CountingMgr::Instance(), kept);
    EXPECT_EQ(kept->initCalls, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(MonoSingletonTest, ASceneLoadedAgainBringsACopyThatDestroysItself) {
    engine.RegisterScene("Main", [](engine::Scene&) { PlaceManager("Manager"); });
    engine.LoadScene("Main");
    engine.Frame(1.0 / 60, nullptr);
    CountingMgr* kept = CountingMgr::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->name, "Manager");

    // The kept manager is persistent and survives this load, so the scene's builder places a
    // second one beside it.
    engine.LoadScene("Main");
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(DUPLICATE_WARNING));
    // The copy was marked during the previous frame; this one lets its destruction finish before
    // the count.
    engine.Frame(1.0 / 60, nullptr);

    EXPECT_EQ(ManagersAlive(), 1);
    EXPECT_EQ(CountingMgr::Instance(), kept);
    // The copy was turned away before set-up, so Init ran for the kept object alone.
    EXPECT_EQ(CountingMgr::totalInits, 1);
}

TEST_F(MonoSingletonTest, DestroyingTheInstanceMakesANewOneOnlyWhenNotPersistentNorQuitting) {
    struct Case {
        const char* description;
        bool persistent;
        bool quitting;
        bool madeAgain;
    };
    const Case cases[] = {
        {"non-persistent, running", false, false, true},
        {"non-persistent, quitting", false, true, false},
        {"persistent, running", true, false, false},
        {"persistent, quitting", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Ends the old engine before the new one is built. Assigning directly would construct the
        // second while the first still existed.
        engineOwner.reset();
        engineOwner = std::make_unique<Engine>();
        Engine& run = *engineOwner;
        CountingMgr::totalInits = 0;

        CountingMgr* first = PlaceManager("Manager", c.persistent);
        ASSERT_EQ(CountingMgr::Instance(), first);
        if (c.quitting)
            run.Quit();
        // Read before anything is destroyed, since the quitting state decides whether a
        // replacement may be made.
        EXPECT_EQ(CountingMgr::AppIsQuitting(), c.quitting);
        GameObject::Destroy(first->gameObject());
        run.Frame(1.0 / 60, nullptr);

        CountingMgr* next = CountingMgr::Instance();
        EXPECT_EQ(next != nullptr, c.madeAgain);
        EXPECT_EQ(static_cast<int>(run.FindObjectsOfType<CountingMgr>(true).size()),
                  c.madeAgain ? 1 : 0);
        // A replacement is set up in its own right: 1 for the first object plus 1 for the new one
        // makes 2. Without a replacement the count stays at 1.
        EXPECT_EQ(CountingMgr::totalInits, c.madeAgain ? 2 : 1);
        // Remains true even where Instance now returns null, which keeps "destroyed" distinct from
        // "not yet made".
        EXPECT_TRUE(CountingMgr::Instantiated());
        // With or without an instance, an instantiated type takes no newcomer.
        EXPECT_TRUE(PlaceManager("Late", c.persistent)->gameObject()->IsDestroying());
    }
}

TEST_F(MonoSingletonTest, ANonPersistentInstanceGoneWithItsSceneIsFoundOrMadeAgain) {
    struct Case {
        const char* nextScene;
        const char* expectedName;
    };
    // After "Main" loads again the read finds the manager placed there; after "Empty" there is
    // none, so the read creates one under the type's name.
    const Case cases[] = {{"Main", "Manager"}, {"Empty", COUNTING_NAME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextScene);
        engineOwner.reset();
        engineOwner = std::make_unique<Engine>();
        Engine& run = *engineOwner;
        CountingMgr::totalInits = 0;
        // Not persistent, so the manager goes away with its scene.
        run.RegisterScene("Main", [](engine::Scene&) { PlaceManager("Manager", false); });
        run.RegisterScene("Empty", [](engine::Scene&) {});
        run.LoadScene("Main");
        run.Frame(1.0 / 60, nullptr);
        ASSERT_NE(CountingMgr::Instance(), nullptr);

        run.LoadScene(c.nextScene);
        run.Frame(1.0 / 60, nullptr);
        // Losing the instance to a scene load resets the type, unlike destroying it directly, so
        // the next read searches again.
        EXPECT_FALSE(CountingMgr::Instantiated());

        CountingMgr* next = CountingMgr::Instance();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->gameObject()->name, c.expectedName);
        EXPECT_EQ(next->initCalls, 1);
        // One Init for the manager of the first scene and one for its successor. The scene's newly
        // placed manager was not set up until it was read.
        EXPECT_EQ(CountingMgr::totalInits, 2);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MonoSingletonTest, AnObjectCreatedAfterTheInstanceIsADuplicate) {
    CountingMgr* kept = CountingMgr::Instance();
    // The existing instance was made by a read and not placed, and a later object is still turned
    // away, as soon as it is activated.
    CountingMgr* late = PlaceManager("Late");
    EXPECT_TRUE(late->gameObject()->IsDestroying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(CountingMgr::Instance(), kept);
    EXPECT_EQ(ManagersAlive(), 1);
}

TEST_F(MonoSingletonTest, AnObjectThatNeverBecameTheInstanceLeavesItAloneWhenDestroyed) {
    // Awake and hidden while the first read picks another object.
    CountingMgr* hidden = PlaceManager("Hidden", false);
    // Inactive objects are passed over by the first read, so Kept is chosen and Hidden stays alive
    // without being treated as a duplicate.
    hidden->gameObject()->SetActive(false);
    CountingMgr* kept = PlaceManager("Kept", false);
    ASSERT_EQ(CountingMgr::Instance(), kept);

    GameObject::Destroy(hidden->gameObject());
    engine.Frame(1.0 / 60, nullptr);
    // The clean-up of a destroyed object must check that it is the instance before clearing
    // anything, or this read would lose Kept.
    EXPECT_EQ(CountingMgr::Instance(), kept);
    EXPECT_TRUE(CountingMgr::Instantiated());
    EXPECT_EQ(CountingMgr::totalInits, 1);
}

TEST_F(MonoSingletonTest, AnObjectAlreadyBeingDestroyedIsNotChosen) {
    CountingMgr* leaving = PlaceManager("Leaving");
    CountingMgr* staying = PlaceManager("Staying");
    GameObject::Destroy(leaving->gameObject());

    // Leaving was placed first and would have been chosen, but it is already marked. It does not
    // count as a duplicate either, hence no warning below.
    EXPECT_EQ(CountingMgr::Instance(), staying);
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(CountingMgr::Instance(), staying);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MonoSingletonTest, AnEagerManagerIsTheInstanceFromItsCreationAndInitialisedOnce) {
    GameObject* object = GameObject::Create("Eager");
    auto* placed = object->AddComponent<EagerMgr>();
    EXPECT_TRUE(EagerMgr::Instantiated());
    // Checked before Instance is read, so this Init can have come from the creation alone.
    EXPECT_EQ(EagerMgr::totalInits, 1);
    EXPECT_EQ(EagerMgr::Instance(), placed);

    // Made by the first read: its own creation hook sets it up, which the read must not repeat.
    engineOwner.reset();
    engineOwner = std::make_unique<Engine>();
    EagerMgr::totalInits = 0;
    EagerMgr* made = EagerMgr::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(EagerMgr::totalInits, 1);
    EXPECT_EQ(EagerMgr::Instance(), made);
}

TEST_F(MonoSingletonTest, InitMayReadTheInstanceItIsSettingUp) {
    ReentrantMgr* mgr = ReentrantMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    // The inner read returned this same object, neither null nor a second one.
    EXPECT_EQ(mgr->seenInInit, mgr);
}

TEST_F(MonoSingletonTest, EachEngineRunStartsWithTheTypeNotInstantiated) {
    CountingMgr::Instance();
    engine.Quit();
    EXPECT_TRUE(CountingMgr::AppIsQuitting());
    // Ending the engine clears both marks on the type. Otherwise the next run would begin as
    // quitting, and its first read would refuse to create a manager.
    engineOwner.reset();
    EXPECT_FALSE(CountingMgr::Instantiated());
    EXPECT_FALSE(CountingMgr::AppIsQuitting());

    Engine next;
    CountingMgr* fresh = CountingMgr::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->initCalls, 1);
    // One Init in each of the two runs; the counter is not reset between them.
    EXPECT_EQ(CountingMgr::totalInits, 2);
}

}  // namespace
