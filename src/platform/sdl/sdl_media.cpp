/*
 * Turns font names and picture paths into open SDL fonts and ARGB8888 surfaces, and measures text
 * with those same fonts. The constructor settles the main font and the usable fallbacks once;
 * later requests go from a name to a file, from the file to a mapped copy of its bytes, and from
 * there to a font of the wanted size. Pictures go through a direct PNG decoder first and SDL_image
 * second, and the masked, grey and white variants are made from copies of the result. Results are
 * cached, failures included, and the surfaces and fonts handed out stay owned by the object until
 * its destructor, which must release them in a set order.
 */
#include "platform/sdl/sdl_media.h"

#include "platform/engine/engine.h"
#include "platform/sdl/text_shaping.h"
#include "platform/ui/picture_pixel.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sdl {
namespace {
// Where the fonts we know to cover Latin, Simplified and Traditional Chinese live.
const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Fonts for the scripts the main font lacks, in the order they are asked.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

// Spaces and controls need no glyph, nor do the joiners and variation selectors, which
// only choose how the glyph before them looks.
bool needsNoGlyph(char32_t cp) {
    return cp < 0x20 || cp == ' ' || cp == 0x3000 || (cp >= 0x200B && cp <= 0x200D) || (cp >= 0xFE00 && cp <= 0xFE0F);
}

// Characters shown as pictures (emoji) unless a font of text is asked for.
bool pictograph(char32_t cp) { return cp >= 0x1F000 && cp < 0x1FB00; }

// A font of one fixed size answers every size with it.
bool fixedSize(const std::filesystem::path& p) {
    // Opening at 16 and at 64 tells the two kinds apart: a scalable font gets taller, one with a
    // single stored size reports the same height twice. A font that fails to open at either size
    // counts as scalable.
    TTF_Font* a = TTF_OpenFont(p.c_str(), 16);
    TTF_Font* b = TTF_OpenFont(p.c_str(), 64);
    bool fixed = a && b && TTF_FontHeight(a) == TTF_FontHeight(b);
    if (a) TTF_CloseFont(a);
    if (b) TTF_CloseFont(b);
    return fixed;
}

// Asks fontconfig for its best match and returns that file, or an empty path when the match does
// not cover both Chinese scripts. Callers pass the result to opens(), which turns the empty path
// down.
std::filesystem::path fontconfigMatch() {
    std::filesystem::path out;
    if (!FcInit()) return out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
    if (!pattern) return out;
    FcLangSet* langs = FcLangSetCreate();
    for (const char* l : {"en", "zh-cn", "zh-tw"})
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(l));
    // The pattern takes its own copy of the language set, so both are destroyed separately below.
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // FcFontMatch expects both substitutions to have been applied to the pattern, the
    // configuration's rules before the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcLangSet* has = nullptr;
        // FcFontMatch returns the nearest font even if it lacks a requested language, so the match
        // has to be checked. FcLangEqual demands the exact territory: a font that has zh-cn but
        // not zh-tw is refused.
        bool covers = FcPatternGetLangSet(match, FC_LANG, 0, &has) == FcResultMatch &&
                      FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual &&
                      FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>("zh-tw")) == FcLangEqual;
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            out = reinterpret_cast<const char*>(file);
        // The file name belongs to the match, so it has to be copied into the path before this.
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    FcFini(); // asked once at start-up; nothing else here uses fontconfig
    return out;
}

// A trial open at an arbitrary size, which proves that SDL_ttf can read the file and not merely
// that it exists. SDL_ttf must be initialised first.
bool opens(const std::filesystem::path& p) {
    if (p.empty()) return false;
    TTF_Font* f = TTF_OpenFont(p.c_str(), 16);
    if (!f) return false;
    TTF_CloseFont(f);
    return true;
}

// A PNG of 8-bit colour with or without alpha (what the game's pictures are) decoded by
// libpng straight into ARGB8888: the pixels SDL_image and a conversion would give, without
// their two passes and copies. Anything else is left to SDL_image.
struct PngDecode {
    std::FILE* file = nullptr;
    SDL_Surface* surface = nullptr;
    void* pixels = nullptr; // the surface's, ours to free after it
    // One pointer per picture row. Kept here and not as a local of the decoder, so that a long
    // jump does not skip its destructor.
    std::vector<png_bytep> rows;
};

// Room for a picture's pixels, which the decoder fills whole: not zeroed first, and a
// large one in memory the kernel is asked to back with large pages (fewer faults).
void* pictureMemory(size_t bytes) {
    constexpr size_t kLarge = size_t(2) << 20;
    if (bytes < kLarge) return std::malloc(bytes);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up to
    // whole 2 MiB blocks: 3,000,000 bytes become 4,194,304. Either way the memory is released with
    // std::free.
    const size_t whole = (bytes + kLarge - 1) / kLarge * kLarge;
    void* p = std::aligned_alloc(kLarge, whole);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, whole, MADV_HUGEPAGE); // advice only: small pages serve as well
#endif
    return p;
}

// An error handler of libpng must not return, so this jumps to the setjmp in decodePngInto.
// Warnings are dropped by the handler below it.
void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

// False when the file is not of that kind or cannot be read; `d.surface` then stays null.
// libpng reports a failure by a long jump back here: what lives past it is in `d`.
bool decodePngInto(PngDecode& d) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngQuiet);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Reached a second time when a later libpng call, or one of the png_error calls below, fails.
    // The surface goes before the pixels it points into, and both fields are cleared so that the
    // caller sees nothing half made.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (d.surface) SDL_FreeSurface(d.surface);
        std::free(d.pixels);
        d.surface = nullptr;
        d.pixels = nullptr;
        return false;
    }
    png_init_io(png, d.file);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    // Palette, grey, 16-bit, colour-keyed and interlaced files would need further transformations
    // or passes, so they are declined before anything is allocated. The limit of 16384 a side
    // keeps a row at 65536 bytes at most, well inside the int that SDL takes for the pitch.
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
        png_get_valid(png, info, PNG_INFO_tRNS) || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
        w == 0 || h == 0 || w > 16384 || h > 16384) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_bgr(png); // B, G, R, A in memory: ARGB8888 on a little-endian machine
    // Files without alpha get an opaque fourth byte, so that both kinds come out as four bytes a
    // pixel.
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The buffer and the row pointers below are sized for exactly w * 4 bytes, so the transformed
    // row length is checked before libpng writes through them.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "not four bytes a pixel");
    d.pixels = pictureMemory(size_t(w) * 4 * h);
    if (d.pixels)
        d.surface = SDL_CreateRGBSurfaceWithFormatFrom(d.pixels, int(w), int(h), 32, int(w) * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!d.surface) png_error(png, "no room for the picture");
    d.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        d.rows[y] = static_cast<png_bytep>(d.surface->pixels) + size_t(y) * size_t(d.surface->pitch);
    png_read_image(png, d.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// The picture and the memory of its pixels (free it after the surface), or nulls.
std::pair<SDL_Surface*, void*> decodePng(const std::filesystem::path& file) {
    // The byte order set by png_set_bgr matches ARGB8888 only on little-endian machines. The
    // extension is compared exactly, so a file ending in ".PNG" goes to SDL_image.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || file.extension() != ".png") return {};
    PngDecode d;
    d.file = std::fopen(file.c_str(), "rb");
    if (!d.file) return {};
    const bool ok = decodePngInto(d);
    std::fclose(d.file);
    if (!ok) return {};
    return {d.surface, d.pixels};
}

} // namespace

SDL_Color placeholderColor(std::string_view path) {
    const Color c = placeholderColour(path);
    return {Uint8(c.r * 255 + 0.5f), Uint8(c.g * 255 + 0.5f), Uint8(c.b * 255 + 0.5f), 255};
}

// The part after the last slash, cut to ten bytes: "ui/icons/treasure_chest.png" gives
// "treasure_c". A path without a slash is used from its start.
std::string placeholderLabel(std::string_view path) {
    auto slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (name.size() > 10) name = name.substr(0, 10);
    return name;
}

// Takes the first candidate that opens, and warns only when a font was asked for by name and
// failed. An empty result means that none opened.
std::filesystem::path Media::findDefaultFont(const std::string& configured) {
    if (!configured.empty()) {
        if (opens(configured)) return configured;
        logWarning("the font ", configured, " cannot be opened; looking for another");
    }
    if (auto fc = fontconfigMatch(); opens(fc)) return fc;
    for (const char* p : kFontPaths)
        if (opens(p)) return p;
    return {};
}

Media::Media(Engine& engine) : engine_(engine) {
    // This has to come before the font search, because opens() and fixedSize() open fonts through
    // SDL_ttf.
    if (!TTF_WasInit() && TTF_Init() != 0) logError("text cannot be drawn: ", TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The engine may outlive the media or go first: the reader asks only while both live.
    PixelReader::of(engine).pixelAt = [this, alive = std::weak_ptr<bool>(alive_)](std::string_view path, int x, int y) {
        return alive.expired() ? std::nullopt : pixelAt(path, x, y);
    };
    std::string configured = engine.settings().getString("ui.fontPath");
    // The environment variable wins over the setting, but only when it is not empty.
    if (const char* env = std::getenv("VANTORELS_FONT"); env && *env) configured = env;
    fontPath_ = findDefaultFont(configured);
    if (fontPath_.empty()) logError("no font could be opened: texts are drawn as boxes");
    // Fallbacks that do not open are dropped here, so later searches do not try them for each
    // character. The main font is left out since fontFor asks it separately.
    for (const char* p : kFallbackFonts)
        if (fontPath_ != p && opens(p)) {
            fallbacks_.emplace_back(p);
            if (fixedSize(p)) bitmapFiles_.insert(p);
        }
}

Media::~Media() {
    // Fonts are closed before their files are unmapped, because a font opened from memory goes on
    // reading those bytes. Entries are null where opening failed.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    for (auto& [file, bytes] : fontBytes_)
        if (bytes.first) munmap(bytes.first, bytes.second);
    for (auto& [k, s] : pictures_)
        SDL_FreeSurface(s);
    for (auto& [k, s] : derived_)
        SDL_FreeSurface(s);
    for (void* p : pixelMemory_) std::free(p); // after the surfaces made on it
}

// Maps a name to a font file under the resource root by trying three extensions in turn. A name
// that contains ".." or starts with a slash is not looked up, and like a name without a file it
// gets the main font. That answer is cached too, so a file added later is not noticed.
std::filesystem::path Media::resolveFont(std::string_view name) {
    if (name.empty()) return fontPath_;
    auto it = fontFiles_.find(name);
    if (it != fontFiles_.end()) return it->second;
    std::filesystem::path found = fontPath_;
    if (name.find("..") == std::string_view::npos && name.front() != '/')
        for (const char* ext : {".ttf", ".ttc", ".otf"}) {
            auto p = engine_.resources().root() / (std::string(name) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec) && opens(p)) {
                found = p;
                break;
            }
        }
    fontFiles_.emplace(std::string(name), found);
    return found;
}

TTF_Font* Media::font(std::string_view name, int pixels) { return openAt(resolveFont(name), pixels); }

// Colour fonts are asked first for a pictograph such as U+1F600, or for any character when
// `colour` is set; then the main font, then every fallback in list order. The main font also comes
// back when nobody has the glyph, so a non-null result does not prove that the character can be
// drawn.
TTF_Font* Media::fontFor(std::string_view name, int pixels, char32_t cp, bool colour) {
    TTF_Font* main = font(name, pixels);
    if (!main || needsNoGlyph(cp)) return main;
    if ((colour || pictograph(cp)) && !bitmapFiles_.empty())
        for (const auto& file : fallbacks_)
            if (bitmapFiles_.count(file.string()))
                if (TTF_Font* f = openAt(file, pixels); f && TTF_GlyphIsProvided32(f, Uint32(cp))) return f;
    if (TTF_GlyphIsProvided32(main, Uint32(cp))) return main;
    for (const auto& file : fallbacks_)
        if (TTF_Font* f = openAt(file, pixels); f && TTF_GlyphIsProvided32(f, Uint32(cp))) return f;
    return main;
}

float Media::colourScale(TTF_Font* line, TTF_Font* f) const {
    if (!line || !f || line == f || !bitmapFonts_.count(f)) return 1;
    return float(TTF_FontHeight(line)) / float(std::max(1, TTF_FontHeight(f)));
}

bool Media::canDraw(std::string_view name, char32_t cp) {
    if (needsNoGlyph(cp)) return true;
    // The size does not matter to which glyphs a font has, so one fixed size will do. The glyph is
    // checked again because fontFor falls back to the main font without it.
    TTF_Font* f = fontFor(name, 32, cp);
    return f && TTF_GlyphIsProvided32(f, Uint32(cp));
}

// Returns the cached font for a file and size, or opens it. Sizes above 512 share the font opened
// at 512, and a failed open is stored as null so that it is not tried again.
TTF_Font* Media::openAt(const std::filesystem::path& file, int pixels) {
    if (file.empty() || pixels < 1) return nullptr;
    const bool fixed = bitmapFiles_.count(file.string()) > 0;
    // A fixed-size font takes the size as the index of its size: one copy serves all.
    auto key = std::make_pair(file.string(), fixed ? 0 : std::min(pixels, 512));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // From the file mapped into memory: FreeType reads a font in many small pieces, each
    // a seek and a read of the file otherwise.
    TTF_Font* f = nullptr;
    // The bytes are not copied, so the mapping must last as long as the font. The 1 makes SDL_ttf
    // close the stream itself, also when opening fails.
    if (const auto& [data, size] = mapped(file); data)
        f = TTF_OpenFontRW(SDL_RWFromConstMem(data, int(size)), 1, key.second);
    if (!f) f = TTF_OpenFont(file.c_str(), key.second);
    if (!f && !noFontReported_) {
        noFontReported_ = true;
        logError("the font ", file.string(), " cannot be opened: ", TTF_GetError());
    }
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // Remembered by pointer, since colourScale gets only the open font and not its file.
    if (f && fixed) bitmapFonts_.insert(f);
    fonts_[key] = f;
    return f;
}

// The font file's bytes, mapped once for every size opened from it; none when it cannot be.
const std::pair<void*, size_t>& Media::mapped(const std::filesystem::path& file) {
    // The empty entry goes in before the file is opened, so each early return leaves a null that
    // marks the file as tried. References into a std::map survive later insertions, so the result
    // can be held while other fonts are mapped.
    auto [it, added] = fontBytes_.try_emplace(file.string(), nullptr, 0);
    if (!added) return it->second;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return it->second;
    struct stat st {};
    // The upper bound of 1 GiB lets openAt pass the size on as an int.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
        // The mapping stays valid after the descriptor is closed.
        void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) it->second = {p, size_t(st.st_size)};
    }
    ::close(fd);
    return it->second;
}

float Media::advance(std::string_view name, char32_t cp, float size) {
    int px = std::max(1, int(size + 0.5f));
    // The code point takes the low 32 bits, the pixel size starts at bit 32 and sixteen bits of
    // the name's hash sit at the top.
    uint64_t key = (uint64_t(std::hash<std::string_view>()(name) & 0xFFFF) << 48) | (uint64_t(px) << 32) | cp;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // The estimate that stands when there is no font or no metrics: a full size for wide
    // characters, half for others.
    float a = isWideCodePoint(cp) ? size : size * 0.5f;
    if (cp == '\n')
        a = 0;
    else if (TTF_Font* f = fontFor(name, px, cp)) {
        int minx, maxx, miny, maxy, adv = 0;
        // Fonts open at whole pixels, so the result is scaled back to the size asked for: at size
        // 15.4 the font is opened at 15, and an advance of 9 becomes 9.24.
        if (TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &adv) == 0)
            a = float(adv) * colourScale(font(name, px), f) * size / float(px);
    }
    advances_[key] = a;
    return a;
}

// Text that needs no shaping, or has no font, is left to the base class. Otherwise measureLine
// works in whole-pixel units, and the loop scales each entry to the real size and gives line
// breaks no width. `out` needs room for one float per code point.
bool Media::advances(std::string_view name, std::u32string_view text, float size, float* out) {
    if (!needsShaping(text)) return RenderMetrics::advances(name, text, size, out);
    const int px = std::max(1, int(size + 0.5f));
    if (!font(name, px)) return RenderMetrics::advances(name, text, size, out);
    measureLine(*this, name, px, text, out);
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = text[i] == '\n' ? 0 : out[i] * size / float(px);
    return true;
}

float Media::lineHeight(std::string_view name, float size) {
    int px = std::max(1, int(size + 0.5f));
    if (TTF_Font* f = font(name, px)) return float(TTF_FontHeight(f)) * size / float(px);
    return size * 1.2f;
}

// The surface belongs to this object and must not be freed or written to by callers. A null is
// cached like a picture, so a missing file is searched for only once.
SDL_Surface* Media::picture(std::string_view path) {
    std::string key(path);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    SDL_Surface* out = nullptr;
    if (auto file = engine_.resources().locatePicture(path)) {
        auto [decoded, memory] = decodePng(*file);
        // Only pictures from decodePng have separate pixel memory; a surface converted below owns
        // its pixels.
        if ((out = decoded)) pixelMemory_.push_back(memory);
        if (!out)
            if (SDL_Surface* raw = IMG_Load(file->c_str())) {
                // Everything that reads pixels here treats them as 32-bit ARGB, so any other
                // layout is converted on loading.
                out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
            }
        if (!out && reported_.insert(key).second)
            logWarning("picture ", path, " cannot be decoded: ", IMG_GetError());
    }
    pictures_[key] = out;
    return out;
}

std::optional<Vec2> Media::pictureSize(std::string_view path) {
    SDL_Surface* s = picture(path);
    if (!s) return std::nullopt;
    return Vec2{float(s->w), float(s->h)};
}

std::optional<Color> Media::pixelAt(std::string_view path, int x, int y) {
    SDL_Surface* s = picture(path);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return std::nullopt;
    // Rows are stored from the top while y counts from the bottom: y = 0 in a picture 64 high
    // reads row 63.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(s->h - 1 - y) * size_t(s->pitch);
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return Color::rgba8(int((argb >> 16) & 0xff), int((argb >> 8) & 0xff), int(argb & 0xff), int(argb >> 24));
}

// Gives null, and caches it, when either picture is missing; Renderer::pictureOf then falls back
// to the picture without its mask.
SDL_Surface* Media::masked(std::string_view path, std::string_view mask) {
    std::string key = "mask:" + std::string(path) + "|" + std::string(mask);
    if (auto it = derived_.find(key); it != derived_.end()) return it->second;
    SDL_Surface* src = picture(path);
    SDL_Surface* m = picture(mask);
    SDL_Surface* out = nullptr;
    if (src && m) {
        // The conversion is wanted for its copy: the cached picture must stay as it is for those
        // who draw it unmasked.
        out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_LockSurface(out);
        SDL_LockSurface(m);
        for (int y = 0; y < out->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            // The mask may differ in size and is stretched by taking the nearest lower row and
            // column: with a mask 32 high on a picture 64 high, row 63 reads mask row 31.
            auto* mrow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m->pixels) +
                                                         (y * m->h / out->h) * m->pitch);
            for (int x = 0; x < out->w; ++x) {
                Uint32 mp = mrow[x * m->w / out->w];
                Uint32 ma = mp >> 24, a = row[x] >> 24;
                // Colour stays and the alphas multiply, with 255 standing for one: 128 under 128
                // gives (16384 + 127) / 255 = 64, and 255 under 255 stays 255.
                row[x] = (row[x] & 0x00FFFFFF) | (((a * ma + 127) / 255) << 24);
            }
        }
        SDL_UnlockSurface(m);
        SDL_UnlockSurface(out);
    }
    derived_[key] = out;
    return out;
}

SDL_Surface* Media::greyscale(std::string_view path) {
    std::string key = "grey:" + std::string(path);
    if (auto it = derived_.find(key); it != derived_.end()) return it->second;
    SDL_Surface* src = picture(path);
    SDL_Surface* out = nullptr;
    if (src) {
        out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_LockSurface(out);
        for (int y = 0; y < out->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < out->w; ++x) {
                Uint32 p = row[x];
                Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // The weights add up to 256, so the shift by 8 divides by their sum and white
                // stays 255. Pure red gives (255 * 77 + 128) >> 8 = 77.
                Uint32 l = (r * 77 + g * 150 + b * 29 + 128) >> 8;
                row[x] = (p & 0xFF000000) | (l << 16) | (l << 8) | l;
            }
        }
        SDL_UnlockSurface(out);
    }
    derived_[key] = out;
    return out;
}

// Setting all colour bits leaves only the alpha: 0x80402010 becomes 0x80FFFFFF. White lets a
// colour modulation give the shape any tint.
SDL_Surface* Media::silhouette(std::string_view path) {
    std::string key = "sil:" + std::string(path);
    if (auto it = derived_.find(key); it != derived_.end()) return it->second;
    SDL_Surface* out = nullptr;
    if (SDL_Surface* src = picture(path)) {
        out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_LockSurface(out);
        for (int y = 0; y < out->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            for (int x = 0; x < out->w; ++x)
                row[x] |= 0x00FFFFFF;
        }
        SDL_UnlockSurface(out);
    }
    derived_[key] = out;
    return out;
}

} // namespace platform::sdl
