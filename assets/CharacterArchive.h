#pragma once

#include "assets/ArchiveWriter.h"
#include "assets/CharacterCast.h"
#include "assets/Image8.h"

#include <cstdint>
#include <vector>

namespace assets {

class CharacterVoices;

// Resource numbers of character c (1-10) in chars/pokrchar.prf; all below 32768.
namespace chars {
constexpr int basePicture(int c) {
    return 1000 * c; // TEX: left seats; + 1 right seats
}
constexpr int facePicture(int c) {
    return 1000 * c + 2; // TEX: the face view's cels, left; + 1 right
}
constexpr int idlePoseBase(int c) {
    return 1000 * c + 10; // pose k: TEX + 2k (left), + 2k + 1 (right); SYNC + 2k
}
constexpr int idleClip(int c) {
    return 1000 * c + 30; // SYNC: the face idles
}
constexpr int clipBase(int c) {
    return 1000 * c + 100; // SYNC + n: reaction clip n (stride 1)
}
constexpr int voice(int c, int line) {
    return 1000 * c + 200 + line; // WAVE: the character's line (their order in its list)
}
constexpr int CLIP_STRIDE = 1;
constexpr int POPL_HEADER = 27; // the record's fixed part; the name follows
} // namespace chars

// A character's pictures for the left seats; the right seats' are their mirror images.
struct CharacterArt {
    Image8 base;                            // the body, transparent where the face view shows
    std::vector<Image8> faces;              // the face cels, in FaceCel order
    std::vector<std::vector<Image8>> poses; // each idle pose's cels: cel 0 the figure at rest
};

// Draws every picture of one character (deterministic).
CharacterArt drawCharacter(const CharacterSpec& character);

// The "POPL" record of a character.
std::vector<uint8_t> characterRecord(const CharacterSpec& character);

// Every line of every character spoken (in cast order, then line order).
std::vector<std::vector<std::vector<int16_t>>> speakAllLines(CharacterVoices& voices);

// The whole character archive: for each character its record, pictures, sequences and voices.
ArchiveWriter buildCharacterArchive(const std::vector<CharacterArt>& art,
                                    const std::vector<std::vector<std::vector<int16_t>>>& voices);

// All ten characters drawn, side by side on as many threads as there are characters.
std::vector<CharacterArt> drawCast();

} // namespace assets
