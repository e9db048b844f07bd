// A canvas with hidden popups under it, each with a content panel, a recorder of result
// callbacks and a way to run frames of 1/60 s.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/CallbackPopup.h"
#include "framework/popups/PopupClosedDelegate.h"

namespace testing_support {

class PopupFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    PopupFixture() {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    template <typename T = Quillfen::Popups::CallbackPopup>
    T* MakePopup(const std::string& id) {
        engine::GameObject* object = engine::GameObject::Create(id, canvas);
        object->transform().SetStretch();
        object->SetActive(false);
        auto* popup = object->AddComponent<T>();
        popup->popupID = id;
        popup->content = &engine::GameObject::Create("Content", object)->transform();
        return popup;
    }

    // A result callback that writes "who:result" (or "who:null") into `results`.
    Quillfen::Popups::PopupClosedDelegate Recorder(const std::string& who) {
        return [this, who](const std::optional<std::string>& message) {
            results.push_back(who + ":" + message.value_or("null"));
        };
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME, nullptr);
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> results;
};

}  // namespace testing_support
