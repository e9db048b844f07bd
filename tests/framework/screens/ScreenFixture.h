// A canvas with screens under it, each a screen that writes its Enter and Exit calls into one
// journal, and a way to run frames of 1/60 s.
#pragma once

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/GameScreen.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Turns arguments into text so a journal line can be compared as a string: {1, std::string("x")}
// gives "(1, x)" and an empty list gives "()". The pointer form of any_cast returns null on a type
// mismatch instead of throwing, so other types fall through to "?".
inline std::string RenderArgs(const Quillfen::StateMachine::StateArgs& args) {
    std::string text = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            text += ", ";
        if (auto* n = std::any_cast<int>(&args[i])) {
            text += std::to_string(*n);
        } else if (auto* s = std::any_cast<std::string>(&args[i])) {
            text += *s;
        } else {
            text += "?";
        }
    }
    return text + ")";
}

class RecordingScreen : public Quillfen::GameScreens::GameScreen {
public:
    void Enter(const Quillfen::StateMachine::StateArgs& args) override {
        // The base call comes first, so an entry means that the screen's own work has completed.
        GameScreen::Enter(args);
        journal->push_back("Enter " + id + " " + RenderArgs(args));
    }
    void Exit(const Quillfen::StateMachine::StateArgs& args) override {
        GameScreen::Exit(args);
        journal->push_back("Exit " + id + " " + RenderArgs(args));
    }

    // Not owned. MakeScreen sets it, and a screen created some other way must be given one before
    // Enter or Exit, which use it unchecked.
    Journal* journal = nullptr;
};

class ScreenFixture : public ::testing::Test {
protected:
    // Makes frame counts easy to convert: 30 frames are 0.5 s.
    static constexpr double FRAME = 1.0 / 60;

    ScreenFixture() {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A full-size screen under the canvas, with a group when `withGroup`.
    RecordingScreen* MakeScreen(const std::string& id, bool withGroup = true) {
        engine::GameObject* object = engine::GameObject::Create(id, canvas);
        object->transform().SetStretch();
        if (withGroup)
            object->AddComponent<engine::CanvasGroup>();
        auto* screen = object->AddComponent<RecordingScreen>();
        // The id and journal are filled in after the component exists, and before the screen is
        // handed to a controller, which finds it by id.
        screen->id = id;
        screen->journal = &journal;
        return screen;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME, nullptr);
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    Journal journal;
};

}  // namespace testing_support
