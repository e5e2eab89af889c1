#pragma once
// Two pictures compared by what they show, not by their bytes: a screenshot may be
// compressed differently from its golden and still be the same frame. Every pixel must
// be equal, in colour and alpha.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

// "" when both files decode to the same pixels; else what differs.
inline std::string pixelsDiffer(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto load = [](const std::filesystem::path& p) -> SDL_Surface* {
        SDL_Surface* raw = IMG_Load(p.c_str());
        if (!raw) return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return argb;
    };
    SDL_Surface* s[2] = {load(a), load(b)};
    std::string out;
    if (!s[0] || !s[1]) {
        out = std::string(s[0] ? b.string() : a.string()) + " cannot be decoded";
    } else if (s[0]->w != s[1]->w || s[0]->h != s[1]->h) {
        out = "the sizes differ: " + std::to_string(s[0]->w) + "x" + std::to_string(s[0]->h) + " and " +
              std::to_string(s[1]->w) + "x" + std::to_string(s[1]->h);
    } else {
        long differing = 0;
        int fx = -1, fy = -1;
        for (int y = 0; y < s[0]->h; ++y) {
            const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s[0]->pixels) + y * s[0]->pitch);
            const auto* q = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s[1]->pixels) + y * s[1]->pitch);
            for (int x = 0; x < s[0]->w; ++x)
                if (p[x] != q[x] && differing++ == 0) fx = x, fy = y;
        }
        if (differing > 0)
            out = std::to_string(differing) + " pixels differ, the first at " + std::to_string(fx) + "," +
                  std::to_string(fy);
    }
    for (SDL_Surface* k : s)
        if (k) SDL_FreeSurface(k);
    return out;
}
