// Plays a host's interface with the keyboard alone, as a test of the keyboard's focus walks it:
// keys through the host's input queue, the focused button, the round Tab makes, and the buttons
// that a screen or popup shows, found in the tree independently of the focus.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IHost.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectMask2D.h"

namespace testing_support {

class KeyboardWalk {
public:
    explicit KeyboardWalk(engine::IHost& host) : host(host) {}

    // A press and a release, each followed by a frame; with Shift held when asked.
    void Press(engine::KeyCode key, bool shift = false) {
        if (shift)
            host.Key(engine::KeyCode::LeftShift, true);
        host.Key(key, true);
        host.Step();
        host.Key(key, false);
        if (shift)
            host.Key(engine::KeyCode::LeftShift, false);
        host.Step();
    }

    static engine::Button* Focused() { return engine::KeyboardFocus::Current()->Focused(); }

    // The object's names from its root down, for messages.
    static std::string PathOf(const engine::GameObject* object) {
        std::string path;
        for (const engine::GameObject* o = object; o != nullptr; o = o->parent())
            path = o->name + (path.empty() ? "" : "/" + path);
        return path;
    }
    static std::string Names(const std::set<engine::Button*>& buttons) {
        std::string names;
        for (const engine::Button* button : buttons)
            names += "\n  " + PathOf(button->gameObject());
        return names;
    }

    // The buttons Tab goes round, from the focused one (shown first if need be) until it comes
    // back.
    std::set<engine::Button*> TabRound() {
        if (Focused() == nullptr)
            Press(engine::KeyCode::Tab);
        engine::Button* first = Focused();
        if (first == nullptr) {
            ADD_FAILURE() << "nothing takes the focus";
            return {};
        }
        std::set<engine::Button*> seen{first};
        for (int i = 0; i < 200; ++i) {
            Press(engine::KeyCode::Tab);
            if (Focused() == first)
                return seen;
            seen.insert(Focused());
        }
        ADD_FAILURE() << "Tab never came back to where it started";
        return seen;
    }

    // Tab until `target` has the focus; false when it never does.
    bool TabTo(const engine::Button* target) {
        for (int i = 0; i < 200 && Focused() != target; ++i)
            Press(engine::KeyCode::Tab);
        return Focused() == target;
    }

    // The buttons shown below `roots`, as far as the tree tells: active, interactable, their
    // centre on the screen and inside every mask above them (a scroll view's other pages).
    std::set<engine::Button*> ButtonsShownUnder(const std::vector<engine::GameObject*>& roots) {
        host.engine().ForceLayout();
        const engine::Vector2Int screen = host.engine().screenSize;
        std::set<engine::Button*> shown;
        for (engine::GameObject* root : roots) {
            std::vector<engine::Button*> found;
            root->GetComponentsInChildren(found, false);
            for (engine::Button* button : found) {
                if (Shows(button, screen))
                    shown.insert(button);
            }
        }
        return shown;
    }

    // Tab goes round exactly the buttons shown below `roots`, each found by `find`.
    void ExpectTabRound(std::initializer_list<const char*> roots,
                        const std::function<engine::GameObject*(const char*)>& find) {
        std::vector<engine::GameObject*> objects;
        for (const char* root : roots) {
            objects.push_back(find(root));
            ASSERT_NE(objects.back(), nullptr) << root << " is not shown";
        }
        const std::set<engine::Button*> expected = ButtonsShownUnder(objects);
        EXPECT_FALSE(expected.empty());
        const std::set<engine::Button*> round = TabRound();
        EXPECT_EQ(round, expected)
            << "Tab went round:" << Names(round) << "\nbut these are shown:" << Names(expected);
    }

private:
    static bool Shows(const engine::Button* button, engine::Vector2Int screen) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable())
            return false;
        const engine::Vector2 centre = button->transform().WorldRect().center();
        if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
            return false;
        for (const engine::GameObject* o = button->gameObject(); o != nullptr; o = o->parent()) {
            if (o->GetComponent<engine::RectMask2D>() != nullptr &&
                !o->transform().WorldRect().Contains(centre))
                return false;
        }
        return true;
    }

    engine::IHost& host;
};

}  // namespace testing_support
