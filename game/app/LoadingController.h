// Moves on from the loading scene to the menu as soon as it starts.
#pragma once

#include "engine/Behaviour.h"

class LoadingController : public engine::Behaviour {
protected:
    void Start() override;
};
