/*
 * Controls a running game through text commands, answering each non-blank line with one line of
 * JSON. Run feeds lines to Execute, which separates the command word from the rest, lets Answer
 * carry it out and turns exceptions into error answers, so a bad command does not end the session.
 * Only `frames` and `wait` ask the host to step. Objects are named by slash-separated paths that
 * Resolve looks up. Rectangles and pointer positions are given from the top of the screen, while
 * the engine's own coordinates grow upwards, so y is flipped on the way.
 */
#include "engine/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/driver/KeyNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

using json = nlohmann::ordered_json;

namespace {

// Bounds that keep a mistyped number from hanging the run for hours.
constexpr int MAX_FRAMES = 1'000'000;
// Counted on the engine's real-time clock, as RunFor does.
constexpr double MAX_WAIT_SECONDS = 3600;

// What a command reports as {"ok":false,"error":...}.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The carriage return is in the set so that lines with Windows endings work too.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The words are views into the caller's text and are valid only as long as it is.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    while (!(s = Trim(s)).empty()) {
        const auto end = s.find_first_of(" \t");
        words.push_back(s.substr(0, end));
        s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    }
    return words;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

template <typename T>
T Number(std::string_view word, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: "12x" parses as 12 but stops before the end and is
    // refused, as is "1.5" for an int.
    if (error != std::errc{} || end != word.data() + word.size())
        throw CommandError(std::string(what) + " must be a number, not " + Quoted(word));
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan". A NaN would also slip through the callers' range
        // checks, since every comparison with it is false.
        if (!std::isfinite(value))
            throw CommandError(std::string(what) + " must be a finite number");
    }
    return value;
}

std::vector<std::string_view> Arguments(std::string_view command, std::string_view rest,
                                        size_t count, const char* usage) {
    auto words = Words(rest);
    // The count must match exactly, so a stray word after `tree` or `quit` is an error rather than
    // ignored.
    if (words.size() != count)
        throw CommandError(std::string(command) + " takes " + usage);
    return words;
}

// Trims but does not split, so object paths and file names may contain spaces.
std::string_view RequireText(std::string_view command, std::string_view rest, const char* what) {
    rest = Trim(rest);
    if (rest.empty())
        throw CommandError(std::string(command) + " takes " + what);
    return rest;
}

// Rounded so that answers read as pixels, not as float noise.
double Rounded(float v) {
    // Widened to double before rounding, so 12.34567 is written as 12.346 and not as the nearest
    // float's long expansion.
    return std::round(static_cast<double>(v) * 1000) / 1000;
}

// Keeps empty names: "a//b" gives "a", "" and "b", and an empty path gives one empty name. Resolve
// depends on this to refuse such paths.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        // Without another slash the length is larger than what remains, and substr stops at the
        // end of the path.
        names.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return names;
}

// Every object that the names lead to from `object` (whose own name is names[0]).
void Matches(GameObject* object, const std::vector<std::string_view>& names, size_t depth,
             std::vector<GameObject*>& found) {
    // An object being destroyed ends the search along its branch, so nothing beneath it is found
    // through it.
    if (object->IsDestroying() || object->name != names[depth])
        return;
    if (depth + 1 == names.size()) {
        found.push_back(object);
        return;
    }
    for (size_t i = 0; i < object->childCount(); ++i)
        Matches(object->GetChild(i), names, depth + 1, found);
}

// The alpha the object's graphic is drawn with: its groups' and its own colour's.
float DrawnAlpha(const GameObject* object) {
    // An object without a graphic reports the alpha of its groups alone.
    float alpha = CanvasGroup::AlphaAt(object);
    if (auto* graphic = object->GetComponent<Graphic>())
        alpha *= graphic->color.a * graphic->tint.a;
    return alpha;
}

}  // namespace

Driver::Driver(IHost& host_, std::ostream& out_) : host(host_), out(out_) {}

bool Driver::Done() const {
    // Either side can end the session: the `quit` command, or the game asking its engine to quit.
    return quitAsked || host.engine().QuitRequested();
}

void Driver::Run(std::istream& in) {
    std::string line;
    // Done is tested before reading, so no further line is waited for or consumed once the session
    // is over.
    while (!Done() && std::getline(in, line)) {
        Execute(line);
    }
}

bool Driver::Execute(std::string_view line) {
    // Returns whether the caller should go on sending. A blank line gets no answer, so a caller
    // that counts answers must not count it.
    line = Trim(line);
    if (line.empty())
        return !Done();
    const auto space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    json answer{{"ok", true}};
    try {
        // Merged into the object that already holds "ok", so that field stays first in the ordered
        // output.
        answer.update(Answer(command, rest));
    } catch (const std::exception& e) {
        // Catches failures thrown by the host or the engine as well as CommandError, as long as
        // they derive from std::exception.
        answer = json{{"ok", false}, {"error", e.what()}};
    }
    // Names and texts come from the game and may hold broken UTF-8; the answer must still go out.
    const std::string text = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    // Flushed each time, so a program at the other end of a pipe can wait for this answer before
    // it sends its next command.
    out << text << '\n' << std::flush;
    return !Done();
}

json Driver::Answer(std::string_view command, std::string_view rest) {
    if (command == "frames") {
        const auto args = Arguments(command, rest, 1, "a number of frames");
        const int frames = Number<int>(args[0], "the number of frames");
        // Zero is allowed and simply reports the clock without stepping.
        if (frames < 0 || frames > MAX_FRAMES)
            throw CommandError("the number of frames must be 0.." + std::to_string(MAX_FRAMES));
        return RunFrames(frames);
    }
    if (command == "wait") {
        const auto args = Arguments(command, rest, 1, "a number of seconds");
        const double seconds = Number<double>(args[0], "the seconds");
        if (seconds < 0 || seconds > MAX_WAIT_SECONDS)
            throw CommandError("the seconds must be 0.." +
                               std::to_string(static_cast<int>(MAX_WAIT_SECONDS)));
        return RunFor(seconds);
    }
    if (command == "find")
        return Find(RequireText(command, rest, "a path"));
    if (command == "tap")
        return Tap(RequireText(command, rest, "a path"));
    if (command == "down" || command == "move" || command == "up")
        return Pointer(command, rest);
    if (command == "key") {
        const auto args = Arguments(command, rest, 1, "a key name");
        const auto key = KeyNames::Parse(args[0]);
        if (!key)
            throw CommandError("unknown key " + Quoted(args[0]));
        // Press and release are both sent with no step asked for in between.
        host.Key(*key, true);
        host.Key(*key, false);
        return json::object();
    }
    if (command == "shot") {
        const std::string file(RequireText(command, rest, "a file name"));
        host.SaveScreenshot(file);
        const Vector2Int size = host.Size();
        return json{{"file", file}, {"size", {size.x, size.y}}};
    }
    if (command == "resize") {
        const auto args = Arguments(command, rest, 2, "a width and a height");
        host.Resize(Number<int>(args[0], "the width"), Number<int>(args[1], "the height"));
        // Answers with the size the host now reports rather than repeating the one asked for.
        const Vector2Int size = host.Size();
        return json{{"size", {size.x, size.y}}};
    }
    if (command == "tree") {
        Arguments(command, rest, 0, "nothing");
        return Tree();
    }
    if (command == "quit") {
        Arguments(command, rest, 0, "nothing");
        // Only sets the flag; Execute still writes the answer and then returns false.
        quitAsked = true;
        return json::object();
    }
    throw CommandError("unknown command " + Quoted(command));
}

void Driver::StepOne() {
    // One frame at a time, so that `afterFrame`, when set, runs after each of them and not once
    // per command.
    host.Step(1);
    if (afterFrame)
        afterFrame();
}

json Driver::Timing() const {
    const FrameClock& clock = host.engine().clock;
    // Rounded to whole microseconds, which keeps the answer short.
    json answer{{"frame", clock.frameCount}, {"time", std::round(clock.realtime * 1e6) / 1e6}};
    if (host.engine().QuitRequested())
        answer["quitting"] = true;
    return answer;
}

json Driver::RunFrames(int frames) {
    // A quit request cuts the run short, so the caller should read "frame" and "quitting" rather
    // than assume that all frames ran.
    for (int i = 0; i < frames && !host.engine().QuitRequested(); ++i)
        StepOne();
    return Timing();
}

json Driver::RunFor(double seconds) {
    // A reference, not a copy: the loop below ends because it sees the time move on as frames are
    // stepped.
    const FrameClock& clock = host.engine().clock;
    // The slack keeps 0.5 s at 1/60 s a frame from becoming 31 frames by rounding.
    const double until = clock.realtime + seconds - 1e-9;
    while (clock.realtime < until && !host.engine().QuitRequested())
        StepOne();
    return Timing();
}

GameObject* Driver::Resolve(std::string_view path) const {
    const auto names = SplitPath(path);
    // Checked before the search, as an empty name would otherwise match objects that have no name.
    for (std::string_view name : names) {
        if (name.empty())
            throw CommandError("bad path " + Quoted(path) + ": a name is empty");
    }
    // Every object the path leads to, its first name taken anywhere, shallowest first.
    std::vector<GameObject*> found;
    // Breadth first from the roots of each loaded scene, trying every object as the start of the
    // path. "Button/Label" therefore finds Canvas/Button/Label without its first part.
    std::deque<GameObject*> queue;
    for (Scene* s : host.engine().LoadedScenes()) {
        for (size_t i = 0; i < s->rootCount(); ++i)
            queue.push_back(s->GetRoot(i));
    }
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        Matches(o, names, 0, found);
        for (size_t i = 0; i < o->childCount(); ++i)
            queue.push_back(o->GetChild(i));
    }
    // An active match is preferred even when a hidden one was found earlier, as with two dialogs
    // of the same name.
    for (GameObject* o : found) {
        if (o->activeInHierarchy())
            return o;
    }
    // None is active: the first one still answers, so a caller can see that it is hidden.
    return found.empty() ? nullptr : found.front();
}

// Siblings with the same name have the same path, so the result need not lead Resolve back to this
// very object.
std::string Driver::PathOf(const GameObject* object) {
    std::string path = object->name;
    for (const GameObject* o = object->parent(); o != nullptr; o = o->parent())
        path = o->name + "/" + path;
    return path;
}

json Driver::RectOf(const GameObject* object) const {
    const Rect r = object->transform().WorldRect();
    // The upper edge measured from the top: on a screen 1024 high, a rectangle at y = 150 with
    // height 62 has yMax 212 and is reported at 812.
    const float top = static_cast<float>(host.engine().screenSize.y) - r.yMax();
    return json::array({Rounded(r.x), Rounded(top), Rounded(r.width), Rounded(r.height)});
}

json Driver::Describe(GameObject* object) const {
    json answer{{"path", PathOf(object)},
                {"active", object->activeInHierarchy()},
                {"rect", RectOf(object)},
                {"alpha", Rounded(DrawnAlpha(object))}};
    const Text* text = object->GetComponent<Text>();
    // An object without a text of its own answers with one from its children, so finding a button
    // also tells its label.
    if (text == nullptr)
        text = object->GetComponentInChildren<Text>(true);
    // Null instead of a missing field, so every description has the same keys. Node leaves such
    // fields out.
    answer["text"] = text != nullptr ? json(text->text) : json(nullptr);
    const Button* button = object->GetComponent<Button>();
    answer["interactable"] = button != nullptr ? json(button->IsInteractable()) : json(nullptr);
    return answer;
}

json Driver::Find(std::string_view path) {
    // Positions may be out of date after changes since the last frame; laying out first makes the
    // reported rectangle current.
    host.engine().ForceLayout();
    GameObject* object = Resolve(path);
    if (object == nullptr)
        throw CommandError("no object at " + Quoted(path));
    return Describe(object);
}

json Driver::Tap(std::string_view path) {
    Engine& engine = host.engine();
    engine.ForceLayout();
    GameObject* object = Resolve(path);
    if (object == nullptr)
        throw CommandError("no object at " + Quoted(path));
    // Resolve falls back to a hidden object, which Find may describe but a tap must refuse.
    if (!object->activeInHierarchy())
        throw CommandError(Quoted(path) + " is not active");
    const Rect r = object->transform().WorldRect();
    // Nor what a player cannot see yet, such as a button growing in from nothing.
    if (r.width < 1 || r.height < 1)
        throw CommandError(Quoted(path) + " is less than a pixel across on screen");
    const Vector2 centre = r.center();
    const Vector2Int screen = engine.screenSize;
    // Only the centre has to be on the screen, because that is where the tap goes; the rest may
    // stick out.
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
        throw CommandError(Quoted(path) + " has its centre off the screen");
    const float x = centre.x;
    // The host takes y from the top, while the raycast below takes the unflipped centre.
    const float y = static_cast<float>(screen.y) - centre.y;
    host.PointerDown(MOUSE_POINTER_ID, x, y);
    host.PointerUp(MOUSE_POINTER_ID, x, y);
    // What lies on top at that point may be something covering the object, or nothing. That is no
    // error here, so a caller has to compare "hit" with the path it meant.
    GameObject* hit = engine.eventSystem().RaycastTop(centre);
    return json{{"x", Rounded(x)},
                {"y", Rounded(y)},
                {"hit", hit != nullptr ? json(PathOf(hit)) : json(nullptr)}};
}

json Driver::Pointer(std::string_view command, std::string_view rest) {
    const auto args = Arguments(command, rest, 3, "a pointer id, x and y");
    // All three values are parsed before anything is sent, so a mistyped one leaves the pointer as
    // it was.
    const int id = Number<int>(args[0], "the pointer id");
    const float x = Number<float>(args[1], "x");
    const float y = Number<float>(args[2], "y");
    // The mouse's pointers carry their button, as the window's do.
    const PointerButton button = id == MOUSE_RIGHT_POINTER_ID    ? PointerButton::Right
                                 : id == MOUSE_MIDDLE_POINTER_ID ? PointerButton::Middle
                                                                 : PointerButton::Left;
    // Answer lets only `down`, `move` and `up` through, so the last branch can only be `up`.
    if (command == "down") {
        host.PointerDown(id, x, y, button);
    } else if (command == "move") {
        host.PointerMove(id, x, y);
    } else {
        host.PointerUp(id, x, y, button);
    }
    return json::object();
}

json Driver::Node(GameObject* object) const {
    // "active" is the object's own switch here, unlike in Describe: a child that is switched on
    // under a hidden parent still reads true.
    json node{{"name", object->name}, {"active", object->activeSelf()}, {"rect", RectOf(object)}};
    if (const Text* text = object->GetComponent<Text>())
        node["text"] = text->text;
    if (const Button* button = object->GetComponent<Button>())
        node["interactable"] = button->IsInteractable();
    // A leaf has no "children" field. The array can still be empty when all the children are being
    // destroyed.
    if (object->childCount() > 0) {
        json children = json::array();
        for (size_t i = 0; i < object->childCount(); ++i) {
            if (!object->GetChild(i)->IsDestroying())
                children.push_back(Node(object->GetChild(i)));
        }
        node["children"] = std::move(children);
    }
    return node;
}

json Driver::Tree() {
    // Done once for the whole tree, before Node reads the rectangles.
    host.engine().ForceLayout();
    json scenes = json::array();
    for (Scene* s : host.engine().LoadedScenes()) {
        json objects = json::array();
        for (size_t i = 0; i < s->rootCount(); ++i) {
            // Roots on their way out are skipped, just as Node skips such children.
            if (!s->GetRoot(i)->IsDestroying())
                objects.push_back(Node(s->GetRoot(i)));
        }
        scenes.push_back(json{{"name", s->name}, {"objects", std::move(objects)}});
    }
    return json{{"scenes", std::move(scenes)}};
}

}  // namespace engine
