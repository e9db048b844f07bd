// A small scene of the engine's own that shows a backend at work without any game content:
// English and Korean text, two pictures made in code and a button that counts its taps on a
// label. The objects have fixed names so that the driver and the tests can find them:
//
//   Canvas/Background, Canvas/Title, Canvas/Greeting, Canvas/Picture, Canvas/Gradient,
//   Canvas/Button (with Canvas/Button/Label) and Canvas/Counter.
#pragma once

#include <string>

namespace engine {

class Engine;
class Scene;

class EngineDemo {
public:
    static constexpr const char* SCENE = "EngineDemo";
    static constexpr const char* TITLE = "Palomir engine";
    static constexpr const char* GREETING = "안녕하세요! 한글도 잘 보입니다.";
    static constexpr const char* BUTTON_LABEL = "Tap me · 눌러 주세요";

    // Registers the scene under SCENE.
    static void Register(Engine& engine);
    // Builds the scene's objects as roots of the active scene.
    static void Build(Scene& scene);
    // What the counter reads after `taps` taps.
    static std::string CounterText(int taps);
};

}  // namespace engine
