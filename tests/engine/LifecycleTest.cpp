/*
 * Drives a real engine frame by frame and checks the exact order in which behaviours receive their
 * hooks. A recording behaviour appends each hook to a shared journal. Each test builds objects,
 * runs frames, and takes the journal at each step to compare it with the expected sequence. Setup
 * hooks are usually taken and dropped first, so that the comparison covers only the action under
 * test. The last two tests check scene loading and parent-child placement through the engine's
 * state instead of the journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace {

using engine::Behaviour;
using engine::Engine;
using engine::GameObject;

// Journals every hook it receives as "<name>.<Hook>".
class Recorder : public Behaviour {
public:
    // The journal is held by reference, so it has to outlive every recorder, including those
    // destroyed during engine teardown.
    Recorder(std::vector<std::string>& journal, std::string tag)
        : log(journal), tag(std::move(tag)) {}
    // Runs inside Update, right after the hook is noted, so a test can change the hierarchy in the
    // middle of a frame.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Calling an empty std::function throws std::bad_function_call, and most recorders have no
        // action set.
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void EndOfFrame() override { Note("EndOfFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { log.push_back(tag + "." + hook); }
    std::vector<std::string>& log;
    std::string tag;
};

class LifecycleTest : public testing::Test {
protected:
    Recorder* Make(const std::string& tag, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(tag, parent);
        return o->AddComponent<Recorder>(journal, tag);
    }
    // Returns the entries gathered so far and leaves the journal empty, so the next comparison
    // sees only hooks received since this call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    void Frame() { engine.Frame(1.0 / 60, nullptr); }

    // Declared before the engine because members are destroyed in reverse order: hooks that run
    // during engine teardown still find a live journal.
    std::vector<std::string> journal;
    Engine engine;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Make("a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate", "a.EndOfFrame"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate", "a.EndOfFrame"}));
}

// Awake belongs to the first activation in the hierarchy, not to creation. The second activation
// therefore brings only OnEnable, and Start stays pending until a frame runs while the child is
// active.
TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Make("child", parent);
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child.OnDisable", "child.OnEnable"}));
    Frame();
    EXPECT_EQ(Take()[0], "child.Start");
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchyParentFirst) {
    Recorder* root = Make("root");
    Recorder* child = Make("child", root->gameObject());
    Make("grandchild", child->gameObject());
    // The child is now inactive by its own setting, so toggling the root must not touch the child
    // or the grandchild. Only reactivating the child itself enables them, parent first.
    child->gameObject()->SetActive(false);
    Take();
    root->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"root.OnDisable"}));
    root->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"root.OnEnable"}));
    child->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"child.OnEnable", "grandchild.OnEnable"}));
    EXPECT_TRUE(child->gameObject()->GetChild(0)->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    Recorder* a = Make("a");
    Make("b", a->gameObject());
    Frame();
    Take();
    engine::Weak<GameObject> weak(a->gameObject());
    // Destroys the object from within its own Update. The request is only recorded here; teardown
    // follows later in the frame, with OnDisable running parent first and OnDestroy children
    // first.
    a->onUpdate = [a] { GameObject::Destroy(a->gameObject()); };
    Frame();
    // Once destroyed, the subtree takes no further part in the frame.
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.OnDisable", "b.OnDisable", "b.OnDestroy",
                               "a.OnDestroy"}));
    // The weak reference turns false once the object is gone, which shows that it was released and
    // not merely disabled.
    EXPECT_FALSE(weak);
    EXPECT_EQ(engine.ActiveScene().rootCount(), 0u);
}

// Awake and OnEnable run inside the creating call, but the new object joins neither the Update nor
// the LateUpdate of that frame. In the next frame its Start comes before the Update of any object,
// even that of the older one.
TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    Recorder* a = Make("a");
    Frame();
    Take();
    a->onUpdate = [this, a] {
        Make("new");
        a->onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(Take(),
              (Journal{"a.Update", "new.Awake", "new.OnEnable", "a.LateUpdate", "a.EndOfFrame"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"new.Start", "a.Update", "new.Update", "a.LateUpdate",
                               "new.LateUpdate", "a.EndOfFrame", "new.EndOfFrame"}));
}

TEST_F(LifecycleTest, AnObjectDisabledDuringUpdateMissesTheRestOfTheFrame) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Frame();
    Take();
    // Objects update in creation order here, so b is switched off before its turn and gets neither
    // Update nor the later hooks.
    a->onUpdate = [b] { b->gameObject()->SetActive(false); };
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Update", "b.OnDisable", "a.LateUpdate", "a.EndOfFrame"}));
}

TEST_F(LifecycleTest, AnObjectDestroyedBeforeItStartsNeverStartsOrUpdates) {
    // A duplicate manager that destroys itself on creation must not run for a frame.
    Recorder* parent = Make("parent");
    Make("child", parent->gameObject());
    GameObject::Destroy(parent->gameObject());
    // Taken after Destroy, so the teardown hooks found below prove that Destroy ran none of them
    // itself and left them to the frame.
    Take();
    Frame();
    EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable", "child.OnDestroy",
                               "parent.OnDestroy"}));
}

TEST_F(LifecycleTest, DisablingTheBehaviourAloneSkipsItsUpdates) {
    Recorder* a = Make("a");
    Frame();
    Take();
    a->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.OnDisable"}));
    a->SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt) {
    Recorder* a = Make("a");
    GameObject* object = a->gameObject();
    GameObject::Destroy(a);
    // The component still exists at this point, because its destruction waits for the frame below,
    // yet lookups already skip it.
    EXPECT_NE(object->GetComponent<Recorder>(), a);  // a destroying component is not found
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(object->Components().empty());
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehaviours) {
    Make("a");
    // Its Awake, OnEnable and OnDisable are dropped by the Take below. Being inactive, it must add
    // nothing for pause, resume or quit.
    Make("b")->gameObject()->SetActive(false);
    Take();
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(Take(), (Journal{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST(SceneLoadTest, LoadsAfterTheFrameAndKeepsPersistentObjects) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still journals
    Engine engine;
    int builds = 0;
    engine.RegisterScene("Main", [&](engine::Scene&) {
        ++builds;
        GameObject::Create("scenery")->AddComponent<Recorder>(journal, "scenery");
    });
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* temp = GameObject::Create("temp");
    engine::Weak<GameObject> tempRef(temp);

    // LoadScene only queues the load: the builder has not run and the old objects are still alive
    // until the frame completes.
    engine.LoadScene("Main");
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(tempRef);
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(tempRef);
    EXPECT_EQ(engine.ActiveScene().name, "Main");
    EXPECT_EQ(engine.Find("keeper"), keeper);
    EXPECT_NE(engine.Find("scenery"), nullptr);

    // Loading the active scene again rebuilds it. The first scenery goes with the old scene, so
    // exactly one Recorder remains, while the keeper is still the same object.
    engine.LoadScene("Main");
    engine.Frame(1.0 / 60, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine.Find("keeper"), keeper);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 1u);
    // An unregistered name fails in the call itself, not later during the frame.
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::out_of_range);
}

TEST(HierarchyTest, ReparentingKeepsOrResetsTheWorldPlacement) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    a->transform().anchoredPosition = {100, 50};
    a->transform().localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("b");
    b->transform().anchoredPosition = {10, 10};

    // With true the world placement is kept and the local values are recomputed: under a parent
    // scaled by 2, a local scale of 0.5 gives world scale 1 again.
    b->SetParent(a, true);
    EXPECT_EQ(b->transform().position(), (engine::Vector3{10, 10, 0}));
    EXPECT_FLOAT_EQ(b->transform().localScale.x, 0.5f);

    GameObject* c = GameObject::Create("c");
    c->transform().anchoredPosition = {10, 10};
    // With false the local values are kept, so the parent's placement applies to them: 100 + 2 *
    // 10 = 120 and 50 + 2 * 10 = 70.
    c->SetParent(a, false);
    EXPECT_EQ(c->transform().position(), (engine::Vector3{120, 70, 0}));

    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // c is a child of a, so this would close a loop in the hierarchy.
    EXPECT_THROW(a->SetParent(c), std::logic_error);
    EXPECT_EQ(a->FindInChildren("b"), b);
}

}  // namespace
