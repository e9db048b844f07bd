/*
 * Puts the picture for a choice and a look into an image and keeps it fitted to the parent.
 * Enabling, a new choice and a dark-mode switch all end in Show, which does its work only when the
 * resulting path differs from shownPath. Layout refits after a size change by comparing the
 * parent's size with fittedFor. Subclasses vary the path, the fitting and the clear colour through
 * PathFor, Fit and SetsClearColor.
 */
#include "game/options/BackgroundChangeCallback.h"

#include <algorithm>

#include "engine/AssetStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/display/PortraitFrame.h"
#include "game/app/SaveMgr.h"
#include "game/options/BackgroundLook.h"

namespace Quillfen::Palomir {

std::string BackgroundChangeCallback::PicturePath(int index, bool darkMode) {
    return std::string(darkMode ? "Background/Dark/" : "Background/") + std::to_string(index);
}

std::shared_ptr<engine::Sprite> BackgroundChangeCallback::LoadPicture(const std::string& path) {
    auto sprite = engine::AssetStore::LoadSprite(path);
    // The pictures are pixel art, drawn many times their size: crisp texels, not a blur.
    if (sprite)
        sprite->GetTexture()->SetFilterMode(engine::Texture::FilterMode::Point);
    return sprite;
}

bool BackgroundChangeCallback::ShowPicture(engine::Image& image, const std::string& path) {
    image.sprite = LoadPicture(path);
    image.SetEnabled(image.sprite != nullptr);
    return image.sprite != nullptr;
}

void BackgroundChangeCallback::OnEnable() {
    SaveMgr& save = SaveMgr::Instance();
    // Copied before the base class is enabled: a look reported from there runs Show, which already
    // needs the saved index.
    index = save.appSaveData.backgroundTextureIndex;
    // Shows the saved choice in the current look.
    DarkModeBehaviour::OnEnable();
    Show();
    subscription =
        save.backgroundIndexChangeAction.Add([this](int chosen) { BackgroundChanged(chosen); });
}

void BackgroundChangeCallback::OnDisable() {
    DarkModeBehaviour::OnDisable();
    SaveMgr::Instance().backgroundIndexChangeAction.Remove(subscription);
    subscription = 0;
}

void BackgroundChangeCallback::BackgroundChanged(int chosen) {
    index = chosen;
    Show();
}

void BackgroundChangeCallback::DarkModeChanged(bool dark) {
    darkMode = dark;
    Show();
}

void BackgroundChangeCallback::Show() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Warning("background on \"" + gameObject()->name + "\" has no image");
        return;
    }
    const bool dark = darkMode.value_or(DarkMode::UseDarkMode());
    const std::string path = PathFor(index, dark);
    if (path == shownPath)
        return;
    // Recorded before loading, so a choice without a picture is looked up once, not again on each
    // Show with the same path.
    shownPath = path;
    if (!ShowPicture(*image, path))
        return;
    FitNow(*image);
    if (SetsClearColor()) {
        // MeanColor reads PicturePath, not PathFor, so a subclass with other pictures has to
        // return false from SetsClearColor.
        if (auto color = BackgroundLook::MeanColor(index, dark))
            engine::Engine::Current().clearColor = *color;
    }
}

// The screen may change shape while the picture shows; fitted in the layout pass, after the
// canvas, so a new shape shows fitted in the frame in which it came.
void BackgroundChangeCallback::Layout() {
    const engine::RectTransform* parent = gameObject()->transform().parent();
    if (parent == nullptr || parent->size() == fittedFor)
        return;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image != nullptr && image->sprite)
        FitNow(*image);
}

void BackgroundChangeCallback::FitNow(engine::Image& image) {
    const engine::RectTransform* parent = gameObject()->transform().parent();
    fittedFor = parent != nullptr ? parent->size() : engine::Vector2{};
    Fit(image, fittedFor);
}

void BackgroundChangeCallback::Cover(engine::Image& image, engine::Vector2 parentSize) {
    const engine::Vector2 texels = image.sprite->NativeSize();
    const engine::Vector2 frame = PortraitFrame::SizeIn(parentSize);
    // The larger ratio covers both sides: 90 by 120 texels in a 540 by 960 frame give 6 and 8, and
    // 8 makes a 720 by 960 tile.
    const float scale = std::max(frame.x / texels.x, frame.y / texels.y);
    engine::RectTransform& rect = image.gameObject()->transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    // One tile high and as wide as the parent, so the tiling repeats sideways only.
    rect.sizeDelta = {parentSize.x, texels.y * scale};
    image.type = engine::Image::Type::Tiled;
    image.tileSize = texels * scale;
}

}  // namespace Quillfen::Palomir
