// The character archive, chars/pokrchar.prf, little-endian like poker.prf.
//
// "POPL" c, the record of character c (1-10), 27 bytes then the name, every field u16:
//    0 basePicture  1000c       TEX 1000c left seats (0, 1, 6, 7), 1000c+1 right seats (2-5)
//    2 clipPicture  1000c+2     TEX the face view's cels, +1 on the right
//    4 clipBase     1000c+100   SYNC clipBase + n x clipStride is reaction clip n (0-10, 12-58, 60)
//    6 clipStride   1
//    8 leftClipX    10          the face view's offset from the figure's anchor on left seats
//   10 leftClipY    0
//   12 rightClipX   10          ... and on right seats (the same: the right pictures are mirrored)
//   14 rightClipY   0
//   16 idlePoseBase 1000c+10    pose k: TEX +2k left, +2k+1 right, SYNC +2k over its cels
//   18 idlePoseCount 3
//   20, 22          0           unused
//   24 idleClip     1000c+30    SYNC of the face idles
//   26 nameLength (u8), then the name without a terminator
// Every picture has one loop. The base and pose pictures are 80x84, the face cels 60x54 (FaceCel order);
// pose cel 0 is the figure at rest. SYNC sequences end on cel 0; idle SYNCs have no sound; a reaction's
// sound is a "WAVE" 1000c+200+i of this archive, the character's line i (16-bit mono, 22050 Hz).
#include "assets/CharacterArchive.h"

#include "assets/Art.h"
#include "assets/ByteWriter.h"
#include "assets/CharacterClips.h"
#include "assets/CharacterPainter.h"
#include "assets/CharacterVoices.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/ResourceEncoders.h"
#include "assets/SoundSynth.h"

#include <thread>

namespace assets {

namespace {

std::vector<uint8_t> texture(const std::vector<Image8>& cels, bool mirror) {
    std::vector<TextureCelImage> loop;
    for (const Image8& cel : cels)
        loop.push_back(TextureCelImage{mirror ? CharacterPainter::mirrored(cel) : cel, {}});
    return encodeTexture({loop}, masterPalette());
}

std::vector<uint8_t> wave(const std::vector<int16_t>& pcm) {
    std::vector<uint8_t> bytes;
    bytes.reserve(pcm.size() * 2);
    for (int16_t v : pcm) {
        bytes.push_back(uint8_t(v & 0xFF));
        bytes.push_back(uint8_t((uint16_t(v) >> 8) & 0xFF));
    }
    return encodeWave(bytes, SOUND_RATE, 16, 1);
}

} // namespace

CharacterArt drawCharacter(const CharacterSpec& character) {
    // Each drawing has its own matcher: its cache is not shared between threads.
    PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
    CharacterPainter painter(character.look, matcher);
    CharacterArt art;
    art.base = painter.body(character.restPosture);
    for (int cel = 0; cel < FACE_CEL_COUNT; ++cel)
        art.faces.push_back(painter.face(faceExpression(character, cel)));
    const Image8 atRest = CharacterPainter::compose(art.base, art.faces[REST]);
    for (const IdlePose& pose : character.poses) {
        std::vector<Image8> cels = {atRest};
        for (const PoseCel& cel : pose.cels)
            cels.push_back(CharacterPainter::compose(painter.body(cel.posture), painter.face(cel.face)));
        art.poses.push_back(std::move(cels));
    }
    return art;
}

std::vector<CharacterArt> drawCast() {
    const std::vector<CharacterSpec>& cast = characterCast();
    std::vector<CharacterArt> art(cast.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < cast.size(); ++i)
        threads.emplace_back([&art, &cast, i] { art[i] = drawCharacter(cast[i]); });
    for (std::thread& t : threads)
        t.join();
    return art;
}

std::vector<uint8_t> characterRecord(const CharacterSpec& character) {
    const int c = character.id;
    ByteWriter out;
    out.put16(chars::basePicture(c));
    out.put16(chars::facePicture(c));
    out.put16(chars::clipBase(c));
    out.put16(chars::CLIP_STRIDE);
    out.put16(figure::FACE_X);
    out.put16(figure::FACE_Y);
    out.put16(figure::WIDTH - figure::FACE_X - figure::FACE_WIDTH);
    out.put16(figure::FACE_Y);
    out.put16(chars::idlePoseBase(c));
    out.put16(int(character.poses.size()));
    out.put16(0);
    out.put16(0);
    out.put16(chars::idleClip(c));
    out.put8(int(character.name.size()));
    out.putText(character.name);
    return out.bytes;
}

std::vector<std::vector<std::vector<int16_t>>> speakAllLines(CharacterVoices& voices) {
    std::vector<std::vector<std::vector<int16_t>>> all;
    for (const CharacterSpec& character : characterCast()) {
        std::vector<std::vector<int16_t>> lines;
        for (const Line& line : character.lines)
            lines.push_back(voices.speak(character.voice, line.text));
        all.push_back(std::move(lines));
    }
    return all;
}

ArchiveWriter buildCharacterArchive(const std::vector<CharacterArt>& art,
                                    const std::vector<std::vector<std::vector<int16_t>>>& voices) {
    const std::vector<CharacterSpec>& cast = characterCast();
    ArchiveWriter archive;
    for (size_t i = 0; i < cast.size() && i < art.size() && i < voices.size(); ++i) {
        const CharacterSpec& character = cast[i];
        const CharacterArt& pictures = art[i];
        const int c = character.id;
        archive.add("POPL", c, characterRecord(character));
        for (int side = 0; side < 2; ++side) {
            archive.add("TEX ", chars::basePicture(c) + side, texture({pictures.base}, side == 1));
            archive.add("TEX ", chars::facePicture(c) + side, texture(pictures.faces, side == 1));
        }
        for (size_t k = 0; k < pictures.poses.size(); ++k) {
            const int number = chars::idlePoseBase(c) + 2 * int(k);
            archive.add("TEX ", number, texture(pictures.poses[k], false));
            archive.add("TEX ", number + 1, texture(pictures.poses[k], true));
            archive.add("SYNC", number, encodeSync({poseSequence(character.poses[k])}));
        }
        archive.add("SYNC", chars::idleClip(c), encodeSync(faceIdleSequences(character)));

        // The reaction clips: every line of the clip's mood is one alternative; a clip that seldom
        // plays, or has a single line, also has a wordless one.
        const std::vector<std::vector<int16_t>>& spoken = voices[i];
        for (int clip : reactionClipNumbers()) {
            const ClipMood use = clipMood(clip);
            std::vector<int> lines;
            for (size_t n = 0; n < character.lines.size(); ++n)
                if (character.lines[n].mood == use.mood && n < spoken.size() && !spoken[n].empty())
                    lines.push_back(int(n));
            if (use.line >= 0 && !lines.empty())
                lines = {lines[size_t(use.line) % lines.size()]};
            std::vector<SyncSequence> alternatives;
            for (int n : lines)
                alternatives.push_back(
                    spokenSequence(character, use.mood, uint16_t(chars::voice(c, n)), spoken[size_t(n)]));
            if (alternatives.size() < 2 || clipIsSeldom(clip))
                alternatives.push_back(silentSequence(character, use.mood));
            archive.add("SYNC", chars::clipBase(c) + clip * chars::CLIP_STRIDE, encodeSync(alternatives));
        }
        for (size_t n = 0; n < spoken.size(); ++n)
            if (!spoken[n].empty())
                archive.add("WAVE", chars::voice(c, int(n)), wave(spoken[n]));
    }
    return archive;
}

} // namespace assets
