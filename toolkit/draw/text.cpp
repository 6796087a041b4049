#include "toolkit/draw/text.h"

#include "toolkit/draw/fallback_font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

namespace tk {

namespace {

// Families fontconfig maps badly: it gives DejaVu Sans for the old dialog font, whose
// metrics are far from it; Liberation Sans is the close match.
const char* SubstituteFamily(const std::string& family) {
    if (family == "MS Sans Serif" || family == "MS Shell Dlg" || family == "MS Shell Dlg 2")
        return "Liberation Sans";
    return family.c_str();
}

struct ResolvedFace {
    std::string file;
    bool syntheticBold = false;
    bool syntheticItalic = false;
};

ResolvedFace Resolve(const std::string& family, bool bold, bool italic) {
    ResolvedFace out;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return out;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(SubstituteFamily(family)));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            out.file = reinterpret_cast<const char*>(file);
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // A family without a bold or italic face is emboldened or slanted by the renderer.
        out.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
        out.syntheticItalic = italic && slant == FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

// The open faces and resolved families of the run. Single-threaded like the rest of the UI.
class FontCache {
  public:
    FontCache() {
        // FreeType's older TrueType interpreter honours the fonts' own horizontal hints,
        // which keeps stems on whole pixels at dialog sizes; the newer one blurs them.
        // Only a setting the user has not made for themselves.
        setenv("FREETYPE_PROPERTIES", "truetype:interpreter-version=35", 0);
        ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    }
    ~FontCache() {
        for (auto& [key, face] : faces_)
            if (face) TTF_CloseFont(face);
        faces_.clear();
        if (ready_) TTF_Quit();
        // fontconfig's configuration is left alone: it lives for the process by design
        // (the sanitizer build suppresses it), and FcFini is unsafe while others hold it.
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const ResolvedFace& Family(const std::string& family, bool bold, bool italic) {
        auto key = std::make_tuple(family, bold, italic);
        auto it = families_.find(key);
        if (it == families_.end()) it = families_.emplace(key, Resolve(family, bold, italic)).first;
        return it->second;
    }

    // Null when there is no usable font. scale opens the face at that many times the height.
    TTF_Font* Face(const TFont& font, int scale = 1) {
        if (!ready_ || font.Height <= 0 || scale < 1) return nullptr;
        ResolvedFace rf = Family(font.Name, font.Bold(), font.Italic());
        const int height = std::min(font.Height, 1000) * std::min(scale, 16);
        int style = font.Style & std::uint8_t(TFontStyle::Underline) ? TTF_STYLE_UNDERLINE : 0;
        TTF_Font* face = nullptr;
        if (!rf.file.empty()) {
            face = Open(rf.file, height, style | Synthetic(rf));
            if (face) return face;
        }
        // No system font for the family (none installed, a broken configuration, a file that
        // will not open): the built-in one, which has a bold face of its own.
        rf.syntheticBold = false;
        rf.syntheticItalic = font.Italic();
        return Open(font.Bold() ? kBuiltinBold : kBuiltinRegular, height, style | Synthetic(rf));
    }

  private:
    static constexpr const char* kBuiltinRegular = "<built-in regular>";
    static constexpr const char* kBuiltinBold = "<built-in bold>";

    static int Synthetic(const ResolvedFace& rf) {
        return (rf.syntheticBold ? TTF_STYLE_BOLD : 0) |
               (rf.syntheticItalic ? TTF_STYLE_ITALIC : 0);
    }

    TTF_Font* Open(const std::string& file, int height, int style) {
        auto key = std::make_tuple(file, height, style);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        TTF_Font* face = nullptr;
        if (file == kBuiltinRegular || file == kBuiltinBold) {
            if (!warned_) {
                warned_ = true;
                std::fprintf(
                    stderr,
                    "%s: no system font found; text is drawn in the built-in Liberation Sans\n",
                    program_invocation_short_name);
            }
            const auto bytes = FallbackFontFace(file == kBuiltinBold);
            if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size())))
                face = TTF_OpenFontRW(rw, 1, height);
        } else {
            face = TTF_OpenFont(file.c_str(), height);
        }
        if (face) {
            TTF_SetFontStyle(face, style);
            TTF_SetFontHinting(face, TTF_HINTING_NORMAL);
        }
        faces_.emplace(key, face); // a file that fails to open is not retried on every draw
        return face;
    }

  private:
    bool ready_ = false;
    bool warned_ = false;
    std::map<std::tuple<std::string, bool, bool>, ResolvedFace> families_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> faces_;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

} // namespace

std::string ResolveFontFile(const std::string& family, bool bold, bool italic) {
    return Fonts().Family(family, bold, italic).file;
}

TTextSize MeasureText(const TFont& font, const std::string& text) {
    TTF_Font* face = Fonts().Face(font);
    if (!face) return {};
    int w = 0, h = 0;
    if (!text.empty() && TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return {};
    return {std::max(w, 0), TTF_FontHeight(face)};
}

namespace {

// Coverage of an SDL_ttf surface copied into out at (ox, oy), adding to what is there.
void AddCoverage(SDL_Surface* s, TTextImage& out, int ox, int oy) {
    SDL_Surface* argb = s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return;
    }
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    const int y0 = std::max(0, -oy), y1 = std::min(argb->h, out.Height - oy);
    const int x0 = std::max(0, -ox), x1 = std::min(argb->w, out.Width - ox);
    for (int y = y0; y < y1; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   std::size_t(y) * std::size_t(argb->pitch));
        std::uint8_t* dst =
            out.Alpha.data() + std::size_t(y + oy) * std::size_t(out.Width) + std::size_t(ox);
        for (int x = x0; x < x1; ++x)
            dst[x] = std::uint8_t(std::min(255u, unsigned(dst[x]) + (row[x] >> 24)));
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != s) SDL_FreeSurface(argb);
}

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = std::uint8_t(text[i]);
        const int n = b < 0x80         ? 1
                      : (b >> 5) == 6  ? 2
                      : (b >> 4) == 14 ? 3
                      : (b >> 3) == 30 ? 4
                                       : 1;
        std::uint32_t cp = n == 1 ? b : b & (0x7Fu >> n);
        int used = 1;
        for (; used < n && i + std::size_t(used) < text.size(); ++used) {
            const auto c = std::uint8_t(text[i + std::size_t(used)]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        out.push_back(used == n ? cp : b);
        i += std::size_t(used);
    }
    return out;
}

} // namespace

TTextImage RenderText(const TFont& font, const std::string& text, int scale) {
    TTextImage out;
    TTF_Font* face = Fonts().Face(font);
    if (!face || text.empty()) return out;
    const TTextSize size = MeasureText(font, text);
    if (size.Width <= 0 || size.Height <= 0) return out;
    if (scale <= 1) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return out;
        out.Width = size.Width;
        out.Height = size.Height;
        out.Ascent = TTF_FontAscent(face);
        out.Alpha.assign(std::size_t(out.Width) * std::size_t(out.Height), 0);
        AddCoverage(s, out, 0, 0);
        SDL_FreeSurface(s);
        return out;
    }
    // At scale k the glyphs come from the face at k times the size, spread over the logical
    // box k times over, on the logical baseline: the layout is the logical one, only the ink
    // is finer. The large face's own advances differ from k times the small hinted ones, so
    // the string is laid out at the large size and then fitted to the box glyph by glyph.
    TTF_Font* fine = Fonts().Face(font, scale);
    if (!fine) return out;
    const int k = std::min(scale, 16);
    out.Width = size.Width * k;
    out.Height = size.Height * k;
    out.Ascent = TTF_FontAscent(face) * k;
    out.Alpha.assign(std::size_t(out.Width) * std::size_t(out.Height), 0);
    const int oy = out.Ascent - TTF_FontAscent(fine);
    struct Glyph {
        std::uint32_t cp;
        int pen;
    };
    std::vector<Glyph> glyphs;
    int pen = 0;
    std::uint32_t previous = 0;
    for (const std::uint32_t cp : CodePoints(text)) {
        if (previous) pen += TTF_GetFontKerningSizeGlyphs32(fine, previous, cp);
        previous = cp;
        int advance = 0;
        if (TTF_GlyphMetrics32(fine, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            continue;
        glyphs.push_back({cp, pen});
        pen += advance;
    }
    if (pen <= 0) return out;
    for (const Glyph& g : glyphs) {
        if (g.cp == ' ') continue;
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(fine, g.cp, SDL_Color{255, 255, 255, 255})) {
            const int x = int((std::int64_t(g.pen) * out.Width + pen / 2) / pen);
            AddCoverage(s, out, x, oy);
            SDL_FreeSurface(s);
        }
    }
    return out;
}

} // namespace tk
