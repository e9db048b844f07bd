// Steers a running engine through a host, one text command in and one JSON answer out per line,
// for end-to-end tests and outside tools. docs/driver.md is the reference of the commands.
//
// Every answer is one line: {"ok":true,...} or {"ok":false,"error":"..."}. A command that fails
// changes nothing it did not say it did, and a failure inside the game during a command (an
// exception out of a frame) is answered as an error rather than ending the run. Blank lines are
// skipped without an answer. Only `frames` and `wait` run frames; input commands are queued for
// the next frame.
//
// Paths are object names joined by "/": the first name is any object of that name in a loaded
// scene, each later one a child of the one before. Of the objects a path leads to, the shallowest
// active one answers, else the shallowest inactive one.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/IHost.h"

namespace engine {

class GameObject;

class Driver {
public:
    // Keeps the members in the order they were written, so "ok" leads every answer.
    using Json = nlohmann::ordered_json;

    // `host` and `out` must outlive the driver.
    Driver(IHost& host, std::ostream& out);

    // Runs one command and writes its answer. False once the driver is done: after `quit`, or
    // when the game asked to quit during a command.
    bool Execute(std::string_view line);
    // Runs the commands of `in` until the driver is done or the input ends.
    void Run(std::istream& in);
    bool Done() const;

    // Called after every frame the driver runs.
    std::function<void()> afterFrame;

    // The object at a path as described above, or nullptr.
    GameObject* Resolve(std::string_view path) const;
    // The names from the root down to `object`, joined by "/".
    static std::string PathOf(const GameObject* object);

private:
    Json Answer(std::string_view command, std::string_view rest);
    Json RunFrames(int frames);
    Json RunFor(double seconds);
    Json Find(std::string_view path);
    Json Tap(std::string_view path);
    Json Pointer(std::string_view command, std::string_view rest);
    Json Tree();
    Json Describe(GameObject* object) const;
    Json Node(GameObject* object) const;
    Json RectOf(const GameObject* object) const;
    Json Timing() const;
    void StepOne();

    IHost& host;
    std::ostream& out;
    bool quitAsked = false;
};

}  // namespace engine
