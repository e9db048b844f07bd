#include "game/scenes/LoadingScene.h"

#include "engine/audio/AudioClip.h"
#include "framework/ads/GoogleMobileAdsMgr.h"
#include "framework/localization/LocalizationMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/utilities/RoutineHelper.h"
#include "game/app/AppMgr.h"
#include "game/app/LoadingController.h"
#include "game/catalogue/NonogramMgr.h"
#include "game/catalogue/StageCataloguePort.h"
#include "game/scenes/SceneCanvas.h"
#include "game/ui/Kit.h"

namespace Quillfen::Palomir {

void LoadingScene::Build(engine::Scene&) {
    // A second load of this scene finds the managers alive and makes nothing again.
    SoundMgr* sound = SoundMgr::Instance();
    if (!sound->bgm.clip) {
        // A record counts the copies of its sound that play now: none yet. Left at the record's
        // starting 1, the first PlayAutoVolume would start at half volume.
        const auto record = [](const char* path) {
            return SoundMgr::Sound{engine::AudioClip::Load(path), 0};
        };
        sound->bgm = record("Sounds/bgm");
        sound->button = record("Sounds/button");
        sound->wrong = record("Sounds/wrong");
        sound->clear = record("Sounds/clear");
        sound->fail = record("Sounds/fail");
    }
    Localization::LocalizationMgr::Instance();
    NonogramMgr* catalogue = NonogramMgr::Instance();
    if (catalogue->gameObject()->GetComponent<StageCataloguePort>() == nullptr)
        catalogue->gameObject()->AddComponent<StageCataloguePort>(*catalogue);
    GoogleMobileAdsMgr::Instance();
    RoutineHelper::Instance();
    // Last: its set-up reads the stores, and its first frame plays the music.
    AppMgr::Instance();

    engine::GameObject* canvas = SceneCanvas::Create();
    Kit::Backdrop(canvas, "Background");
    engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
}

}  // namespace Quillfen::Palomir
