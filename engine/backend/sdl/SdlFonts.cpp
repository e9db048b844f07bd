#include "engine/backend/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Log.h"
#include "engine/backend/sdl/BundledFaces.h"
#include "engine/backend/sdl/FontconfigFaces.h"
#include "engine/backend/sdl/SdlLibrary.h"
#include "engine/backend/sdl/TextShapeKey.h"

namespace engine {

namespace {

constexpr int MAX_PIXEL_SIZE = 512;
// Narrower than this, glyphs stop reading as letters.
constexpr int MIN_GLYPH_WIDTH = 25;
constexpr unsigned BASE_DPI = 72;
constexpr size_t MEASURE_CACHE_LIMIT = 1024;
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr const char* TTF_LIBRARY = "libSDL2_ttf-2.0.so.0";

// SDL2_ttf, loaded by the first lookup's worker: linked into the program, it and what it brings
// (FreeType, HarfBuzz and more) took a few milliseconds of every start before main. Loaded once
// and kept for the run. The web build links it in.
struct FontLibrary {
    struct {
        decltype(&::TTF_Init) Init = nullptr;
        decltype(&::TTF_Quit) Quit = nullptr;
        decltype(&::TTF_OpenFontIndex) OpenFontIndex = nullptr;
        // Optional (SDL_ttf 2.0.18 and later): without them condensed text keeps its width and
        // every size is a font of its own.
        decltype(&::TTF_OpenFontIndexDPI) OpenFontIndexDPI = nullptr;
        decltype(&::TTF_SetFontSizeDPI) SetFontSizeDPI = nullptr;
        decltype(&::TTF_CloseFont) CloseFont = nullptr;
        decltype(&::TTF_SetFontStyle) SetFontStyle = nullptr;
        decltype(&::TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
        decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
        decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
        decltype(&::TTF_FontAscent) FontAscent = nullptr;
        decltype(&::TTF_FontHeight) FontHeight = nullptr;
        decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    } ttf;
    // Why it could not be loaded; empty when it was.
    std::string error;

    static const FontLibrary& Get() {
        static const FontLibrary library = Load();
        return library;
    }

private:
    static FontLibrary Load() {
        FontLibrary l;
        void* ttf = SdlLibrary::Open(TTF_LIBRARY);
        if (ttf == nullptr) {
            l.error = SDL_GetError();
            return l;
        }
        auto find = [&](bool found) {
            if (!found && l.error.empty())
                l.error = SDL_GetError();
        };
        find(SDL_LIBRARY_FIND(ttf, l.ttf.Init, TTF_Init));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.Quit, TTF_Quit));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.OpenFontIndex, TTF_OpenFontIndex));
        if (!SDL_LIBRARY_FIND(ttf, l.ttf.OpenFontIndexDPI, TTF_OpenFontIndexDPI) ||
            !SDL_LIBRARY_FIND(ttf, l.ttf.SetFontSizeDPI, TTF_SetFontSizeDPI)) {
            l.ttf.OpenFontIndexDPI = nullptr;
            l.ttf.SetFontSizeDPI = nullptr;
        }
        find(SDL_LIBRARY_FIND(ttf, l.ttf.CloseFont, TTF_CloseFont));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.SetFontStyle, TTF_SetFontStyle));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.GlyphIsProvided32, TTF_GlyphIsProvided32));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.SizeUTF8, TTF_SizeUTF8));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.FontLineSkip, TTF_FontLineSkip));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.FontAscent, TTF_FontAscent));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.FontHeight, TTF_FontHeight));
        find(SDL_LIBRARY_FIND(ttf, l.ttf.RenderUTF8_Blended, TTF_RenderUTF8_Blended));
        return l;
    }
};

// The window's first frame needs no text, and the lookup (fontconfig parsing its configuration)
// takes longer than that frame; on a thread of its own it gives way to the main thread where
// cores are short: two of them, or others' work on them.
void GiveWayToTheFirstFrame() {
#ifndef __EMSCRIPTEN__
    constexpr int LOWER = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), LOWER);
#endif
}

// Runs the lookup where SDL2_ttf has been loaded, as the faces are no use without it.
FoundFaces FindFaces(const FaceLookup& lookup) {
    const FontLibrary& lib = FontLibrary::Get();
    if (!lib.error.empty()) {
        FoundFaces none;
        none.messages.emplace_back(LogLevel::Error,
                                   "SdlFonts: cannot load SDL2_ttf (" + lib.error +
                                       "); text keeps its estimated size and is not drawn");
        return none;
    }
    return lookup();
}

// Kana, ideographs and full-width forms, between which a line may break without a space. Hangul,
// from U+AC00, lies outside these ranges, so Korean text wraps at its spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Invalid sequences become U+FFFD one byte at a time, so damaged text still lays out.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes. Anything below it is an overlong
        // form and is rejected: C0 80 would decode to 0, under the minimum of 0x80, so each of its
        // two bytes becomes a replacement.
        char32_t minimum = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte, such as 0x80, or a lead byte of 0xF8 and up, which starts
            // no sequence.
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        // The last continuation byte has to lie inside the text; a sequence cut off at the end is
        // invalid, and the loop below then reads nothing.
        bool valid = i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                valid = false;
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
            // 0x29, which is U+00E9.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not characters either. Only the lead byte is
        // skipped, so a valid character right after a damaged one is still decoded.
        if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
}

// The reverse of DecodeUtf8, which lets through only code points that fit these one- to four-byte
// forms. U+AC00 takes the three-byte branch and becomes EA B0 80.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

struct SdlFonts::Impl {
    struct Line {
        size_t begin, end;  // code point indices, the '\n' excluded
        int width;
    };
    // The metrics of one laid-out text; lines are in `lines`.
    // One size and cut of the faces.
    struct Cut {
        int size = 0;  // pixels
        bool bold = false;
        int width = 100;  // percent of the face's own glyph width
    };
    // The metrics of one laid-out text; lines are in `lines`.
    struct Metrics {
        int width = 0;
        int height = 0;
        int advance = 0;  // from one line's top to the next
        int ascent = 0;
    };

    std::vector<FontFace> faces;
    // The lookup, until its result has been taken; going, it waits for a lookup still running.
    std::future<FoundFaces> lookup;
    // Set, and SDL_ttf started, once the lookup has found faces.
    const FontLibrary* lib = nullptr;
    // An open font and the cut it is set to.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
        int width = 0;
    };
    std::unordered_map<uint64_t, OpenFont> open;
    std::unordered_map<std::string, Vector2> measured;

    // Reused between calls so that laying out a text allocates only while they grow.
    std::vector<char32_t> codePoints;
    // The index into faces for the code point at the same position in codePoints; it is always a
    // face that opened at the size laid out.
    std::vector<uint8_t> faceOf;
    std::vector<Line> lines;
    // Holds the text of the run being visited by ForEachRun and is overwritten for the next one,
    // so a callback must neither keep it nor start another ForEachRun.
    std::string run;
    std::string key;

    // Waits for the lookup the first time; every use of the faces goes through here.
    const std::vector<FontFace>& Faces() {
        if (lookup.valid()) {
            FoundFaces found = lookup.get();
            for (const auto& [level, message] : found.messages)
                Log::Write(level, message);
            faces = std::move(found.faces);
            if (!faces.empty()) {
                const FontLibrary& libraries = FontLibrary::Get();
                if (libraries.ttf.Init() == 0) {
                    lib = &libraries;
                } else {
                    Log::Error(std::string("SdlFonts: SDL_ttf does not start: ") + SDL_GetError());
                    faces.clear();
                }
            }
        }
        return faces;
    }

    // The face's font set to the cut. Each open font holds a FreeType face and HarfBuzz's
    // tables, about 190 KB, and a run meets dozens of sizes (every scale of the canvas, every
    // fitted label): where SDL_ttf can resize a font, each face file is opened once.
    TTF_Font* Font(size_t face, Cut cut) {
        const bool resizable = lib->ttf.SetFontSizeDPI != nullptr;
        const int width = resizable ? cut.width : 100;
        const uint64_t k = (resizable ? 0 : static_cast<uint64_t>(cut.size) << 8) |
                           static_cast<uint64_t>(face << 1) | (cut.bold ? 1u : 0u);
        // A narrower horizontal resolution gives FreeType's own condensed glyphs, hinted at
        // their width, rather than a squeezed picture of the normal ones.
        const auto hdpi = static_cast<unsigned>(BASE_DPI * width / 100);
        auto [it, added] = open.try_emplace(k);
        OpenFont& entry = it->second;
        if (!added) {
            if (entry.font != nullptr && (entry.size != cut.size || entry.width != width)) {
                if (lib->ttf.SetFontSizeDPI(entry.font, cut.size, hdpi, BASE_DPI) != 0) {
                    Log::Error("SdlFonts: cannot set a font to " + std::to_string(cut.size) +
                               " px: " + SDL_GetError());
                    entry.size = 0;
                    return nullptr;
                }
                entry.size = cut.size;
                entry.width = width;
            }
            return entry.font;
        }
        const FontFile& file = cut.bold ? faces[face].bold : faces[face].regular;
        TTF_Font* font = width == 100
                             ? lib->ttf.OpenFontIndex(file.path.c_str(), cut.size, file.index)
                             : lib->ttf.OpenFontIndexDPI(file.path.c_str(), cut.size, file.index,
                                                         hdpi, BASE_DPI);
        if (font == nullptr) {
            Log::Error("SdlFonts: cannot open " + file.path + " at " + std::to_string(cut.size) +
                       " px: " + SDL_GetError());
        } else if (file.synthesizeBold) {
            lib->ttf.SetFontStyle(font, TTF_STYLE_BOLD);
        }
        entry = {font, cut.size, width};
        return font;
    }

    // The first face that opens at this size sets the line metrics; -1 when none does.
    int Primary(Cut cut) {
        for (size_t f = 0; f < faces.size(); ++f) {
            if (Font(f, cut) != nullptr)
                return static_cast<int>(f);
        }
        return -1;
    }

    uint8_t FaceFor(char32_t cp, Cut cut, int preferred, int primary) {
        if (preferred >= 0) {
            TTF_Font* font = Font(static_cast<size_t>(preferred), cut);
            if (font != nullptr && lib->ttf.GlyphIsProvided32(font, cp)) {
                return static_cast<uint8_t>(preferred);
            }
        }
        for (size_t f = 0; f < faces.size(); ++f) {
            TTF_Font* font = Font(f, cut);
            if (font != nullptr && lib->ttf.GlyphIsProvided32(font, cp))
                return static_cast<uint8_t>(f);
        }
        return static_cast<uint8_t>(primary);
    }

    // Calls fn(face, utf8) for each stretch of [begin, end) drawn by one face.
    template <typename Fn>
    void ForEachRun(size_t begin, size_t end, Fn&& fn) {
        size_t i = begin;
        while (i < end) {
            const uint8_t face = faceOf[i];
            run.clear();
            for (; i < end && faceOf[i] == face; ++i)
                AppendUtf8(codePoints[i], run);
            fn(face, run);
        }
    }

    int Width(size_t begin, size_t end, Cut cut) {
        int total = 0;
        ForEachRun(begin, end, [&](uint8_t face, const std::string& utf8) {
            int w = 0, h = 0;
            if (lib->ttf.SizeUTF8(Font(face, cut), utf8.c_str(), &w, &h) == 0)
                total += w;
        });
        return total;
    }

    // Tells whether a line may end just before p, which must be greater than the line's start
    // because the code point before it is read. In "ab cd" index 2, the space, is a break and
    // index 3 is not, so the space falls to the next line, where it is skipped.
    bool IsBreak(size_t p, size_t end) const {
        if (p == end)
            return true;
        const char32_t before = codePoints[p - 1], at = codePoints[p];
        if (before == U' ')
            return false;
        return at == U' ' || IsCjk(before) || IsCjk(at);
    }

    void WrapParagraph(size_t begin, size_t end, float wrapWidth, Cut cut) {
        size_t start = begin;
        while (true) {
            if (wrapWidth <= 0 || start == end) {
                lines.push_back({start, end, Width(start, end, cut)});
                return;
            }
            size_t fit = start;
            int fitWidth = 0;
            for (size_t p = start + 1; p <= end; ++p) {
                if (!IsBreak(p, end))
                    continue;
                const int w = Width(start, p, cut);
                if (static_cast<float>(w) > wrapWidth + 0.01f)
                    break;
                fit = p;
                fitWidth = w;
            }
            if (fit == end) {
                lines.push_back({start, end, fitWidth});
                return;
            }
            if (fit == start) {
                // One word is wider than the line: cut it, keeping at least one code point.
                fit = start + 1;
                fitWidth = Width(start, fit, cut);
                while (fit < end) {
                    const int w = Width(start, fit + 1, cut);
                    if (static_cast<float>(w) > wrapWidth + 0.01f)
                        break;
                    ++fit;
                    fitWidth = w;
                }
            }
            lines.push_back({start, fit, fitWidth});
            start = fit;
            while (start < end && codePoints[start] == U' ')
                ++start;
            if (start == end)
                return;
        }
    }

    // Fills `lines`; false when no face can draw at this size.
    bool LayOut(std::string_view text, const TextStyle& style, float wrapWidth, Metrics& m,
                Cut& cut) {
        cut.size = std::clamp(static_cast<int>(std::lround(style.fontSize)), 1, MAX_PIXEL_SIZE);
        cut.bold = style.bold;
        cut.width =
            std::clamp(static_cast<int>(std::lround(style.glyphWidth * 100)), MIN_GLYPH_WIDTH, 100);
        const int primary = Primary(cut);
        if (primary < 0)
            return false;
        TTF_Font* font = Font(static_cast<size_t>(primary), cut);

        DecodeUtf8(text, codePoints);
        std::erase(codePoints, U'\r');
        faceOf.resize(codePoints.size());
        int previous = -1;
        for (size_t i = 0; i < codePoints.size(); ++i) {
            // Spaces stay with the face of the text around them, so runs are not cut at every word.
            const int preferred = codePoints[i] == U' ' ? previous : -1;
            faceOf[i] = FaceFor(codePoints[i], cut, preferred, primary);
            previous = faceOf[i];
        }

        lines.clear();
        size_t paragraph = 0;
        for (size_t i = 0; i <= codePoints.size(); ++i) {
            if (i == codePoints.size() || codePoints[i] == U'\n') {
                WrapParagraph(paragraph, i, wrapWidth, cut);
                paragraph = i + 1;
            }
        }

        m.advance = std::max(
            0, static_cast<int>(std::lround(lib->ttf.FontLineSkip(font) * style.lineSpacing)));
        m.ascent = lib->ttf.FontAscent(font);
        m.width = 0;
        for (const Line& line : lines)
            m.width = std::max(m.width, line.width);
        m.height = static_cast<int>(lines.size() - 1) * m.advance + lib->ttf.FontHeight(font);
        return true;
    }
};

SdlFonts::SdlFonts() : SdlFonts(PlatformFaces()) {}

SdlFonts::SdlFonts(FaceLookup lookup) : impl(std::make_unique<Impl>()) {
    // Loading the libraries and parsing fontconfig's configuration take longer than a frame; a
    // window can open and show its first frame meanwhile. Where no thread can be started, the
    // first call that needs the faces looks them up itself; the web build has no threads at all
    // (one it asked for would never run, and waiting for it would hang the page).
#ifdef __EMSCRIPTEN__
    constexpr auto policy = std::launch::deferred;
#else
    constexpr auto policy = std::launch::async | std::launch::deferred;
#endif
    const std::thread::id caller = std::this_thread::get_id();
    impl->lookup = std::async(policy, [lookup = std::move(lookup), caller] {
        // Deferred, it runs on the thread that waits for it, which keeps its priority.
        if (std::this_thread::get_id() != caller)
            GiveWayToTheFirstFrame();
        return FindFaces(lookup);
    });
}

FaceLookup SdlFonts::PlatformFaces() {
#ifdef __EMSCRIPTEN__
    // The browser has no fonts of the system to offer the canvas; the build bundles its own.
    return [] { return BundledFaces::Find(AssetStore::Root() / BundledFaces::FOLDER); };
#else
    return FontconfigFaces::Find;
#endif
}

SdlFonts::~SdlFonts() {
    if (impl->lib == nullptr)
        return;
    for (const auto& [key, entry] : impl->open) {
        if (entry.font != nullptr)
            impl->lib->ttf.CloseFont(entry.font);
    }
    impl->lib->ttf.Quit();
}

bool SdlFonts::HasFaces() const {
    return !impl->Faces().empty();
}

Vector2 SdlFonts::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (impl->Faces().empty())
        return Fonts::Estimate(text, style, wrapWidth);
    std::string& key = impl->key;
    // The alignment moves lines, but does not change the measure.
    TextShapeKey(key, text, style, wrapWidth, 0);
    if (auto it = impl->measured.find(key); it != impl->measured.end())
        return it->second;

    Impl::Metrics m;
    Impl::Cut cut;
    Vector2 result;
    if (impl->LayOut(text, style, wrapWidth, m, cut)) {
        result = {static_cast<float>(m.width), static_cast<float>(m.height)};
    }
    if (impl->measured.size() >= MEASURE_CACHE_LIMIT)
        impl->measured.clear();
    impl->measured.emplace(key, result);
    return result;
}

SdlFonts::SurfacePtr SdlFonts::Render(std::string_view text, const TextStyle& style,
                                      float wrapWidth) {
    SurfacePtr none(nullptr, SDL_FreeSurface);
    if (impl->Faces().empty())
        return none;
    Impl::Metrics m;
    Impl::Cut cut;
    if (!impl->LayOut(text, style, wrapWidth, m, cut) || m.width <= 0 || m.height <= 0) {
        return none;
    }
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, m.width, m.height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!target) {
        Log::Error(std::string("SdlFonts: cannot make a text surface: ") + SDL_GetError());
        return none;
    }
    // White at zero alpha underneath, so blending the glyphs in leaves pure white with the
    // glyphs' coverage as alpha instead of darkening their edges.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));

    int column = 0;
    switch (style.alignment) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            column = 1;
            break;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            column = 2;
            break;
        default:
            break;
    }
    const SDL_Color white{255, 255, 255, 255};
    for (size_t l = 0; l < impl->lines.size(); ++l) {
        const Impl::Line& line = impl->lines[l];
        int x = column == 0 ? 0 : column == 1 ? (m.width - line.width) / 2 : m.width - line.width;
        const int top = static_cast<int>(l) * m.advance;
        impl->ForEachRun(line.begin, line.end, [&](uint8_t face, const std::string& utf8) {
            TTF_Font* font = impl->Font(face, cut);
            int w = 0, h = 0;
            if (impl->lib->ttf.SizeUTF8(font, utf8.c_str(), &w, &h) != 0)
                return;
            if (SDL_Surface* glyphs =
                    impl->lib->ttf.RenderUTF8_Blended(font, utf8.c_str(), white)) {
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_Rect dst{x, top + m.ascent - impl->lib->ttf.FontAscent(font), glyphs->w,
                             glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, target.get(), &dst);
                SDL_FreeSurface(glyphs);
            }
            x += w;
        });
    }
    return target;
}

size_t SdlFonts::OpenFonts() const {
    return impl->open.size();
}

std::filesystem::path SdlFonts::FaceFileFor(char32_t codePoint) {
    for (size_t f = 0; f < impl->Faces().size(); ++f) {
        TTF_Font* font = impl->Font(f, {24, false, 100});
        if (font != nullptr && impl->lib->ttf.GlyphIsProvided32(font, codePoint)) {
            return impl->faces[f].regular.path;
        }
    }
    return {};
}

}  // namespace engine
