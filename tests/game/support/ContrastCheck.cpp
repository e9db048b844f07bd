/*
 * Finds glyphs by comparing two captures of the screen, one as it stands and one with the alpha of
 * the active labels and icons set to 0. MeasureLegibility chooses the graphics to judge, changes
 * the scene's alphas for the second capture and puts them back, then boils the contrast ratios of
 * each graphic down to one low value; ExpectReadable turns those values into test expectations.
 * IsGlyph decides both what is measured and what is hidden, so the two lists agree. World
 * rectangles serve directly as pixel coordinates, with y counted from the bottom.
 */
#include "tests/game/support/ContrastCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

#include "engine/ScreenCapture.h"
#include "engine/Texture.h"
#include "engine/device/ToastView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/ui/KitSprites.h"
#include "tests/support/Contrast.h"

namespace Quillfen::Palomir::screen_check {

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Graphic;
using engine::Rect;

// Two pictures differ at a pixel where one channel moves by more than this (of 255): enough to
// pass over the renderers' rounding, little enough to catch the faintest edge of a glyph.
constexpr int GLYPH_DIFFERENCE = 6;
// The share of the pixels behind and beside the glyphs that may contrast less.
constexpr double SPARED_SHARE = 0.05;

// Whether the button wears its disabled look: it does not react now, or it was drawn before it
// began to (a button enabled at a frame's end shows its new look in the next frame).
bool ShowsDisabled(const engine::Button& button) {
    if (!button.IsInteractable())
        return true;
    const Graphic* target = button.targetGraphic.Get();
    // Without a target graphic there is no look to read, so the button counts as enabled.
    if (target == nullptr)
        return false;
    // Each transition leaves its own trace: a tint leaves the disabled colour on the target, a
    // sprite swap leaves the disabled sprite as its override. The colours must be equal, so a tint
    // still on its way to the disabled colour does not count. Under other transitions the button
    // counts as enabled.
    if (button.transition == engine::Button::Transition::ColorTint)
        return target->tint == button.colors.disabledColor;
    auto* image = dynamic_cast<const engine::Image*>(target);
    // The override must be set before it is compared: with neither an override nor a disabled
    // sprite, two nulls would be equal and an enabled button would be skipped.
    return button.transition == engine::Button::Transition::SpriteSwap && image != nullptr &&
           image->overrideSprite && image->overrideSprite == button.spriteState.disabledSprite;
}

// Knows an icon by the identity of its sprite, not by its name or size. The set is filled on the
// first call and keeps raw pointers, so it relies on IconSprite giving the same long-lived sprite
// each time.
bool IsIcon(const engine::Image& image) {
    static const std::set<const engine::Sprite*> icons = [] {
        std::set<const engine::Sprite*> sprites;
        for (int i = 0; i < static_cast<int>(Icon::Count); ++i)
            sprites.insert(KitSprites::IconSprite(static_cast<Icon>(i)).get());
        return sprites;
    }();
    return icons.count(image.activeSprite().get()) > 0;
}

// Text to read, or an icon to see.
bool IsGlyph(const Graphic& graphic) {
    if (auto* text = dynamic_cast<const engine::Text*>(&graphic))
        return !text->text.empty();
    auto* image = dynamic_cast<const engine::Image*>(&graphic);
    return image != nullptr && IsIcon(*image);
}

// Appends to `out` without clearing it, so several roots can be gathered into one list. A null or
// inactive root adds nothing, which lets callers pass on a missing layer unchecked.
void Collect(GameObject* root, std::vector<Graphic*>& out) {
    if (root == nullptr || !root->activeInHierarchy())
        return;
    std::vector<Graphic*> graphics;
    root->GetComponentsInChildren(graphics);
    for (Graphic* g : graphics) {
        // Pictures that are not icons are left out here and so stay visible in the backdrop, where
        // they belong as background.
        if (g->isActiveAndEnabled() && IsGlyph(*g))
            out.push_back(g);
    }
}

// Walks up to the root and puts each parent in front: a Title in a Card on the Canvas gives
// "Canvas/Card/Title".
std::string PathOf(const GameObject* object) {
    std::string path = object->name;
    for (const GameObject* p = object->parent(); p != nullptr; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

// The limit itself still counts as equal: 200 against 206 is the same, 200 against 207 differs.
// Alpha is not compared.
bool Differs(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) > GLYPH_DIFFERENCE || std::abs(a.g - b.g) > GLYPH_DIFFERENCE ||
           std::abs(a.b - b.b) > GLYPH_DIFFERENCE;
}

// Where the graphic draws its glyphs, with a pixel around them, inside the masks above it and
// the screen.
engine::RectInt Region(engine::IRenderer& renderer, const Graphic& graphic, int width, int height) {
    const Rect rect = graphic.transform().WorldRect();
    Rect drawn = rect;
    if (auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
        // The rectangle is in world units, so the font size is scaled to match before the renderer
        // is asked for the bounds.
        const engine::TextStyle style =
            text->Style(text->DrawnFontSize() * graphic.transform().lossyScale().y);
        drawn = renderer.TextBounds(text->text, style, rect);
    } else if (auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
        Rect src;
        image->Placement(rect, drawn, src);
    }
    // Clamping to the picture keeps the later pixel reads inside it: the last column read is at
    // most width - 1.
    float x0 = std::max(0.0f, drawn.xMin() - 1), x1 = std::min<float>(width, drawn.xMax() + 1);
    float y0 = std::max(0.0f, drawn.yMin() - 1), y1 = std::min<float>(height, drawn.yMax() + 1);
    // The walk starts at the graphic's own object, and each enabled mask can only narrow the
    // region further.
    for (const GameObject* o = graphic.gameObject(); o != nullptr; o = o->parent()) {
        auto* mask = o->GetComponent<engine::RectMask2D>();
        if (mask == nullptr || !mask->isActiveAndEnabled())
            continue;
        const Rect clip = o->transform().WorldRect();
        x0 = std::max(x0, clip.xMin()), x1 = std::min(x1, clip.xMax());
        y0 = std::max(y0, clip.yMin()), y1 = std::min(y1, clip.yMax());
    }
    // Rounds outwards so that partly touched pixels are included: 10.4 to 20.2 becomes left 10 and
    // width 11. A graphic wholly outside a mask or the screen would give a negative size; it
    // becomes 0, as the size is used to allocate the pixel map in MeasureLegibility.
    const int left = static_cast<int>(std::floor(x0)), bottom = static_cast<int>(std::floor(y0));
    return {left, bottom, std::max(0, static_cast<int>(std::ceil(x1)) - left),
            std::max(0, static_cast<int>(std::ceil(y1)) - bottom)};
}

}  // namespace

std::vector<Legibility> MeasureLegibility(engine::Engine& engine, engine::IRenderer& renderer) {
    // What is measured: the reachable layer and what draws over every scene.
    std::vector<Graphic*> measured;
    GameObject* layer = ReachableLayer(engine);
    Collect(layer, measured);
    // When the reachable layer is itself a child of Ads, the ad overlay is showing and the banner
    // is not measured.
    if (GameObject* ads = engine.Find("Ads");
        ads != nullptr && layer != nullptr && layer->parent() != ads) {
        for (size_t i = 0; i < ads->childCount(); ++i) {
            if (ads->GetChild(i)->name == "Banner")
                Collect(ads->GetChild(i), measured);
        }
    }
    // A toast draws over everything; what lies under it is not there to be read meanwhile.
    std::vector<Rect> covers;
    // Toasts are kept in a list of their own because their glyphs must not count as covered by
    // their own panels.
    std::vector<Graphic*> toasts;
    for (auto* toast : engine.FindObjectsOfType<engine::ToastView>()) {
        Collect(toast->gameObject(), toasts);
        // The covered area is made of the toast's active direct children, not of the rectangle of
        // the toast object itself.
        for (size_t i = 0; i < toast->gameObject()->childCount(); ++i) {
            GameObject* panel = toast->gameObject()->GetChild(i);
            if (panel->activeInHierarchy())
                covers.push_back(panel->transform().WorldRect());
        }
    }
    measured.insert(measured.end(), toasts.begin(), toasts.end());

    // Every glyph of the screen goes for the backdrop, not only the measured ones.
    std::vector<Graphic*> all;
    // A measured glyph has to be in this list too: if it stayed visible in both captures, no pixel
    // would differ and it would get no result.
    for (engine::Scene* scene : engine.LoadedScenes()) {
        for (size_t i = 0; i < scene->rootCount(); ++i)
            Collect(scene->GetRoot(i), all);
    }
    // This capture has to come before the alphas are cleared. Below, alphas[i] belongs to all[i],
    // and each graphic must be listed once: a second entry would store the 0 just written and
    // restore that.
    const std::shared_ptr<engine::Texture> shot = engine::ScreenCapture::Capture();
    std::vector<float> alphas;
    for (Graphic* g : all) {
        alphas.push_back(g->color.a);
        g->color.a = 0;
    }
    const std::shared_ptr<engine::Texture> backdrop = engine::ScreenCapture::Capture();
    // The alphas go back before the captures are checked, so the early return also leaves the
    // scene as it was.
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->color.a = alphas[i];
    if (!shot || !backdrop) {
        ADD_FAILURE() << "no host draws the screen, so nothing can be measured";
        return {};
    }

    const int width = shot->Width(), height = shot->Height();
    std::vector<Legibility> results;
    for (Graphic* g : measured) {
        auto* button = g->gameObject()->GetComponentInParent<engine::Button>();
        if (button != nullptr && ShowsDisabled(*button))
            continue;
        // Half faded in or out, it is on its way rather than there to be read.
        if (engine::CanvasGroup::AlphaAt(g->gameObject()) < 0.99f)
            continue;
        // Opacity comes from the graphic's colour and from its tint: 0.8 and 0.5 give 0.4. The
        // group's alpha is at least 0.99 here and is left out of the product.
        const float alpha = g->color.a * g->tint.a;
        if (alpha <= 0.01f)
            continue;
        const engine::RectInt region = Region(renderer, *g, width, height);
        // The glyphs, and the pixels next to them.
        std::vector<char> near(static_cast<size_t>(region.width) * region.height, 0);
        bool any = false;
        for (int y = 0; y < region.height; ++y) {
            for (int x = 0; x < region.width; ++x) {
                const int px = region.x + x, py = region.y + y;
                if (!Differs(shot->GetPixel32(px, py), backdrop->GetPixel32(px, py)))
                    continue;
                any = true;
                // Marks the differing pixel and its eight neighbours, so the ink is also measured
                // against what lies beside a stroke. `near` is indexed from the region's corner,
                // and neighbours outside the region are dropped.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < region.width && ny < region.height)
                            near[static_cast<size_t>(ny) * region.width + nx] = 1;
                    }
                }
            }
        }
        // The glyph left no trace on the screen, for instance because something opaque is drawn
        // over it.
        if (!any)
            continue;
        const bool isToast = std::find(toasts.begin(), toasts.end(), g) != toasts.end();
        const auto covered = [&](int px, int py) {
            if (isToast)
                return false;
            for (const Rect& cover : covers) {
                // Tests the middle of the pixel, hence the half added to both coordinates.
                if (cover.Contains({px + 0.5f, py + 0.5f}))
                    return true;
            }
            return false;
        };
        const Color ink{g->color.r * g->tint.r, g->color.g * g->tint.g, g->color.b * g->tint.b, 1};
        std::vector<double> ratios;
        for (int y = 0; y < region.height; ++y) {
            for (int x = 0; x < region.width; ++x) {
                if (!near[static_cast<size_t>(y) * region.width + x] ||
                    covered(region.x + x, region.y + y))
                    continue;
                const Color behind = backdrop->GetPixel(region.x + x, region.y + y);
                // The drawn colour is worked out from the ink rather than read from the first
                // capture, where the smoothed edge pixels are already mixed with the backdrop and
                // would contrast less. Black ink at alpha 0.5 on white gives a grey of 0.5.
                const Color drawn{ink.r * alpha + behind.r * (1 - alpha),
                                  ink.g * alpha + behind.g * (1 - alpha),
                                  ink.b * alpha + behind.b * (1 - alpha), 1};
                ratios.push_back(::testing_support::ContrastRatio(drawn, behind));
            }
        }
        // Empty when a toast covers all of the glyph's pixels; the index taken below needs at
        // least one ratio.
        if (ratios.empty())
            continue;
        std::sort(ratios.begin(), ratios.end());
        Legibility result;
        result.object = g->gameObject();
        result.path = PathOf(g->gameObject());
        if (auto* text = dynamic_cast<engine::Text*>(g))
            result.text = text->text;
        // IsGlyph lets no empty label through, so an empty text here means an icon.
        result.required = result.text.empty() ? ICON_CONTRAST : TEXT_CONTRAST;
        // With 200 sorted ratios this is index 10, so the ten lowest are spared. With fewer than
        // 20 it is index 0, the lowest of all.
        result.contrast = ratios[static_cast<size_t>(ratios.size() * SPARED_SHARE)];
        results.push_back(result);
    }
    return results;
}

void ExpectReadable(engine::Engine& engine, engine::IRenderer& renderer, const std::string& where) {
    for (const Legibility& l : MeasureLegibility(engine, renderer)) {
        // An expectation rather than an assertion, so one run reports all the labels and icons
        // that fall short.
        EXPECT_GE(l.contrast, l.required)
            << where << ": " << l.path << (l.text.empty() ? "" : " \"" + l.text + "\"")
            << " reaches " << l.contrast << ":1";
    }
}

}  // namespace Quillfen::Palomir::screen_check
