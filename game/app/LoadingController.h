// Moves on from the loading scene to the menu as soon as its first frame is on the screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

class LoadingController : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Routine LoadMenu();
};
