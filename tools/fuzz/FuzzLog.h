// Keeps a fuzz target's log out of the terminal (a warning per damaged input would drown the
// fuzzer's own lines) and counts the warnings and errors, so a target can check that what a
// reader wrote itself reads back cleanly.
#pragma once

#include <string_view>

#include "engine/Log.h"

namespace Quillfen::Fuzz {

class FuzzLog {
public:
    FuzzLog() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view) {
            if (level != engine::LogLevel::Info)
                ++complaints;
        });
    }
    FuzzLog(const FuzzLog&) = delete;
    FuzzLog& operator=(const FuzzLog&) = delete;
    ~FuzzLog() { engine::Log::SetSink({}); }

    // Warnings and errors since the last call.
    int TakeComplaints() {
        int n = complaints;
        complaints = 0;
        return n;
    }

private:
    int complaints = 0;
};

}  // namespace Quillfen::Fuzz
