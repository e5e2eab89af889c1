// png_same A B: exits 0 when the two pictures show the same pixels, else says what differs.
// The golden checks of whole runs of the game (check_golden.cmake) call it.
#include "png_pixels.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_same A.png B.png\n");
        return 2;
    }
    const std::string d = pixelsDiffer(argv[1], argv[2]);
    if (d.empty()) return 0;
    std::fprintf(stderr, "%s\n", d.c_str());
    return 1;
}
