// Shows the chosen background picture in the image on its object: the saved choice whenever it
// becomes active, and every new choice while it is active. The picture keeps its proportions and
// covers the portrait frame at the centre of the parent (PortraitFrame), cut at the edges that
// overhang; on a parent wider than the frame it repeats sideways to the parent's edges. It is
// fitted again when the parent changes size. A choice without a picture in the asset store leaves
// the image without one (the store logs the warning) and hides the image, so the plain ground
// behind it shows.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace Quillfen::Palomir {

class BackgroundChangeCallback : public engine::Behaviour {
public:
    // "Background/<index>".
    static std::string PicturePath(int index);
    // Puts the picture at `path` into `image`; without one, hides the image. True when shown.
    static bool ShowPicture(engine::Image& image, const std::string& path);

    void BackgroundChanged(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Layout() override;

    // The asset path of the picture this image shows for a choice.
    virtual std::string PathFor(int index) const { return PicturePath(index); }
    // Places the image's rectangle and its tiles for the picture it shows, inside a parent of
    // `parentSize`.
    virtual void Fit(engine::Image& image, engine::Vector2 parentSize);

private:
    void FitNow(engine::Image& image);

    engine::Event<int>::Id subscription = 0;
    engine::Vector2 fittedFor{-1, -1};
};

}  // namespace Quillfen::Palomir
