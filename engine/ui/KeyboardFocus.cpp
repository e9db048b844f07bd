#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/device/ToastView.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// Measures in reference pixels of the 576 x 1024 portrait screen, scaled to the real one.
constexpr float REFERENCE_WIDTH = 576;
constexpr float REFERENCE_HEIGHT = 1024;
// Between the button's edge and the ring.
constexpr float MARGIN = 3;
constexpr float ACCENT_WIDTH = 3;
// The light edge on both sides of the accent, so the ring shows on dark and light alike.
constexpr float HALO_WIDTH = 2;
// Of the button's shorter side: the kit's buttons are rounded about this much.
constexpr float CORNER_SHARE = 0.22f;
constexpr Color ACCENT{0.13f, 0.44f, 0.95f, 1};
constexpr Color HALO{1, 1, 1, 0.95f};

KeyboardFocus* installed = nullptr;

bool CanPress(const Button* button) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable())
        return false;
    const Vector2 centre = button->transform().WorldRect().center();
    const Vector2Int screen = Engine::Current().screenSize;
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
        return false;
    // What a tap at its centre would reach: nothing drawn over it takes the pointer.
    for (GameObject* o = Engine::Current().eventSystem().RaycastTop(centre); o != nullptr;
         o = o->parent()) {
        if (o == button->gameObject())
            return true;
    }
    return false;
}

// A white ring of `radius` texels with a soft edge, `thickness` texels wide; its four quarters
// make the outline's corners.
std::shared_ptr<Texture> MakeRing(int radius, int thickness) {
    const int side = 2 * radius;
    auto texture = Texture::Create(side, side);
    const float outer = static_cast<float>(radius);
    const float inner = outer - static_cast<float>(thickness);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            const float alpha =
                std::clamp(outer - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1, 1, 1, alpha));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

KeyboardFocus* KeyboardFocus::Install() {
    if (KeyboardFocus* focus = Current())
        return focus;
    GameObject* object = GameObject::Create("KeyboardFocus");
    GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<KeyboardFocus>();
}

KeyboardFocus* KeyboardFocus::Current() {
    return installed;
}

void KeyboardFocus::Awake() {
    installed = this;
}

void KeyboardFocus::OnDestroy() {
    if (installed == this)
        installed = nullptr;
}

void KeyboardFocus::TakeArrowKeys() {
    arrowsTakenFrame = Time::frameCount();
}

Button* KeyboardFocus::Focused() const {
    return showing ? focused.Get() : nullptr;
}

std::vector<Button*> KeyboardFocus::Reachable() const {
    Engine& engine = Engine::Current();
    engine.ForceLayout();
    std::vector<Button*> buttons;
    for (Button* button : engine.FindObjectsOfType<Button>()) {
        if (CanPress(button))
            buttons.push_back(button);
    }
    std::vector<Rect> rects;
    for (const Button* button : buttons)
        rects.push_back(button->transform().WorldRect());
    std::vector<Button*> ordered;
    for (size_t i : FocusOrder::ReadingOrder(rects))
        ordered.push_back(buttons[i]);
    return ordered;
}

void KeyboardFocus::LateUpdate() {
    const Input& input = Engine::Current().input;
    if (input.PrimaryDown())
        showing = false;
    // Chords belong to others (Ctrl+Z undoes, Ctrl+Tab may be the desktop's).
    const bool plain =
        !input.ControlHeld() && !input.GetKey(KeyCode::LeftAlt) && !input.GetKey(KeyCode::RightAlt);
    if (plain) {
        const bool arrows = arrowsTakenFrame != Time::frameCount();
        if (input.GetKeyDown(KeyCode::Tab)) {
            MoveFocus(input.ShiftHeld() ? FocusOrder::Move::Previous : FocusOrder::Move::Next);
        } else if (arrows && input.GetKeyDown(KeyCode::RightArrow)) {
            MoveFocus(FocusOrder::Move::Right);
        } else if (arrows && input.GetKeyDown(KeyCode::LeftArrow)) {
            MoveFocus(FocusOrder::Move::Left);
        } else if (arrows && input.GetKeyDown(KeyCode::DownArrow)) {
            MoveFocus(FocusOrder::Move::Down);
        } else if (arrows && input.GetKeyDown(KeyCode::UpArrow)) {
            MoveFocus(FocusOrder::Move::Up);
        } else if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) {
            Press();
        }
    }
    if (showing)
        Settle();

    // Over every scene and every overlay made later (an ad's), under the toast.
    GameObject* object = gameObject();
    if (object->parent() != nullptr)
        return;
    const Scene& scene = Engine::Current().PersistentScene();
    const size_t count = scene.rootCount();
    GameObject* last = scene.GetRoot(count - 1);
    const bool toastLast = last != object && last->GetComponent<ToastView>() != nullptr;
    const int wanted = static_cast<int>(count) - (toastLast ? 2 : 1);
    if (object->GetSiblingIndex() != wanted)
        object->SetSiblingIndex(wanted);
}

void KeyboardFocus::MoveFocus(FocusOrder::Move move) {
    if (!showing) {
        // The first key shows where the focus is before it moves it.
        showing = true;
        if (Settle() != nullptr)
            return;
    }
    const std::vector<Button*> buttons = Reachable();
    if (buttons.empty())
        return;
    const auto at = std::find(buttons.begin(), buttons.end(), focused.Get());
    if (at == buttons.end()) {
        focused = buttons.front();
        return;
    }
    std::vector<Rect> rects;
    for (const Button* button : buttons)
        rects.push_back(button->transform().WorldRect());
    focused = buttons[FocusOrder::Step(rects, static_cast<size_t>(at - buttons.begin()), move)];
}

void KeyboardFocus::Press() {
    if (!showing) {
        showing = true;
        Settle();
        return;
    }
    // Only the button the player sees focused: one that took the focus just now is not pressed.
    Button* seen = focused.Get();
    if (Button* button = Settle(); button != nullptr && button == seen)
        button->onClick.Invoke();
}

Button* KeyboardFocus::Settle() {
    Engine::Current().ForceLayout();
    Button* lost = focused.Get();
    if (CanPress(lost))
        return lost;
    // Back to the latest button that lost the focus and can be pressed again: the one that
    // opened the popup that has just closed, or the screen's that was left for the one just left.
    std::erase_if(returnTo, [](const Weak<Button>& b) { return !b; });
    for (size_t i = returnTo.size(); i-- > 0;) {
        if (Button* earlier = returnTo[i].Get(); CanPress(earlier)) {
            returnTo.resize(i);
            focused = earlier;
            return earlier;
        }
    }
    if (lost != nullptr) {
        std::erase_if(returnTo, [&](const Weak<Button>& b) { return b.Get() == lost; });
        returnTo.emplace_back(lost);
        if (returnTo.size() > RETURN_DEPTH)
            returnTo.erase(returnTo.begin());
    }
    const std::vector<Button*> buttons = Reachable();
    focused = buttons.empty() ? nullptr : buttons.front();
    return focused.Get();
}

void KeyboardFocus::Draw(DrawContext& ctx) {
    Button* button = Focused();
    if (button == nullptr || !button->isActiveAndEnabled())
        return;
    const Vector2Int screen = Engine::Current().screenSize;
    const float unit = std::min(screen.x / REFERENCE_WIDTH, screen.y / REFERENCE_HEIGHT);
    const Rect target = button->transform().WorldRect();
    const float corner = std::min(target.width, target.height) * CORNER_SHARE;
    // Outward from the button: the margin, then the accent with the halo on both of its sides.
    const auto draw = [&](Ring& ring, float outside, float width, Color color) {
        const int radius = std::max(1, static_cast<int>(std::lround(corner + outside)));
        const int thickness = std::clamp(static_cast<int>(std::lround(width)), 1, radius);
        if (!ring.corner || ring.radius != radius || ring.thickness != thickness)
            ring = {MakeRing(radius, thickness), radius, thickness};
        const float r = static_cast<float>(radius), t = static_cast<float>(thickness);
        const Rect o{target.x - outside, target.y - outside, target.width + 2 * outside,
                     target.height + 2 * outside};
        IRenderer& out = ctx.renderer;
        out.FillRect({o.x + r, o.y, o.width - 2 * r, t}, color);
        out.FillRect({o.x + r, o.yMax() - t, o.width - 2 * r, t}, color);
        out.FillRect({o.x, o.y + r, t, o.height - 2 * r}, color);
        out.FillRect({o.xMax() - t, o.y + r, t, o.height - 2 * r}, color);
        out.DrawTexture(*ring.corner, {0, 0, r, r}, {o.x, o.y, r, r}, color);
        out.DrawTexture(*ring.corner, {r, 0, r, r}, {o.xMax() - r, o.y, r, r}, color);
        out.DrawTexture(*ring.corner, {0, r, r, r}, {o.x, o.yMax() - r, r, r}, color);
        out.DrawTexture(*ring.corner, {r, r, r, r}, {o.xMax() - r, o.yMax() - r, r, r}, color);
    };
    const float accentOutside = (MARGIN + ACCENT_WIDTH) * unit;
    draw(halo, accentOutside + HALO_WIDTH * unit, (ACCENT_WIDTH + 2 * HALO_WIDTH) * unit, HALO);
    draw(accent, accentOutside, ACCENT_WIDTH * unit, ACCENT);
}

}  // namespace engine
