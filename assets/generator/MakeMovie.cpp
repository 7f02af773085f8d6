// Draws the opening movie and writes it as poker.avi into the data folder.
//   yarlo_make_movie DATA_FOLDER
#include "assets/AviWriter.h"
#include "assets/OpeningMovie.h"
#include "platform/Paths.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t> bytes = assets::writeAvi(assets::makeOpeningMovie());
    const std::string path = std::string(argv[1]) + "/poker.avi";
    if (!platform::replaceFile(path, std::string(bytes.begin(), bytes.end()))) {
        std::perror(path.c_str());
        return 1;
    }
    std::printf("poker.avi: %zu bytes\n", bytes.size());
    return 0;
}
