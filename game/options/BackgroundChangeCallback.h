// Shows the chosen background picture in the image on its object: the saved choice whenever it
// becomes active, and every new choice while it is active. A choice without a picture in the
// asset store leaves the image without one (the store logs the warning) and hides the image, so
// the plain ground behind it shows.
#pragma once

#include <string>

#include "engine/Event.h"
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

    // The asset path of the picture this image shows for a choice.
    virtual std::string PathFor(int index) const { return PicturePath(index); }
    // Called after a picture went in, so a derived image can fit its rectangle to it.
    virtual void Fit(engine::Image& /*image*/) {}

private:
    engine::Event<int>::Id subscription = 0;
};

}  // namespace Quillfen::Palomir
