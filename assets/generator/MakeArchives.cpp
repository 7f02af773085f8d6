// Draws the game's pictures, synthesizes its sounds and writes the resource archives into the data folder.
//   yarlo_make_archives DATA_FOLDER [--contact-sheet FILE.png] [--cache FOLDER]
// (the cache keeps the spoken ATM lines between runs)
#include "assets/Art.h"
#include "assets/AtmVoices.h"
#include "assets/ContactSheet.h"
#include "assets/FontArt.h"
#include "assets/PokerArchive.h"
#include "assets/PokerHelp.h"
#include "assets/ShellMusic.h"
#include "assets/SoundSynth.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder;
    std::string sheet;
    std::string cache;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            sheet = argv[++i];
        else if (std::strcmp(argv[i], "--cache") == 0 && i + 1 < argc)
            cache = argv[++i];
        else if (folder.empty() && argv[i][0] != '-')
            folder = argv[i];
        else {
            std::fprintf(stderr, "usage: %s DATA_FOLDER [--contact-sheet FILE.png] [--cache FOLDER]\n",
                         argv[0]);
            return 2;
        }
    }
    if (folder.empty() && sheet.empty()) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [--contact-sheet FILE.png] [--cache FOLDER]\n", argv[0]);
        return 2;
    }

    const std::vector<assets::ArtPicture> pictures = assets::drawPokerPictures();
    const assets::Palette256& palette = assets::masterPalette();
    if (!folder.empty()) {
        std::vector<assets::SoundResource> sounds = assets::synthesizePokerSounds();
        if (!cache.empty()) {
            std::error_code error;
            std::filesystem::create_directories(cache, error); // without it the lines are only slower
        }
        for (assets::SoundResource& voice : assets::speakAtmVoices(cache))
            sounds.push_back(std::move(voice));
        sounds.push_back({8178, "Credits music", assets::creditsMusicWave()});
        assets::ArchiveWriter archive = assets::buildPokerArchive(pictures, palette, sounds);
        // Without its fonts the game shows no text at all: no archive is better than that one.
        const std::vector<assets::FontResource> fonts = assets::drawPokerFonts(palette);
        if (fonts.empty())
            return 1;
        assets::addPokerFonts(archive, fonts, palette);
        if (!archive.write(folder + "/poker.prf"))
            return 1;
        std::printf("poker.prf: %zu resources\n", archive.count());
        std::string error;
        const platform::HelpFile help = assets::buildPokerHelp();
        if (!help.save(folder + "/poker.hlp", error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("poker.hlp: %zu topics\n", help.topics.size());
    }
    if (!sheet.empty()) {
        if (!assets::writeContactSheet(pictures, palette, sheet)) {
            std::fprintf(stderr, "cannot write %s\n", sheet.c_str());
            return 1;
        }
        std::printf("contact sheet: %s\n", sheet.c_str());
    }
    return 0;
}
