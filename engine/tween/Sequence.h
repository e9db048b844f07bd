// A tween made of other tweens and callbacks laid out on one timeline. The sequence drives what
// it holds: a tween added to it leaves the manager and its own controls do nothing. Its ease
// (Linear unless set) bends the timeline; each tween in it keeps its own ease as well.
//
// Build a sequence before it first runs, and set each tween up (delay, ease) before adding it:
// a tween takes its place on the timeline when it is added. A tween reads its start value when
// the timeline first reaches it, so appended tweens of one property chain naturally. Callbacks
// run when the timeline passes them going forward.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
public:
    // An empty sequence, playing, driven by the current Engine's manager.
    static SequencePtr Create();

    // Adds `tween` at the current end of the timeline.
    Sequence& Append(TweenPtr tween);
    // Adds `tween` at the start time of the tween added last, so both run together.
    Sequence& Join(TweenPtr tween);
    // Adds `tween` at `atTime` seconds from the start of the timeline.
    Sequence& Insert(float atTime, TweenPtr tween);
    // Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    // Adds `fn` at the current end of the timeline.
    Sequence& AppendCallback(Callback fn);

private:
    struct Item {
        double at = 0;
        TweenPtr tween;
        Callback callback;
        bool fired = false;
    };

    Sequence();
    void Adopt(double at, TweenPtr tween);
    void Place(Item item);
    void Apply(float progress, bool forward, Callbacks callbacks) override;
    void Step(Item& item, double time, bool forward, Callbacks callbacks);

    // In order of start time; items that start together keep the order they were added in.
    std::vector<Item> items;
    double lastStart = 0;
};

}  // namespace engine
