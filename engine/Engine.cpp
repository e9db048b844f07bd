/*
 * Drives the loaded scenes through the phases of a frame and keeps the work that must wait for a
 * fixed point in it. Calls made by components only leave a mark: a weak handle in a start or
 * destroy queue, a pending scene name, or a time for the next frame. RunFrame takes these up in
 * its own order, so a hierarchy is not freed while a phase walks it. The phases share one list of
 * behaviours, which is gathered anew before each.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/FrameRecorder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// The engines form a chain through their previous member, and the destructor puts the older one
// back, so nested engines must be destroyed in the reverse order of their creation.
Engine* current = nullptr;

template <typename Fn>
void WalkActive(GameObject* object, Fn&& fn) {
    if (!object->activeInHierarchy())
        return;
    fn(object);
    for (size_t i = 0; i < object->childCount(); ++i)
        WalkActive(object->GetChild(i), fn);
}
}  // namespace

Engine::Engine()
    : tweenManager(std::make_unique<TweenManager>()),
      events(std::make_unique<EventSystem>()),
      active(std::make_unique<Scene>("")),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous(current) {
    current = this;
}

// Quit hooks run while both scenes are whole, and current is restored last, so hooks of every kind
// here can still reach this engine through Current().
Engine::~Engine() {
    if (!quit)
        Quit();
    TearDown(*active);
    TearDown(*persistent);
    tweenManager->KillAll();
    // By index: a reset may touch state whose reset then joins the list.
    for (size_t i = 0; i < shutdownHooks.size(); ++i) {
        // Moved out before the call: a hook that adds another may make the vector reallocate,
        // which would move the function while it runs.
        std::function<void()> hook = std::move(shutdownHooks[i]);
        hook();
    }
    active.reset();
    persistent.reset();
    current = previous;
}

Engine& Engine::Current() {
    if (current == nullptr)
        throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name))
        throw std::out_of_range("scene is not registered: \"" + name + "\"");
    // A second request in the same frame replaces the first, so only the last scene named is
    // built.
    pendingScene = name;
    hasPendingScene = true;
}

// Only objects active in the hierarchy match. The roots of both scenes are queued first, so a
// persistent root is found before a child in the active scene.
GameObject* Engine::Find(const std::string& name) {
    std::deque<GameObject*> queue;
    for (Scene* s : LoadedScenes()) {
        for (size_t i = 0; i < s->rootCount(); ++i)
            queue.push_back(s->GetRoot(i));
    }
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        if (o->activeInHierarchy() && o->name == name)
            return o;
        for (size_t i = 0; i < o->childCount(); ++i)
            queue.push_back(o->GetChild(i));
    }
    return nullptr;
}

Rect Engine::safeArea() const {
    // A negative width means that no safe area was set.
    if (safeAreaRect.width < 0) {
        return {0, 0, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    }
    return safeAreaRect;
}

void Engine::QueueDestroy(GameObject* object) {
    destroyObjects.emplace_back(object);
}
void Engine::QueueDestroy(Component* component) {
    destroyComponents.emplace_back(component);
}
void Engine::QueueStart(Behaviour* behaviour) {
    startQueue.emplace_back(behaviour);
}

void Engine::CollectBehaviours() {
    walk.clear();
    for (Scene* s : LoadedScenes()) {
        for (size_t i = 0; i < s->rootCount(); ++i) {
            WalkActive(s->GetRoot(i), [this](GameObject* o) {
                for (auto& c : o->Components()) {
                    if (c->behaviour != nullptr)
                        walk.push_back(c->behaviour);
                }
            });
        }
    }
}

void Engine::RunStarts() {
    // Behaviours queued by a Start call land in startQueue, not in the list being walked, and wait
    // for the next frame.
    starting.swap(startQueue);
    startQueue.clear();
    size_t next = 0;
    try {
        while (next < starting.size()) {
            Behaviour* b = starting[next++].Get();
            if (b == nullptr || b->hasStarted || !b->isActiveAndEnabled())
                continue;
            // Set before the call, so a Start that throws is not tried again. If the second of
            // three throws, next is already 2 and only the third goes back to the queue.
            b->hasStarted = true;
            b->Start();
        }
    } catch (...) {
        // The frame ends here; the behaviours after the one that failed start in the next.
        startQueue.insert(startQueue.begin(), starting.begin() + static_cast<std::ptrdiff_t>(next),
                          starting.end());
        starting.clear();
        throw;
    }
    starting.clear();
}

void Engine::Frame(double realSeconds, IRenderer* renderer) {
    RunFrame(realSeconds, renderer, nullptr);
}

void Engine::Frame(double realSeconds, FrameRecorder& recorder) {
    RunFrame(realSeconds, &recorder, &recorder);
}

void Engine::RequestFrameIn(double seconds) {
    // The earliest request wins: at real time 10, asking for 2 and then 0.5 seconds leaves 10.5,
    // and NextFrameDue then gives at most 0.5.
    frameRequestedAt = std::min(frameRequestedAt, clock.realtime + std::max(0.0, seconds));
}

double Engine::NextFrameDue() const {
    if (hasPendingScene || !startQueue.empty() || input.HasQueued() || input.AnyHeld() ||
        tweenManager->Busy())
        return 0;
    return std::max(0.0,
                    std::min(frameRequestedAt - clock.realtime, routines.SecondsUntilDue(clock)));
}

void Engine::RunFrame(double realSeconds, IRenderer* renderer, FrameRecorder* recorder) {
    clock.Advance(realSeconds);
    // Cleared before any phase runs, so that a request made during this frame survives for the
    // next one.
    if (frameRequestedAt <= clock.realtime)
        frameRequestedAt = NO_FRAME_DUE;
    events->Process(input.BeginFrame());
    RunStarts();

    CollectBehaviours();
    // Checked again for each one, because an earlier behaviour may have disabled a later one since
    // the list was gathered. Those created in this frame have not started and are passed over.
    for (Behaviour* b : walk) {
        if (b->hasStarted && b->isActiveAndEnabled())
            b->Update();
    }
    routines.Tick(RoutineScheduler::Phase::AfterUpdate);
    tweenManager->Update(clock.deltaTime, clock.unscaledDeltaTime);

    CollectBehaviours();
    for (Behaviour* b : walk) {
        if (b->hasStarted && b->isActiveAndEnabled())
            b->LateUpdate();
    }

    if (renderer != nullptr)
        Draw(*renderer);
    if (recorder != nullptr) {
        recorder->Flush();
        // The picture is whole, so it goes to the screen now rather than after the frame's end,
        // where a scene asked for in this frame is built and may take longer than a frame.
        recorder->Present();
    }

    routines.Tick(RoutineScheduler::Phase::EndOfFrame);
    CollectBehaviours();
    for (Behaviour* b : walk) {
        if (b->hasStarted && b->isActiveAndEnabled())
            b->EndOfFrame();
    }

    ProcessDestroys();
    ProcessSceneLoad();
}

void Engine::ForceLayout() {
    for (Scene* s : LoadedScenes()) {
        for (size_t i = 0; i < s->rootCount(); ++i) {
            WalkActive(s->GetRoot(i), [](GameObject* o) {
                for (auto& c : o->Components())
                    c->Layout();
            });
        }
    }
}

void Engine::DrawTree(GameObject* object, DrawContext& ctx) {
    if (!object->activeInHierarchy())
        return;
    // What a component does to the alpha reaches the children, and restoring it at the end keeps
    // it from the siblings.
    const float alpha = ctx.alpha;
    auto& components = object->Components();
    for (auto& c : components)
        c->Draw(ctx);
    for (size_t i = 0; i < object->childCount(); ++i)
        DrawTree(object->GetChild(i), ctx);
    // In reverse, so that components close around the children like nested brackets: the first to
    // draw is the last to finish.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        (*it)->DrawAfterChildren(ctx);
    ctx.alpha = alpha;
}

void Engine::Draw(IRenderer& renderer) {
    ForceLayout();
    DrawContext ctx{renderer};
    for (Scene* s : LoadedScenes()) {
        for (size_t i = 0; i < s->rootCount(); ++i)
            DrawTree(s->GetRoot(i), ctx);
    }
}

void Engine::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is left.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        // Swapped into a local list, since a destroy hook may queue more while this one is walked;
        // the outer loop picks those up in its next round.
        std::vector<Weak<Component>> components;
        components.swap(destroyComponents);
        for (auto& weak : components) {
            Component* c = weak.Get();
            // Null when the component has already gone, for instance because it was queued twice.
            if (c == nullptr)
                continue;
            c->InternalDestroyed();
            GameObject* owner = c->gameObject();
            std::erase_if(owner->components, [c](auto& p) { return p.get() == c; });
            owner->ForgetLookups();
        }
        std::vector<Weak<GameObject>> objects;
        objects.swap(destroyObjects);
        for (auto& weak : objects) {
            GameObject* o = weak.Get();
            if (o == nullptr)
                continue;
            // Hooks run while the object still hangs in its tree. The pointer taken from the
            // parent then frees it at the end of this pass.
            o->RunDestroyHooks();
            std::unique_ptr<GameObject> owned = o->DetachFromParent();
        }
    }
}

void Engine::TearDown(Scene& scene) {
    // Every root's hooks run before any root is freed, so a hook can still reach objects under
    // other roots.
    for (size_t i = 0; i < scene.roots.size(); ++i)
        scene.roots[i]->RunDestroyHooks();
    scene.roots.clear();
}

void Engine::ProcessSceneLoad() {
    if (!hasPendingScene)
        return;
    // Reset before the teardown and the builder run, so a LoadScene call from either is kept for
    // the next frame. The name is copied because such a call overwrites pendingScene.
    hasPendingScene = false;
    const std::string name = pendingScene;
    TearDown(*active);
    // Objects destroyed by the teardown are gone with the scene.
    destroyObjects.clear();
    destroyComponents.clear();
    active = std::make_unique<Scene>(name);
    // The new scene is already the active one when its builder runs. LoadScene has checked the
    // name, so the lookup succeeds.
    builders.at(name)(*active);
}

void Engine::Pause(bool paused) {
    CollectBehaviours();
    // Unlike the frame phases, this also reaches behaviours whose Start has not run yet.
    for (Behaviour* b : walk) {
        if (b->isActiveAndEnabled())
            b->OnApplicationPause(paused);
    }
}

void Engine::Quit() {
    if (quit)
        return;
    // Set first, so a quit hook that calls Quit again returns at once.
    quit = true;
    CollectBehaviours();
    for (Behaviour* b : walk) {
        if (b->isActiveAndEnabled())
            b->OnApplicationQuit();
    }
}

}  // namespace engine
