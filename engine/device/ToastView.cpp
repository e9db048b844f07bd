/*
 * Shows the current toast as a panel with a label on a canvas of its own. Awake builds the hidden
 * objects; each LateUpdate then asks Device for the toast, works out its opacity and has Show fill
 * in and place the panel. Placement is computed in screen pixels, with y growing upwards, and
 * converted to the canvas's reference units only when it is written to the transforms. Text
 * measurements are kept between frames.
 */
#include "engine/device/ToastView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/Fonts.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Measures in reference pixels of the 576 x 1024 portrait screen, scaled to the real one.
constexpr float REFERENCE_WIDTH = 576;
constexpr float REFERENCE_HEIGHT = 1024;
constexpr float FONT_SIZE = 24;
constexpr float PADDING_X = 28;
constexpr float PADDING_Y = 16;
constexpr float CORNER_RADIUS = 22;
constexpr float BOTTOM_MARGIN = 150;  // clear of a bottom banner
constexpr float MAX_WIDTH_SHARE = 0.84f;
constexpr Color PANEL{0.13f, 0.13f, 0.13f, 0.9f};
// The size of the whole disc, so each corner of the panel is drawn from a quarter of 32 x 32
// texels.
constexpr int CORNER_TEXELS = 64;

// The smaller ratio wins, so the layout fits in both directions: 1152 x 2048 gives 2, but 1152 x
// 1024 gives 1.
float UnitFor(Vector2Int screen) {
    return std::min(screen.x / REFERENCE_WIDTH, screen.y / REFERENCE_HEIGHT);
}

// A white disc with a soft edge; its four quarters make the panel's corners.
std::shared_ptr<Texture> MakeCorner() {
    auto texture = Texture::Create(CORNER_TEXELS, CORNER_TEXELS);
    const float r = CORNER_TEXELS / 2.0f;
    for (int y = 0; y < CORNER_TEXELS; ++y) {
        for (int x = 0; x < CORNER_TEXELS; ++x) {
            // Distances run from texel centres, hence the 0.5. The edge fades over one texel: with
            // a radius of 32, a distance of 31.5 gives alpha 1, 32 gives 0.5 and 32.5 gives 0.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            texture->SetPixel(x, y, Color(1, 1, 1, std::clamp(r - d + 0.5f, 0.0f, 1.0f)));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

// The toast's rounded panel, drawn in pieces that never overlap, so a translucent panel has one
// even shade.
class ToastPanel : public Graphic {
public:
    // In screen pixels.
    float radius = 0;

protected:
    void OnDraw(IRenderer& r, const WorldPlacement& placement, Color color) override {
        const Rect panel = placement.WorldRect();
        if (!corner)
            corner = MakeCorner();
        // Held to half of each side; a larger radius would make the corners overlap and the widths
        // below negative.
        const float rad = std::min({radius, panel.width / 2, panel.height / 2});
        // The middle column takes the full height and the two side strips stop short of the
        // corners, which leaves exactly four squares for the disc's quarters.
        r.FillRect({panel.x + rad, panel.y, panel.width - 2 * rad, panel.height}, color);
        r.FillRect({panel.x, panel.y + rad, rad, panel.height - 2 * rad}, color);
        r.FillRect({panel.xMax() - rad, panel.y + rad, rad, panel.height - 2 * rad}, color);
        const float half = CORNER_TEXELS / 2.0f;
        r.DrawTexture(*corner, {0, 0, half, half}, {panel.x, panel.y, rad, rad}, color);
        r.DrawTexture(*corner, {half, 0, half, half}, {panel.xMax() - rad, panel.y, rad, rad},
                      color);
        r.DrawTexture(*corner, {0, half, half, half}, {panel.x, panel.yMax() - rad, rad, rad},
                      color);
        r.DrawTexture(*corner, {half, half, half, half},
                      {panel.xMax() - rad, panel.yMax() - rad, rad, rad}, color);
    }

private:
    std::shared_ptr<Texture> corner;
};

ToastView* ToastView::Install() {
    Engine& engine = Engine::Current();
    // Looks for a view on the persistent roots first, so calling Install again returns the
    // existing one instead of drawing the toast twice.
    for (size_t i = 0; i < engine.PersistentScene().rootCount(); ++i) {
        if (auto* view = engine.PersistentScene().GetRoot(i)->GetComponent<ToastView>())
            return view;
    }
    GameObject* object = GameObject::Create("Toast");
    GameObject::DontDestroyOnLoad(object);
    object->AddComponent<Canvas>();
    return object->AddComponent<ToastView>();
}

float ToastView::AlphaAt(const Toast& toast, double elapsed) {
    const double duration = toast.Duration();
    if (elapsed < 0 || elapsed >= duration)
        return 0;
    // The lower of the two ramps counts, capped at 1. For a toast of 2 s, 0.075 s gives 0.5 on the
    // way in and 1.75 s gives 0.5 on the way out. At 0 s exactly the result is 0.
    const double in = elapsed / FADE_IN_SECONDS;
    const double out = (duration - elapsed) / FADE_OUT_SECONDS;
    return static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0));
}

float ToastView::FontSizeFor(Vector2Int screen) {
    return FONT_SIZE * UnitFor(screen);
}

float ToastView::MaxTextWidthFor(Vector2Int screen) {
    // On a 576 x 1024 screen this is 483.84 less 56 of padding, or 427.84 pixels. The floor of 1
    // keeps the wrapping width positive on a tiny screen.
    return std::max(1.0f, screen.x * MAX_WIDTH_SHARE - 2 * PADDING_X * UnitFor(screen));
}

ToastView::Placement ToastView::Place(Vector2Int screen, const Rect& safeArea, Vector2 textSize) {
    const float unit = UnitFor(screen);
    Placement p;
    p.fontSize = FONT_SIZE * unit;
    const float textWidth = std::min(textSize.x, MaxTextWidthFor(screen));
    const float width = textWidth + 2 * PADDING_X * unit;
    const float height = textSize.y + 2 * PADDING_Y * unit;
    // With a unit of 1 on a screen 576 wide, a text of 200 x 30 gives a panel of 256 x 62 at x =
    // 160, 150 above the safe area's lower edge, and a text box that starts at x = 188.
    p.panel = {(screen.x - width) / 2, safeArea.yMin() + BOTTOM_MARGIN * unit, width, height};
    p.textBox = {p.panel.x + PADDING_X * unit, p.panel.y + PADDING_Y * unit, textWidth, textSize.y};
    p.cornerRadius = std::min(CORNER_RADIUS * unit, height / 2);
    return p;
}

ToastView::Placement ToastView::PlacementFor(const std::string& text, Vector2Int screen,
                                             const Rect& safeArea) {
    const float fontSize = FontSizeFor(screen);
    const float maxWidth = MaxTextWidthFor(screen);
    // Font size and width both follow the screen, so a resize that changes either measures again,
    // as a new text does.
    if (text != measuredText || fontSize != measuredFontSize || maxWidth != measuredWidth) {
        TextStyle style;
        style.fontSize = fontSize;
        measured = Fonts::Measure(text, style, maxWidth);
        measuredText = text;
        measuredFontSize = fontSize;
        measuredWidth = maxWidth;
    }
    return Place(screen, safeArea, measured);
}

void ToastView::Awake() {
    panel = GameObject::Create("Panel", gameObject());
    RectTransform& rect = panel->transform();
    // Anchors and pivot share the lower left corner, so Show can write the panel's corner as its
    // position directly.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    fade = panel->AddComponent<CanvasGroup>();
    fade->interactable = false;
    fade->blocksRaycasts = false;
    background = panel->AddComponent<ToastPanel>();
    background->color = PANEL;
    background->raycastTarget = false;

    GameObject* text = GameObject::Create("Text", panel);
    text->transform().SetStretch();
    // A unit wider than the measured text, so that rounding never wraps it differently.
    text->transform().sizeDelta = {-(2 * PADDING_X - 1), -2 * PADDING_Y};
    label = text->AddComponent<Text>();
    label->color = Color::White();
    label->fontSize = FONT_SIZE;
    label->raycastTarget = false;
    panel->SetActive(false);
}

void ToastView::LateUpdate() {
    const Toast* toast = Device::CurrentToast();
    float alpha = 0;
    if (toast != nullptr) {
        // A toast fades and goes on real time alone.
        Engine::Current().RequestFrame();
        // An empty text leaves alpha at 0, so no bare panel appears.
        if (!toast->text.empty())
            alpha = AlphaAt(*toast, Engine::Current().clock.realtime - toast->shownAt);
    }
    // Filled in before it is activated below, so the panel never comes up with the previous
    // toast's text or size.
    if (alpha > 0)
        Show(*toast, alpha);
    if (panel->activeSelf() != (alpha > 0))
        panel->SetActive(alpha > 0);
    GameObject* object = gameObject();
    // Only a root is moved; a view that has been put under a parent keeps its place among its
    // siblings.
    if (object->parent() == nullptr)
        object->SetAsLastSibling();
}

void ToastView::Show(const Toast& toast, float alpha) {
    const Engine& engine = Engine::Current();
    const Vector2Int screen = engine.screenSize;
    const float unit = UnitFor(screen);
    if (auto* canvas = gameObject()->GetComponent<Canvas>())
        canvas->SetScaleFactor(unit);
    const Placement p = PlacementFor(toast.text, screen, engine.safeArea());
    RectTransform& rect = panel->transform();
    // The canvas scales by `unit`, so pixels are divided by it here: at a unit of 2, a panel 512
    // pixels wide gets a size of 256. The label's fixed font size relies on the same scaling.
    rect.anchoredPosition = {p.panel.x / unit, p.panel.y / unit};
    rect.sizeDelta = {p.panel.width / unit, p.panel.height / unit};
    // Not divided by the unit, because ToastPanel draws from its world rectangle in screen pixels.
    background->radius = p.cornerRadius;
    label->text = toast.text;
    fade->alpha = alpha;
}

}  // namespace engine
