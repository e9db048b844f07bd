// The base of everything that hears the device's back key: while active, its EscapeContent is
// one of AppMgr's back-key receivers. It leaves the manager alone once the application quits,
// when the manager may already be gone.
#pragma once

#include "engine/Behaviour.h"

namespace Quillfen::Palomir {

class EscapeListner : public engine::Behaviour {
public:
    virtual void EscapeContent() = 0;

protected:
    // A derived receiver that overrides these calls the base first.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillfen::Palomir
