// The application's persistent manager. Created before the menu scene's objects become active,
// it keeps the screen awake and reads the stores (save.dat, the progress store, the puzzle
// settings) and gives the ad service the game's house ads; on its first frame it plays the music
// and asks for the banner half a second later. Every frame it hands the back key to an ad on
// screen (which it closes once its close button shows), else to the popup opened last, or else
// to the back-key receivers in the order they registered, and the number keys 1, 2 and 3 choose
// English, Korean and Japanese. When the application is paused or quits it raises
// applicationLeaveAction, then writes save.dat.
#pragma once

#include "engine/Event.h"
#include "framework/singletons/MonoSingleton.h"

namespace Quillfen::Palomir {

class AppMgr : public MonoSingleton<AppMgr> {
public:
    static constexpr float BANNER_DELAY = 0.5f;

    AppMgr();

    // The active back-key receivers, filled by EscapeListner objects.
    engine::Event<> escapeAction;
    // Raised when the application goes to the background or quits, before save.dat is
    // written: what must not be lost if the application never comes back saves itself here.
    // The play flow uses it to store the running puzzle as leaving it through the list would.
    engine::Event<> applicationLeaveAction;

    void Init() override;
    void ShowBanner();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void HandleBackKey();
    void Leave();
};

}  // namespace Quillfen::Palomir
