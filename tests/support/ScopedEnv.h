// Sets or clears an environment variable for the lifetime of the object, then restores it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    // No value clears the variable.
    ScopedEnv(std::string name_, std::optional<std::string> value) : name(std::move(name_)) {
        if (const char* old = std::getenv(name.c_str()))
            previous = old;
        Set(value);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Set(previous); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::string name;
    std::optional<std::string> previous;
};

}  // namespace testing_support
