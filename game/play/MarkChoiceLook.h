// Shows on the two mark buttons which mark drags and the pad apply: the chosen one wears the
// primary face and the other the secondary one, in either look, from the game controller's
// choice of the moment on.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "nonogram/GameController.h"

namespace Quillfen::Palomir {

class MarkChoiceLook : public engine::Behaviour {
public:
    engine::Weak<Nonogram::GameController> gameController;
    // Round icon buttons as Kit::DressAsIconButton dresses them.
    engine::GameObject* oButton = nullptr;
    engine::GameObject* xButton = nullptr;

    void Show(Nonogram::MarkType chosen);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillfen::Palomir
