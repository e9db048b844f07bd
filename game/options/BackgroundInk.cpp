/*
 * Colours a graphic by whether the ground behind it counts as dark. Follow swaps it in for a
 * DarkModeColor; after that the dark-mode switch and the background event both lead to Apply,
 * which works the colour out afresh from darkMode and the saved index.
 */
#include "game/options/BackgroundInk.h"

#include "engine/GameObject.h"
#include "framework/darkmode/DarkMode.h"
#include "framework/darkmode/DarkModeColor.h"
#include "game/app/SaveMgr.h"
#include "game/options/BackgroundLook.h"

namespace Quillfen::Palomir {

void BackgroundInk::Follow(engine::Graphic& graphic, ThemeColor color) {
    engine::GameObject* object = graphic.gameObject();
    if (auto* look = object->GetComponent<DarkModeColor>()) {
        // Disabled first, so it stops acting even if its destruction takes effect later.
        look->SetEnabled(false);
        engine::GameObject::Destroy(look);
    }
    auto* ink = object->AddComponent<BackgroundInk>();
    ink->color = color;
    ink->graphic = &graphic;
    ink->DarkModeChanged(DarkMode::UseDarkMode());
}

void BackgroundInk::OnEnable() {
    DarkModeBehaviour::OnEnable();
    // The choice may have changed while it was hidden.
    Apply();
    // The argument is ignored and Apply reads the save, so the new index must be stored before the
    // event is raised.
    subscription = SaveMgr::Instance().backgroundIndexChangeAction.Add([this](int) { Apply(); });
}

void BackgroundInk::OnDisable() {
    DarkModeBehaviour::OnDisable();
    SaveMgr::Instance().backgroundIndexChangeAction.Remove(subscription);
    subscription = 0;
}

void BackgroundInk::DarkModeChanged(bool dark) {
    darkMode = dark;
    Apply();
}

void BackgroundInk::Apply() {
    if (!graphic)
        graphic = gameObject()->GetComponent<engine::Graphic>();
    if (!graphic)
        return;
    const bool dark = darkMode.value_or(DarkMode::UseDarkMode());
    graphic->color = color.For(
        BackgroundLook::IsDark(SaveMgr::Instance().appSaveData.backgroundTextureIndex, dark));
}

}  // namespace Quillfen::Palomir
