/*
 * Moves a value along a clock: Advance takes a frame's seconds, spends the delay, picks the
 * direction and calls MoveTo, the one place where the position changes and the value is applied. A
 * sequence calls MoveTo directly, so for the tweens it holds the delay and auto-kill steps of
 * Advance do not run. Callbacks run in the middle of this and may pause, turn or kill the tween,
 * so state is set before they run and checked again afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Not clamped, so an eased progress above 1 carries past the goal: from 0 to 10 at 1.1 gives 11.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Tween(seconds), getter(std::move(get)), setter(std::move(set)), endValue(end) {}

    static TweenPtr Make(std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
        auto tween = std::make_shared<ValueTween>(std::move(get), std::move(set), end, seconds);
        Register(tween);
        return tween;
    }

private:
    void Startup() override { startValue = getter(); }
    void Apply(float progress, bool, Callbacks) override {
        setter(Lerp(startValue, endValue, Evaluate(ease, progress)));
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue;
};

}  // namespace

TweenPtr Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                   float duration) {
    return ValueTween<float>::Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                   Vector2 endValue, float duration) {
    return ValueTween<Vector2>::Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   Vector3 endValue, float duration) {
    return ValueTween<Vector3>::Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                   float duration) {
    return ValueTween<Color>::Make(std::move(getter), std::move(setter), endValue, duration);
}

void Tween::Register(const TweenPtr& tween) {
    Engine::Current().tweens().Add(tween);
}

Tween& Tween::SetEase(Ease curve) {
    ease = curve;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}
Tween& Tween::SetAutoKill(bool killWhenComplete) {
    autoKill = killWhenComplete;
    return *this;
}
Tween& Tween::SetLink(const Object* object) {
    link = Weak<const Object>(object);
    return *this;
}
Tween& Tween::SetTarget(const Object* object) {
    target = Weak<const Object>(object);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnRewind(Callback fn) {
    onRewind = std::move(fn);
    return *this;
}

void Tween::Play() {
    if (Controllable())
        playing = true;
}
void Tween::Pause() {
    if (Controllable())
        playing = false;
}
void Tween::PlayForward() {
    if (!Controllable())
        return;
    backwards = false;
    playing = true;
}
void Tween::PlayBackwards() {
    if (!Controllable())
        return;
    backwards = true;
    playing = true;
}

void Tween::Restart() {
    if (!Controllable())
        return;
    // Going back silently also lets a sequence rearm its callbacks. The start value is kept, not
    // read again, because started stays true.
    if (started)
        MoveTo(0, false, Callbacks::Silent);
    delayElapsed = 0;
    backwards = false;
    playing = true;
}

void Tween::Rewind() {
    if (!Controllable())
        return;
    // Keeps the tween alive while its callback runs, even if the callback drops the last other
    // handle.
    auto self = shared_from_this();
    delayElapsed = 0;
    backwards = false;
    playing = false;
    if (started)
        MoveTo(0, false, Callbacks::Fire);
}

void Tween::Complete() {
    if (!Controllable())
        return;
    auto self = shared_from_this();
    // Counts the delay as served, so a later forward play from here does not wait for it.
    delayElapsed = delay;
    backwards = false;
    playing = false;
    MoveTo(duration, true, Callbacks::Fire);
    // The callback may have sent the tween off again; only a tween still at its end goes.
    if (autoKill && complete && !playing)
        Kill();
}

void Tween::Kill(bool completeFirst) {
    if (!Controllable())
        return;
    if (completeFirst)
        Complete();
    // When Complete has already killed the tween, repeating these steps changes nothing.
    killed = true;
    playing = false;
    // Captures in the callbacks may hold the tween's own handle; letting go breaks the cycle.
    onComplete = nullptr;
    onRewind = nullptr;
}

bool Tween::Unlinked() const {
    return (link && !*link) || !TargetAlive();
}

void Tween::Advance(double seconds) {
    if (!Controllable())
        return;
    if (Unlinked()) {
        Kill();
        return;
    }
    if (!playing)
        return;
    auto self = shared_from_this();
    if (backwards) {
        // A backward play that starts at the start still ends with its rewind callback, so a
        // caller waiting for it (a closing popup) is never left hanging.
        const bool wasAtStart = position <= 0 && !complete;
        // MoveTo calls the rewind callback itself if the tween had been away from its start. A
        // zero-length tween that is complete counts as away although its position is 0, hence the
        // test of complete above, which keeps the callback from running twice.
        MoveTo(position - seconds, false, Callbacks::Fire);
        // The callback may have sent the tween forward again, and then it must go on playing.
        if (!killed && playing && backwards && position <= 0) {
            playing = false;
            if (wasAtStart)
                Fire(onRewind);
        }
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay)
            return;
        // The part of the frame beyond the delay goes into the motion: with a delay of 0.5, 0.4
        // elapsed and a frame of 0.2, the tween moves by 0.1.
        seconds = delayElapsed - delay;
        delayElapsed = delay;
    }
    MoveTo(position + seconds, true, Callbacks::Fire);
    if (!killed && complete && !backwards) {
        playing = false;
        if (autoKill)
            Kill();
    }
}

void Tween::MoveTo(double time, bool forward, Callbacks callbacks) {
    bool first = false;
    if (!started) {
        // Neither a backward move nor a time before the start begins a tween, so its getter is not
        // read too early.
        if (!forward || time < 0)
            return;
        started = true;
        first = true;
        if (TargetAlive())
            Startup();
    }
    const bool atEnd = time >= duration;
    const double clamped = std::clamp(time, 0.0, duration);
    // The first run goes on even at position 0, so the start value is applied. Comparing complete
    // as well as the position matters for a zero-length tween, whose position is 0 at both ends.
    if (!first && clamped == position && atEnd == complete)
        return;
    const bool wasComplete = complete;
    const bool wasAway = position > 0 || complete;
    // Stored before Apply and the callbacks, so they see the new position and can move the tween
    // again.
    position = clamped;
    complete = atEnd;
    if (TargetAlive()) {
        // A zero-length tween has nothing to divide by: it shows its goal from time 0 on and its
        // start before that.
        const double progress = duration > 0 ? clamped / duration : (atEnd ? 1.0 : 0.0);
        Apply(static_cast<float>(progress), forward, callbacks);
    }
    if (callbacks == Callbacks::Silent)
        return;
    // Each callback belongs to an arrival, not to a state: staying at the end does not complete
    // the tween again, and only a move back from elsewhere counts as a rewind.
    if (atEnd && !wasComplete) {
        Fire(onComplete);
    } else if (!forward && clamped <= 0 && wasAway) {
        Fire(onRewind);
    }
}

void Tween::Fire(const Callback& fn) {
    if (!fn)
        return;
    // A copy, because the callback may replace its own slot while it runs.
    Callback call = fn;
    call();
}

}  // namespace engine
