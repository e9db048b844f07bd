#include "framework/darkmode/DarkModeBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"

namespace {

using engine::GameObject;
using Quillfen::DarkMode;

class RecordingLook : public Quillfen::DarkModeBehaviour {
public:
    void DarkModeChanged(bool mode) override {
        applied.push_back(mode);
        darkMode = mode;
    }
    std::vector<bool> applied;
};

class DarkModeBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { DarkMode::SetUseDarkMode(false); }
    void TearDown() override { DarkMode::SetUseDarkMode(false); }

    engine::Engine engine;
};

TEST_F(DarkModeBehaviourTest, AnElementCatchesUpWhenShownOnlyIfTheSwitchMovedAwayFromItsLook) {
    GameObject* object = GameObject::Create("Element");
    auto* look = object->AddComponent<RecordingLook>();
    EXPECT_EQ(std::vector<bool>{false}, look->applied);  // the first activation always applies

    object->SetActive(false);
    DarkMode::SetUseDarkMode(true);
    DarkMode::SetUseDarkMode(false);
    object->SetActive(true);
    EXPECT_EQ(std::vector<bool>{false}, look->applied) << "flipped back: nothing to redo";

    object->SetActive(false);
    DarkMode::SetUseDarkMode(true);
    object->SetActive(true);
    EXPECT_EQ((std::vector<bool>{false, true}), look->applied);
}

TEST_F(DarkModeBehaviourTest, EverySetReachesTheActiveElementsEvenWithoutAChange) {
    auto* look = GameObject::Create("Element")->AddComponent<RecordingLook>();
    DarkMode::SetUseDarkMode(false);
    DarkMode::SetUseDarkMode(false);
    EXPECT_EQ((std::vector<bool>{false, false, false}), look->applied);
}

TEST_F(DarkModeBehaviourTest, AColourComponentRecoloursTheGraphicOnItsObject) {
    GameObject* object = GameObject::Create("Label");
    auto* image = object->AddComponent<engine::Image>();
    auto* colour = object->AddComponent<Quillfen::DarkModeColor>();
    colour->darkModeColor = {0.9f, 0.9f, 0.9f, 1};
    colour->lightModeColor = {0.1f, 0.1f, 0.1f, 1};
    DarkMode::SetUseDarkMode(true);
    EXPECT_EQ(colour->darkModeColor, image->color);
    DarkMode::SetUseDarkMode(false);
    EXPECT_EQ(colour->lightModeColor, image->color);
}

}  // namespace
