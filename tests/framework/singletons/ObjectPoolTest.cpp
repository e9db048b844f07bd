/*
 * Checks the object pools: the plain pool over any type, and the scene pools that lend game
 * objects or components. Objects come from a factory when none is waiting, go out with Pop and
 * come back with Push or with a call that returns all lent ones. Waiting objects form a stack, so
 * the one pushed last is lent first. The scene pools also make a number of objects in advance,
 * switch them on and off, and keep them under a parent object. Counters in the factories show when
 * an object was made and when one was reused.
 */
#include "framework/singletons/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/singletons/CustomObjectFactory.h"
#include "framework/singletons/DefaultObjectFactory.h"
#include "framework/singletons/GameObjPool.h"
#include "framework/singletons/InstantiateObjectFactory.h"
#include "framework/singletons/MonoObjPool.h"
#include "framework/singletons/ObjPoolData.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using namespace Quillfen;

struct Item {
    int id = 0;
};

class Marker : public engine::Behaviour {};
class Label : public engine::Behaviour {};

TEST(ObjectPool, LendsTheLastPushedObjectFirstAndTakesLentOnesBackNewestFirst) {
    ObjectPool<Item> pool(std::make_unique<DefaultObjectFactory<Item>>(), PoolData{});
    Item* a = pool.Pop();
    Item* b = pool.Pop();
    Item* c = pool.Pop();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);

    // The lent objects go back newest first, c, b, a, which leaves a on top. The Pops below
    // therefore repeat the first order a, b, c.
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(pool.Pop(), a);
    EXPECT_EQ(pool.Pop(), b);
    EXPECT_EQ(pool.Pop(), c);

    pool.Push(b);
    pool.Push(a);
    EXPECT_EQ(pool.Pop(), a);
    EXPECT_EQ(pool.Pop(), b);
}

TEST(ObjectPool, MakesObjectsOnlyWhenNoneIsWaitingAndKeepsWhatItIsGiven) {
    int made = 0;
    // The factory hands out raw pointers, so the items are owned here. Being declared before the
    // pool, this list also outlives it.
    std::vector<std::unique_ptr<Item>> owned;
    ObjectPool<Item> pool(std::make_unique<CustomObjectFactory<Item>>([&] {
                              ++made;
                              return owned.emplace_back(std::make_unique<Item>()).get();
                          }),
                          PoolData{5});
    EXPECT_EQ(made, 0) << "a plain pool makes nothing in advance";

    Item* first = pool.Pop();
    // The waiting object is used before the factory is asked again, so the count stays at 1.
    pool.Push(first);
    EXPECT_EQ(pool.Pop(), first);
    EXPECT_EQ(made, 1);

    // An object the pool never lent is taken in all the same.
    Item stranger;
    pool.Push(&stranger);
    EXPECT_EQ(pool.Pop(), &stranger);
    EXPECT_EQ(made, 1);
}

// A second push of one object would have two later Pops lend it to two users.
TEST(ObjectPool, ASecondPushOfAWaitingObjectIsRefusedWithAWarning) {
    testing_support::LogCapture log;
    ObjectPool<Item> pool(std::make_unique<DefaultObjectFactory<Item>>(), PoolData{});
    Item* a = pool.Pop();
    Item* b = pool.Pop();
    pool.Push(a);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    pool.Push(a);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("already waiting"));

    // The first push of b is accepted and the second refused, which takes the warnings from 1 to
    // 2. Waiting are now a and, on top, b, once each.
    pool.Push(b);
    pool.Push(b);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    Item* first = pool.Pop();
    Item* second = pool.Pop();
    // Both waiting objects are out again, so this one must be newly made and differ from a and b.
    Item* third = pool.Pop();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_NE(third, a);
    EXPECT_NE(third, b);
}

TEST(ObjectPool, AFactoryThatFailsOrMakesNothingReachesTheCaller) {
    // Three failures are told apart: a factory's own exception passes through as it is, a null
    // object is a logic error, and a missing factory is refused by the constructor.
    ObjectPool<Item> throwing(std::make_unique<CustomObjectFactory<Item>>(
                                  []() -> Item* { throw std::runtime_error("out of items"); }),
                              PoolData{});
    EXPECT_THROW(throwing.Pop(), std::runtime_error);

    ObjectPool<Item> empty(
        std::make_unique<CustomObjectFactory<Item>>([]() -> Item* { return nullptr; }), PoolData{});
    EXPECT_THROW(empty.Pop(), std::logic_error);

    EXPECT_THROW(ObjectPool<Item>(nullptr, PoolData{}), std::invalid_argument);
}

// Provides an engine, a Board that serves as the pools' parent, and a count of the prefabs made.
// Members are built in the order of declaration, so the engine exists before Board is created.
class ScenePoolTest : public ::testing::Test {
protected:
    // A small prefab: a named object with a marker, at a local position of its own.
    std::unique_ptr<InstantiateObjectFactory<GameObject>> CrossFactory() {
        return std::make_unique<InstantiateObjectFactory<GameObject>>(
            [this](GameObject* parent) {
                GameObject* object = GameObject::Create("Cross", parent);
                object->AddComponent<Marker>();
                object->transform().anchoredPosition = {3, 4};
                ++made;
                return object;
            },
            board);
    }

    // Destroyed objects go away at the end of a frame, so tests call this before they look for
    // what is left.
    void EndFrame() { engine.Frame(1.0 / 60, nullptr); }

    Engine engine;
    GameObject* board = GameObject::Create("Board");
    int made = 0;
};

TEST_F(ScenePoolTest, BuildingThePoolMakesTheCountInAdvanceInactiveUnderTheParent) {
    GameObjPool pool(CrossFactory(), ObjPoolData(board, 10));
    EXPECT_EQ(made, 10);
    ASSERT_EQ(board->childCount(), 10u);
    for (size_t i = 0; i < board->childCount(); ++i) {
        EXPECT_FALSE(board->GetChild(i)->activeSelf());
    }

    std::vector<GameObject*> lent;
    for (int i = 0; i < 10; ++i)
        lent.push_back(pool.Pop());
    EXPECT_EQ(made, 10);
    for (GameObject* object : lent)
        EXPECT_TRUE(object->activeSelf());

    // All ten prepared objects are lent, so the pool makes one more on demand and lends it active
    // as well.
    GameObject* eleventh = pool.Pop();
    EXPECT_EQ(made, 11);
    EXPECT_TRUE(eleventh->activeInHierarchy());
}

TEST_F(ScenePoolTest, PushMovesTheObjectBackUnderTheParentWithItsLocalPlacementAndHidesIt) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform().anchoredPosition = {100, 50};
    GameObjPool pool(CrossFactory(), ObjPoolData(board, 1));

    GameObject* cross = pool.Pop();
    EXPECT_EQ(cross->parent(), board) << "a popped object stays where it waited";
    cross->SetParent(elsewhere, true);
    // The position is set after the move, so {7, 8} is relative to Elsewhere, which itself lies at
    // {100, 50}. Push keeps these local numbers, not the place on screen.
    cross->transform().anchoredPosition = {7, 8};

    pool.Push(cross);
    EXPECT_EQ(cross->parent(), board);
    EXPECT_EQ(cross->transform().anchoredPosition, (Vector2{7, 8}));
    EXPECT_FALSE(cross->activeSelf());
}

TEST_F(ScenePoolTest, ASecondPushLeavesTheWaitingObjectAsItIsAndLendsItOnce) {
    testing_support::LogCapture log;
    // With a count of 0 nothing is made in advance, so the first Pop makes the first object.
    GameObjPool pool(CrossFactory(), ObjPoolData(board, 0));
    GameObject* cross = pool.Pop();
    pool.Push(cross);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // Moving the waiting object away makes a refused push visible: had it done its usual work, the
    // object would be back under Board.
    cross->SetParent(elsewhere, false);

    pool.Push(cross);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(cross->parent(), elsewhere) << "the refused push changes nothing";
    EXPECT_EQ(pool.Pop(), cross);
    EXPECT_NE(pool.Pop(), cross);
    EXPECT_EQ(made, 2);
}

TEST_F(ScenePoolTest, DisposeAllDestroysWaitingAndLentObjectsAndThePoolGoesOn) {
    GameObjPool pool(CrossFactory(), ObjPoolData(board, 3));
    GameObject* lent = pool.Pop();
    // The lent object no longer lies under Board, so clearing the parent's children would miss it.
    // The pool must reach it through its own record of lent objects.
    lent->SetParent(nullptr, false);
    engine::Weak<GameObject> lentHandle(lent);

    pool.DisposeAll();
    EndFrame();
    EXPECT_FALSE(lentHandle);
    EXPECT_EQ(board->childCount(), 0u);

    GameObject* fresh = pool.Pop();
    // Three were made in advance and one after the disposal.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(fresh->parent(), board);
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(ScenePoolTest, AnObjectDestroyedOutsideThePoolIsNeverLentAgain) {
    GameObjPool pool(CrossFactory(), ObjPoolData(board, 2));
    GameObject* lent = pool.Pop();
    // A popped object stays under Board, so of the two children the one that is not lent is the
    // one still waiting.
    GameObject* waiting = board->GetChild(0) == lent ? board->GetChild(1) : board->GetChild(0);
    GameObject::Destroy(lent);
    GameObject::Destroy(waiting);
    EndFrame();

    // One dead object was lent and the other waiting. Neither may come back, so the next Pop makes
    // a third.
    pool.ReturnAllObjectsToPool();
    GameObject* next = pool.Pop();
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(next->activeSelf());
    pool.DisposeAll();
    EndFrame();
    EXPECT_EQ(board->childCount(), 0u);
}

TEST_F(ScenePoolTest, AComponentPoolLendsComponentsAndTakesAllLentOnesBack) {
    // Each object carries a Label and a Marker, and the factory returns the Marker, the type the
    // pool is built on.
    auto labels = std::make_unique<InstantiateObjectFactory<Marker>>(
        [this](GameObject* parent) {
            GameObject* object = GameObject::Create("Line", parent);
            object->AddComponent<Label>();
            ++made;
            return object->AddComponent<Marker>();
        },
        board);
    MonoObjPool<Marker> pool(std::move(labels), ObjPoolData(board, 4));
    EXPECT_EQ(made, 4);

    Marker* oldest = pool.Pop();
    // Lends an object like the plain Pop but returns another component of it.
    Label* label = pool.Pop<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Marker* newest = pool.Pop();

    // Returns the three lent objects newest first, so the Pops below give them out in the first
    // order: oldest, the label's object, newest.
    pool.PushUsingItems();
    for (Marker* m : {oldest, newest})
        EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(pool.Pop(), oldest);
    EXPECT_EQ(pool.Pop()->gameObject(), label->gameObject());
    EXPECT_EQ(pool.Pop(), newest);
    EXPECT_EQ(made, 4);
}

TEST_F(ScenePoolTest, APrefabErrorReachesTheCallerOfTheConstructor) {
    auto failing = std::make_unique<InstantiateObjectFactory<GameObject>>(
        [](GameObject*) -> GameObject* { throw std::runtime_error("broken prefab"); }, board);
    // One object is to be made in advance, so the factory already fails inside the constructor.
    EXPECT_THROW(GameObjPool(std::move(failing), ObjPoolData(board, 1)), std::runtime_error);
}

}  // namespace
