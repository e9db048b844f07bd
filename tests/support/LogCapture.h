// Captures log lines for the lifetime of the object, so a test can check what was reported and
// expected warnings stay out of the test output.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }

    int Count(engine::LogLevel level) const {
        int n = 0;
        for (auto& l : lines) n += l.level == level ? 1 : 0;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (auto& l : lines) {
            if (l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Line> lines;
};

}  // namespace testing_support
