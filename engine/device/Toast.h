// A short message shown over the screen for a fixed time, as phones show system notices.
// Times are real seconds, so a paused or slowed game does not keep a toast up longer.
#pragma once

#include <string>

namespace engine {

enum class ToastLength { Short, Long };

struct Toast {
    static constexpr double SHORT_SECONDS = 2.0;
    static constexpr double LONG_SECONDS = 3.5;

    std::string text;
    ToastLength length = ToastLength::Short;
    // Real time since start-up when it was shown.
    double shownAt = 0;

    static constexpr double DurationOf(ToastLength length) {
        return length == ToastLength::Long ? LONG_SECONDS : SHORT_SECONDS;
    }
    double Duration() const { return DurationOf(length); }
    bool VisibleAt(double realtime) const {
        return realtime >= shownAt && realtime < shownAt + Duration();
    }
};

}  // namespace engine
