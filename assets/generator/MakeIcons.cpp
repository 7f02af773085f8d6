// Draws the program's icon at every size, in the hicolor theme's layout.
//   yarlo_make_icons FOLDER   (writes FOLDER/<n>x<n>/apps/yarlo-poker.png)
#include "assets/IconArt.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!assets::writeIcons(argv[1], "yarlo-poker")) {
        std::fprintf(stderr, "cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
