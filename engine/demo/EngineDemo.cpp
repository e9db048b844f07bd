/*
 * Builds a small scene from code alone: a canvas with a background, two lines of text, two
 * generated pictures, a button and a counter label. Register hands Build to the engine under the
 * scene's name, and the objects come into being when Build runs. Build hangs the pieces from the
 * top of the canvas through Place and fills them through AddText or an Image. The tap count lives
 * inside the button's click listener, which rewrites the counter's text.
 */
#include "engine/demo/EngineDemo.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr Color BACKGROUND{0.96f, 0.94f, 0.88f};
constexpr Color INK{0.15f, 0.15f, 0.2f};
constexpr Color BUTTON{0.2f, 0.45f, 0.8f};

// One character a texel, top row first: '#' filled, '.' empty.
constexpr std::array<std::string_view, 10> HEART = {
    "..........", ".##....##.", "####..####", "##########", "##########",
    ".########.", "..######..", "...####...", "....##....", ".........."};

// The art must stay square: HEART's row count also serves as its column count, so a row shorter
// than that would be read past its end.
std::shared_ptr<Sprite> HeartSprite() {
    const int size = static_cast<int>(HEART.size());
    auto texture = Texture::Create(size, size);
    // The 10 texels are stretched over 200 units in Build, 20 units each, and point filtering
    // keeps their edges hard instead of blurring them together.
    texture->SetFilterMode(Texture::FilterMode::Point);
    for (int row = 0; row < size; ++row) {
        for (int x = 0; x < size; ++x) {
            const bool filled = HEART[row][x] == '#';
            // Rows are stored bottom first.
            texture->SetPixel(x, size - 1 - row,
                              filled ? Color{0.85f, 0.2f, 0.3f} : Color{1, 1, 1});
        }
    }
    texture->Apply();
    return Sprite::Create(texture);
}

std::shared_ptr<Sprite> GradientSprite() {
    constexpr int WIDTH = 64;
    auto texture = Texture::Create(WIDTH, 1);
    for (int x = 0; x < WIDTH; ++x) {
        // Dividing by WIDTH - 1 makes both end colours exact: x = 0 gives t = 0 and x = 63 gives t
        // = 1.
        const float t = static_cast<float>(x) / (WIDTH - 1);
        texture->SetPixel(x, 0, Color::Lerp({0.1f, 0.6f, 0.4f}, {0.95f, 0.8f, 0.2f}, t));
    }
    texture->Apply();
    return Sprite::Create(texture);
}

// Keeps the whole reference rectangle on screen whatever the window's shape: a screen wider
// than the reference keeps its height, a narrower one its width.
class FitInside : public Behaviour {
public:
    explicit FitInside(CanvasScaler& scaler) : scaler(&scaler) {}

private:
    void LateUpdate() override {
        const Vector2Int screen = Engine::Current().screenSize;
        const Vector2 reference = scaler->referenceResolution;
        // The aspect ratios are compared by cross-multiplying, so a zero height needs no special
        // case. A 1000 x 1000 screen with a 600 x 800 reference compares 800000 with 600000 and
        // picks 1, the height. Equal shapes give 0, where either choice scales alike.
        scaler->matchWidthOrHeight = screen.x * reference.y > screen.y * reference.x ? 1.0f : 0.0f;
    }

    CanvasScaler* scaler;  // on the same object
};

// A rectangle hanging from the top centre of its parent, `top` units down.
GameObject* Place(const char* name, GameObject* parent, float top, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& rt = object->transform();
    // With both anchors on one point, sizeDelta is the object's full size, and the pivot on its
    // top edge makes `top` the distance to that edge: top 130 with height 64 spans 130 to 194.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -top};
    rt.sizeDelta = size;
    return object;
}

Text* AddText(GameObject* object, const std::string& text, float fontSize, Color color) {
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Text takes no pointer hits, so a press on the button's caption is left for the button
    // beneath it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

void EngineDemo::Register(Engine& engine) {
    engine.RegisterScene(SCENE, Build);
}

std::string EngineDemo::CounterText(int taps) {
    return "Taps: " + std::to_string(taps);
}

void EngineDemo::Build(Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<FitInside>(*scaler);
    canvas->AddComponent<Canvas>();

    GameObject* background = GameObject::Create("Background", canvas);
    background->transform().SetStretch();
    background->AddComponent<Image>()->color = BACKGROUND;

    AddText(Place("Title", canvas, 130, {520, 64}), TITLE, 44, INK)->bold = true;
    AddText(Place("Greeting", canvas, 210, {540, 48}), GREETING, 30, INK);

    auto* picture = Place("Picture", canvas, 300, {200, 200})->AddComponent<Image>();
    picture->sprite = HeartSprite();
    picture->raycastTarget = false;

    auto* gradient = Place("Gradient", canvas, 540, {400, 40})->AddComponent<Image>();
    gradient->sprite = GradientSprite();
    gradient->raycastTarget = false;

    GameObject* buttonObject = Place("Button", canvas, 640, {340, 96});
    buttonObject->AddComponent<Image>()->color = BUTTON;
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label", buttonObject);
    label->transform().SetStretch();
    AddText(label, BUTTON_LABEL, 30, Color::White());

    Text* counter = AddText(Place("Counter", canvas, 770, {520, 56}), CounterText(0), 34, INK);
    // The count is part of the closure, hence `mutable`. It goes up before formatting, so the
    // first tap reads "Taps: 1"; once the label is gone, taps change nothing.
    button->onClick.Add([counter = Weak<Text>(counter), taps = 0]() mutable {
        if (counter)
            counter->text = CounterText(++taps);
    });
}

}  // namespace engine
