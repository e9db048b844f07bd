#include "game/options/BackgroundChangeCallback.h"

#include "engine/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/app/SaveMgr.h"

namespace Quillfen::Palomir {

std::string BackgroundChangeCallback::PicturePath(int index) {
    return "Background/" + std::to_string(index);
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
        Fit(*image);
}

bool BackgroundChangeCallback::ShowPicture(engine::Image& image, const std::string& path) {
    image.sprite = engine::AssetStore::LoadSprite(path);
    // The pictures are pixel art, drawn many times their size: crisp texels, not a blur.
    if (image.sprite)
        image.sprite->GetTexture()->SetFilterMode(engine::Texture::FilterMode::Point);
    image.SetEnabled(image.sprite != nullptr);
    return image.sprite != nullptr;
}

}  // namespace Quillfen::Palomir
