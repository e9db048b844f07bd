/*
 * Turns its own eased progress into one time in seconds and hands that to the items on the
 * timeline: a held tween gets it as a position of its own, a callback runs when it is passed. Held
 * tweens are moved through MoveTo instead of Advance, so they are not killed at their end and can
 * run back again.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// A timeline position before every item, so a rewind takes back even items placed at 0.
constexpr double BEFORE_START = -1;
}  // namespace

Sequence::Sequence() : Tween(0) {
    ease = Ease::Linear;
}

SequencePtr Sequence::Create() {
    SequencePtr sequence(new Sequence());
    Register(sequence);
    return sequence;
}

Sequence& Sequence::Append(TweenPtr tween) {
    Adopt(duration, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Adopt(lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenPtr tween) {
    Adopt(std::max(0.0, static_cast<double>(atTime)), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (started)
        throw std::logic_error("a sequence cannot grow once it has started");
    duration += std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    if (started)
        throw std::logic_error("a sequence cannot grow once it has started");
    Place({duration, nullptr, std::move(fn)});
    return *this;
}

void Sequence::Adopt(double at, TweenPtr tween) {
    if (started)
        throw std::logic_error("a sequence cannot grow once it has started");
    if (!tween)
        throw std::invalid_argument("a sequence cannot hold a missing tween");
    if (tween.get() == this)
        throw std::invalid_argument("a sequence cannot hold itself");
    if (tween->parent != nullptr || tween->killed) {
        throw std::invalid_argument("a sequence can only take a live tween of its own");
    }
    tween->parent = this;
    tween->playing = false;
    // Only adding a tween moves this, so a Join after an interval or a callback still starts with
    // the last added tween.
    lastStart = at;
    // Read before the tween is moved away below. On a timeline of 2 s, a tween joined at 0 with a
    // delay of 0.5 and a length of 3 makes it 3.5 s.
    duration = std::max(duration, at + tween->delay + tween->duration);
    Place({at, std::move(tween), nullptr});
}

void Sequence::Place(Item item) {
    // upper_bound lands behind the items with the same start, which keeps them in the order they
    // were added.
    auto after = std::upper_bound(items.begin(), items.end(), item.at,
                                  [](double at, const Item& i) { return at < i.at; });
    items.insert(after, std::move(item));
}

void Sequence::Apply(float progress, bool forward, Callbacks callbacks) {
    const double time = progress <= 0 ? BEFORE_START : Evaluate(ease, progress) * duration;
    // Later items win where they touch the same value going forward, earlier ones going back.
    if (forward) {
        for (size_t i = 0; i < items.size() && !killed; ++i)
            Step(items[i], time, true, callbacks);
    } else {
        for (size_t i = items.size(); i > 0 && !killed; --i) {
            Step(items[i - 1], time, false, callbacks);
        }
    }
}

void Sequence::Step(Item& item, double time, bool forward, Callbacks callbacks) {
    if (item.tween) {
        // A tween at 1 with a delay of 0.5 stands at 0.5 when the timeline is at 2. Before its
        // turn the time is negative, which does not start it going forward and takes it to its
        // start going back.
        item.tween->MoveTo(time - item.at - item.tween->delay, forward, callbacks);
        return;
    }
    if (!forward) {
        if (time < item.at)
            item.fired = false;
        return;
    }
    if (time >= item.at && !item.fired) {
        // Set before the call, so a callback that moves the sequence on does not run itself again.
        item.fired = true;
        if (callbacks == Callbacks::Fire)
            Fire(item.callback);
    }
}

}  // namespace engine
