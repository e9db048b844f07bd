// One running game: its scenes, frame clock, input, routines, tweens and event system, and the
// frame loop that drives the components. A host (window or headless) owns the engine and calls
// Frame once per frame; exactly one engine is current at a time.
//
// Order within a frame: input and pointer events, Start of new behaviours, Update, routines
// waiting for the next frame or for time, tweens, LateUpdate, layout and drawing, routines
// waiting for the end of the frame and EndOfFrame, destruction of objects destroyed during the
// frame, and last a scene load that was asked for.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class FrameRecorder;
class TweenManager;
class EventSystem;

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    FrameClock clock;
    Input input;
    RoutineScheduler routines;
    TweenManager& tweens() { return *tweenManager; }
    EventSystem& eventSystem() { return *events; }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders.count(name) != 0; }
    // Asks for a scene; it replaces the active scene after the current frame. An unknown name
    // is a programming error and throws.
    void LoadScene(const std::string& name);
    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return *persistent; }
    // The loaded scenes in walking order: the active one, then the persistent one.
    // An array, not a vector: the frame loop walks it several times a frame and must not allocate.
    std::array<Scene*, 2> LoadedScenes() { return {active.get(), persistent.get()}; }

    // Every component of type T on objects of the loaded scenes, in hierarchy order.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* s : LoadedScenes()) {
            for (size_t i = 0; i < s->rootCount(); ++i) {
                s->GetRoot(i)->GetComponentsInChildren(found, includeInactive);
            }
        }
        return found;
    }
    // The first object of this name in the loaded scenes, breadth-first from the roots.
    GameObject* Find(const std::string& name);

    // One whole frame that took `realSeconds` of real time; draws when a renderer is given.
    void Frame(double realSeconds, IRenderer* renderer);
    // The same, drawing through `recorder`, which passes the frame on to its target (within the
    // frame, while everything drawn still lives) only when it differs from the last one shown,
    // and presenting it before the frame's end: destroying objects and building a scene asked
    // for come after the picture is on the screen.
    void Frame(double realSeconds, FrameRecorder& recorder);
    // Lays out and draws the loaded scenes now.
    void Draw(IRenderer& renderer);
    void ForceLayout();

    // Frame demand. A host may stop running frames while none is due. Tweens, routines, input,
    // held keys and pointers, starts and scene loads count by themselves; anything else that
    // changes with time on its own (a glide, a fade, a countdown) asks, in every frame it does.
    static constexpr double NO_FRAME_DUE = std::numeric_limits<double>::infinity();
    // A frame as soon as the display takes one.
    void RequestFrame() { RequestFrameIn(0); }
    // A frame no later than `seconds` of real time after the present frame's start.
    void RequestFrameIn(double seconds);
    // Real seconds after the present frame's start at which the next frame is due: 0 when one
    // is due now, NO_FRAME_DUE when nothing will change until input comes.
    double NextFrameDue() const;

    // The screen size in pixels, as the host reports it.
    Vector2Int screenSize{576, 1024};
    // What the hosts fill the screen with before a frame is drawn: what shows wherever nothing
    // is drawn, and around the game where a host shows it smaller than its page or display.
    // The game's background sets it to its own colour.
    Color clearColor = Color::Black();
    // The platform's safe area in pixels (lower-left origin); the whole screen by default.
    Rect safeArea() const;
    void SetSafeArea(Rect area) { safeAreaRect = area; }

    // The application going to the background (true) or coming back (false). Presses held
    // across a pause stay with the event system, so their release still arrives afterwards.
    void Pause(bool paused);
    // Tells every behaviour that the application quits and tears the scenes down.
    void Quit();
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Used by GameObject and Behaviour.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void QueueStart(Behaviour* behaviour);

private:
    friend class RunLocalHook;

    // Called once when the engine is torn down, after the scenes, in the order given; one added
    // while they run is called too. Class-level state of one run (RunLocal) resets itself here.
    void AtShutdown(std::function<void()> fn) { shutdownHooks.push_back(std::move(fn)); }

    void RunStarts();
    void CollectBehaviours();
    void ProcessDestroys();
    void ProcessSceneLoad();
    void RunFrame(double realSeconds, IRenderer* renderer, FrameRecorder* recorder);
    void TearDown(Scene& scene);
    static void DrawTree(GameObject* object, DrawContext& ctx);

    std::unique_ptr<TweenManager> tweenManager;
    std::unique_ptr<EventSystem> events;
    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::string pendingScene;
    bool hasPendingScene = false;
    // The real time by which a frame was asked for; gone once a frame starts at or after it.
    double frameRequestedAt = NO_FRAME_DUE;
    std::vector<Weak<GameObject>> destroyObjects;
    std::vector<Weak<Component>> destroyComponents;
    std::vector<Weak<Behaviour>> startQueue, starting;
    std::vector<Behaviour*> walk;  // reused every phase, so a frame allocates nothing
    std::vector<std::function<void()>> shutdownHooks;
    Rect safeAreaRect{0, 0, -1, -1};
    bool quitRequested = false;
    bool quit = false;
    Engine* previous = nullptr;
};

}  // namespace engine
