// Settings of the C library's allocator that keep the game's resident memory small; called once,
// first thing in the process, before any other thread starts.
#pragma once

namespace engine::AllocatorSettings {

void Apply();

}  // namespace engine::AllocatorSettings
