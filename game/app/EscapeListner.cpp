/*
 * Ties the back-key subscription to the component's active time, naming the listener as owner so
 * that disabling it removes its own handler.
 */
#include "game/app/EscapeListner.h"

#include "game/app/AppMgr.h"

namespace Quillfen::Palomir {

void EscapeListner::OnEnable() {
    if (AppMgr* app = AppMgr::Instance())
        app->escapeAction.Add([this] { EscapeContent(); }, this);
}

void EscapeListner::OnDisable() {
    if (AppMgr::AppIsQuitting())
        return;
    if (AppMgr* app = AppMgr::Instance())
        app->escapeAction.RemoveOwner(this);
}

}  // namespace Quillfen::Palomir
