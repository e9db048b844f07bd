#include "engine/backend/sdl/FontconfigFaces.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlLibrary.h"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig drops a few bytes of its own while it parses its configuration, and so does libdbus,
// which SDL's video opens, both out of our reach; without this every sanitizer run that touches
// fonts or a window would end in a leak report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

namespace engine {

namespace {

constexpr const char* FONTCONFIG_LIBRARY = "libfontconfig.so.1";

// fontconfig, loaded by the first lookup: linked into the program, it and what it brings (GLib,
// expat and more) took a few milliseconds of every start before main. Loaded once and kept.
struct FontconfigLibrary {
    decltype(&::FcInit) Init = nullptr;
    decltype(&::FcNameParse) NameParse = nullptr;
    decltype(&::FcPatternAddInteger) PatternAddInteger = nullptr;
    decltype(&::FcConfigSubstitute) ConfigSubstitute = nullptr;
    decltype(&::FcDefaultSubstitute) DefaultSubstitute = nullptr;
    decltype(&::FcFontMatch) FontMatch = nullptr;
    decltype(&::FcPatternDestroy) PatternDestroy = nullptr;
    decltype(&::FcPatternGetCharSet) PatternGetCharSet = nullptr;
    decltype(&::FcCharSetHasChar) CharSetHasChar = nullptr;
    decltype(&::FcPatternGetBool) PatternGetBool = nullptr;
    decltype(&::FcPatternGetString) PatternGetString = nullptr;
    decltype(&::FcPatternGetInteger) PatternGetInteger = nullptr;
    // Why it could not be loaded; empty when it was.
    std::string error;

    static const FontconfigLibrary& Get() {
        static const FontconfigLibrary library = Load();
        return library;
    }

private:
    static FontconfigLibrary Load() {
        FontconfigLibrary l;
        void* library = SDL_LoadObject(FONTCONFIG_LIBRARY);
        if (library == nullptr) {
            l.error = SDL_GetError();
            return l;
        }
        auto find = [&](bool found) {
            if (!found && l.error.empty())
                l.error = SDL_GetError();
        };
        find(SdlLibrary::Find(library, l.Init, "FcInit"));
        find(SdlLibrary::Find(library, l.NameParse, "FcNameParse"));
        find(SdlLibrary::Find(library, l.PatternAddInteger, "FcPatternAddInteger"));
        find(SdlLibrary::Find(library, l.ConfigSubstitute, "FcConfigSubstitute"));
        find(SdlLibrary::Find(library, l.DefaultSubstitute, "FcDefaultSubstitute"));
        find(SdlLibrary::Find(library, l.FontMatch, "FcFontMatch"));
        find(SdlLibrary::Find(library, l.PatternDestroy, "FcPatternDestroy"));
        find(SdlLibrary::Find(library, l.PatternGetCharSet, "FcPatternGetCharSet"));
        find(SdlLibrary::Find(library, l.CharSetHasChar, "FcCharSetHasChar"));
        find(SdlLibrary::Find(library, l.PatternGetBool, "FcPatternGetBool"));
        find(SdlLibrary::Find(library, l.PatternGetString, "FcPatternGetString"));
        find(SdlLibrary::Find(library, l.PatternGetInteger, "FcPatternGetInteger"));
        return l;
    }
};

// FcFontMatch always answers with some font, so a candidate only counts when the answer really
// has the probe glyph; otherwise "not installed" would quietly become DejaVu drawing boxes.
struct WantedFace {
    const char* role;
    std::vector<const char*> patterns;
    char32_t probe;
    bool expected;  // setup.sh installs it, so missing it is an error; else only a debug line
};

const std::vector<WantedFace>& WantedFaces() {
    static const std::vector<WantedFace> wanted = {
        {"Latin", {"DejaVu Sans", "sans-serif"}, U'A', true},
        {"Korean", {"NanumGothic", "Nanum", "Noto Sans CJK KR", ":lang=ko"}, U'\uAC00', true},
        {"Japanese", {"Noto Sans CJK JP", ":lang=ja"}, U'\u3042', false},
    };
    return wanted;
}

std::optional<FontFile> MatchFile(const FontconfigLibrary& fc, const char* pattern, bool bold,
                                  char32_t probe) {
    FcPattern* query = fc.NameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (query == nullptr)
        return std::nullopt;
    fc.PatternAddInteger(query, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc.ConfigSubstitute(nullptr, query, FcMatchPattern);
    fc.DefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc.FontMatch(nullptr, query, &result);
    fc.PatternDestroy(query);
    if (match == nullptr)
        return std::nullopt;

    std::optional<FontFile> found;
    FcCharSet* charset = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (fc.PatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
        fc.CharSetHasChar(charset, probe) &&
        fc.PatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
        fc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        int weight = FC_WEIGHT_REGULAR;
        fc.PatternGetInteger(match, FC_INDEX, 0, &index);
        fc.PatternGetInteger(match, FC_WEIGHT, 0, &weight);
        found = FontFile{reinterpret_cast<const char*>(file), index,
                         bold && weight < FC_WEIGHT_DEMIBOLD};
    }
    fc.PatternDestroy(match);
    return found;
}

}  // namespace

FoundFaces FontconfigFaces::Find() {
    FoundFaces found;
    const FontconfigLibrary& fc = FontconfigLibrary::Get();
    if (!fc.error.empty()) {
        found.messages.emplace_back(LogLevel::Error,
                                    "SdlFonts: cannot load fontconfig (" + fc.error +
                                        "); text keeps its estimated size and is not drawn");
        return found;
    }
    if (!fc.Init()) {
        found.messages.emplace_back(LogLevel::Error,
                                    "SdlFonts: fontconfig does not start; no fonts");
        return found;
    }
    for (const WantedFace& wanted : WantedFaces()) {
        std::optional<FontFace> face;
        for (const char* pattern : wanted.patterns) {
            auto regular = MatchFile(fc, pattern, false, wanted.probe);
            if (!regular)
                continue;
            auto bold = MatchFile(fc, pattern, true, wanted.probe);
            if (!bold)
                bold = FontFile{regular->path, regular->index, true};
            face = FontFace{*regular, *bold};
            break;
        }
        const bool duplicate =
            face && std::any_of(found.faces.begin(), found.faces.end(), [&](const FontFace& f) {
                return f.regular.path == face->regular.path;
            });
        if (!face) {
            // The game's texts need no Japanese face, so a player is not told about it.
            found.messages.emplace_back(wanted.expected ? LogLevel::Error : LogLevel::Debug,
                                        std::string("SdlFonts: no ") + wanted.role +
                                            " face installed; its letters show as boxes");
        } else if (!duplicate) {
            found.faces.push_back(*face);
        }
    }
    if (found.faces.empty()) {
        found.messages.emplace_back(
            LogLevel::Error,
            "SdlFonts: no font found (scripts/setup.sh installs fonts-dejavu-core and "
            "fonts-nanum); text keeps its estimated size and is not drawn");
    }
    return found;
}

}  // namespace engine
