#include "game/options/BackgroundChangeCallback.h"

#include <algorithm>

#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/display/PortraitFrame.h"
#include "game/app/SaveMgr.h"

namespace Quillfen::Palomir {

std::string BackgroundChangeCallback::PicturePath(int index) {
    return "Background/" + std::to_string(index);
}

bool BackgroundChangeCallback::ShowPicture(engine::Image& image, const std::string& path) {
    image.sprite = engine::AssetStore::LoadSprite(path);
    // The pictures are pixel art, drawn many times their size: crisp texels, not a blur.
    if (image.sprite)
        image.sprite->GetTexture()->SetFilterMode(engine::Texture::FilterMode::Point);
    image.SetEnabled(image.sprite != nullptr);
    return image.sprite != nullptr;
}

void BackgroundChangeCallback::OnEnable() {
    SaveMgr& save = SaveMgr::Instance();
    BackgroundChanged(save.appSaveData.backgroundTextureIndex);
    subscription =
        save.backgroundIndexChangeAction.Add([this](int index) { BackgroundChanged(index); });
}

void BackgroundChangeCallback::OnDisable() {
    SaveMgr::Instance().backgroundIndexChangeAction.Remove(subscription);
    subscription = 0;
}

void BackgroundChangeCallback::BackgroundChanged(int index) {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) {
        engine::Log::Warning("background on \"" + gameObject()->name + "\" has no image");
        return;
    }
    if (ShowPicture(*image, PathFor(index)))
        FitNow(*image);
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

void BackgroundChangeCallback::Fit(engine::Image& image, engine::Vector2 parentSize) {
    const engine::Vector2 texels = image.sprite->NativeSize();
    const engine::Vector2 frame = PortraitFrame::SizeIn(parentSize);
    const float scale = std::max(frame.x / texels.x, frame.y / texels.y);
    engine::RectTransform& rect = image.gameObject()->transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = {parentSize.x, texels.y * scale};
    image.type = engine::Image::Type::Tiled;
    image.tileSize = texels * scale;
}

}  // namespace Quillfen::Palomir
