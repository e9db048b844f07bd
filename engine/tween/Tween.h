// A value that moves from where it is to a goal over a duration, driven once per frame by the
// engine's TweenManager, or by the Sequence that holds it.
//
// A new tween plays at once and reads its start value from the getter the first time it runs
// after its delay. When it reaches its end it calls its completion callback and is killed, unless
// auto-kill is off: then it stays at its end and can be played backwards and forwards again. A
// killed tween does nothing more and every control on it is ignored. The manager keeps a live
// tween, so a holder may keep or drop its handle freely.
//
//   TweenPtr fade = Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.f, 0.3f);
//   fade->SetEase(Ease::Linear).SetLink(g).OnComplete([g] { g->gameObject()->SetActive(false); });
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Tweens a value from the getter's reading to `endValue` over `duration` seconds, through
    // the setter. Needs a running Engine, whose manager then drives it.
    static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter,
                       float endValue, float duration);
    static TweenPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 endValue, float duration);
    static TweenPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 endValue, float duration);
    static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter,
                       Color endValue, float duration);

    // Set a tween up before it first runs or is added to a sequence.
    Tween& SetEase(Ease curve);
    // Seconds to wait before the tween first moves; Rewind and Restart wait again.
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool killWhenComplete);
    // The tween dies, without callbacks, once `object` is destroyed.
    Tween& SetLink(const Object* object);
    // The object the getter and setter reach into. Once it is destroyed they are no longer
    // called and a tween of its own is killed without callbacks. The factories of Tweens set it.
    Tween& SetTarget(const Object* object);
    // Runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& SetUpdate(bool unscaledTime);
    // The completion and rewind callbacks are single slots: setting one replaces the last.
    Tween& OnComplete(Callback fn);
    Tween& OnRewind(Callback fn);

    // Controls of a tween held by a sequence do nothing: the sequence drives it.
    void Play();
    void Pause();
    void PlayForward();
    // Runs back towards the start and pauses there, calling the rewind callback. A tween that is
    // already at its start arrives there on its next update.
    void PlayBackwards();
    // Jumps back to the start, delay included, without callbacks, and plays forward.
    void Restart();
    // Jumps back to the start, delay included, and pauses; calls the rewind callback if the tween
    // had moved.
    void Rewind();
    // Jumps to the end (reading the start value first if the tween never ran) and calls the
    // completion callback, unless it was complete already.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing; }
    bool IsBackwards() const { return backwards; }
    bool IsComplete() const { return complete; }
    // Seconds since the start, not counting the delay.
    float Elapsed() const { return static_cast<float>(position); }
    // Seconds from start to end, not counting the delay.
    float Duration() const { return static_cast<float>(duration); }

protected:
    enum class Callbacks { Fire, Silent };

    explicit Tween(float seconds) : duration(seconds) {}
    static void Register(const TweenPtr& tween);

    // Reads the start values, the first time the tween leaves its start going forward.
    virtual void Startup() {}
    // Shows the tween at `progress` of its duration (0 start, 1 end).
    virtual void Apply(float progress, bool forward, Callbacks callbacks) = 0;

    double duration;
    Ease ease = Ease::OutQuad;

private:
    friend class Sequence;
    friend class TweenManager;

    bool Controllable() const { return !killed && parent == nullptr; }
    bool Unlinked() const;
    bool TargetAlive() const { return !target || *target; }
    // One frame of the manager's clock.
    void Advance(double seconds);
    // Goes to `time` seconds of the tween's own duration (clamped), applying the value and calling
    // the callbacks it passes.
    void MoveTo(double time, bool forward, Callbacks callbacks);
    static void Fire(const Callback& fn);

    double delay = 0;
    double delayElapsed = 0;
    double position = 0;
    Callback onComplete, onRewind;
    std::optional<Weak<const Object>> link, target;
    Sequence* parent = nullptr;
    bool autoKill = true;
    bool unscaled = false;
    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
};

}  // namespace engine
