// What the player is told when the game's files cannot be saved: a long toast in the current
// language, once per fault (engine::SaveFailures decides when). Install() sets it up for the
// running engine; the application manager calls it as the game starts.
#pragma once

namespace Quillfen {

class SaveFailureNotice {
public:
    static constexpr const char* DISK_FULL_KEY = "save.diskFull";
    static constexpr const char* NOT_WRITABLE_KEY = "save.notWritable";
    static constexpr const char* UNAVAILABLE_KEY = "save.unavailable";
    static constexpr const char* FAILED_KEY = "save.failed";

    static void Install();
};

}  // namespace Quillfen
