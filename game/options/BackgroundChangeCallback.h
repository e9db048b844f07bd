// Shows the chosen background picture in the image on its object, in the colours of the current
// look: the saved choice whenever it becomes active, and every new choice and every switch of
// the dark mode while it is active. The picture keeps its proportions and covers the portrait
// frame at the centre of the parent (PortraitFrame), cut at the edges that overhang; on a parent
// wider than the frame it repeats sideways to the parent's edges. It is fitted again when the
// parent changes size. A choice without a picture in the asset store leaves the image without
// one (the store logs the warning) and hides the image, so the plain ground behind it shows.
// The main picture also gives the engine its clear colour (Engine::clearColor), its mean colour,
// so whatever a host shows around the game continues the background.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "framework/darkmode/DarkModeBehaviour.h"

namespace Quillfen::Palomir {

class BackgroundChangeCallback : public DarkModeBehaviour {
public:
    // "Background/<index>", or "Background/Dark/<index>" for the dark look.
    static std::string PicturePath(int index, bool darkMode = false);
    // The picture at `path`, drawn with crisp texels; null when there is none.
    static std::shared_ptr<engine::Sprite> LoadPicture(const std::string& path);
    // Puts the picture at `path` into `image`; without one, hides the image. True when shown.
    static bool ShowPicture(engine::Image& image, const std::string& path);
    // Lays the picture `image` shows over a parent of `parentSize` as described above.
    static void Cover(engine::Image& image, engine::Vector2 parentSize);

    void BackgroundChanged(int index);
    void DarkModeChanged(bool darkMode) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Layout() override;

    // The asset path of the picture this image shows for a choice in a look.
    virtual std::string PathFor(int index, bool darkMode) const {
        return PicturePath(index, darkMode);
    }
    // Places the image's rectangle and its tiles for the picture it shows, inside a parent of
    // `parentSize`.
    virtual void Fit(engine::Image& image, engine::Vector2 parentSize) { Cover(image, parentSize); }
    // Whether its picture's colour is the engine's clear colour.
    virtual bool SetsClearColor() const { return true; }

private:
    void Show();
    void FitNow(engine::Image& image);

    engine::Event<int>::Id subscription = 0;
    int index = 0;
    std::string shownPath;
    engine::Vector2 fittedFor{-1, -1};
};

}  // namespace Quillfen::Palomir
