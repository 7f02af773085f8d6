// The choreography of the characters' clips: which face each event shows, lip movement timed from the
// voice itself, and idles. Every sequence ends on cel 0, the resting face (or the rest pose).
#include "assets/CharacterClips.h"

#include "assets/ByteWriter.h"
#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr int TICKS_PER_SECOND = 60;
// The mouth is judged every few ticks: quicker flapping would only flicker at 60 frames a second.
constexpr int LIP_TICKS = 4;
// After the words: the feeling held, a blink, then rest.
constexpr int HOLD_TICKS = 30;
constexpr int BLINK_TICKS = 4;
constexpr int REST_TICKS = 8;
// Reactions last at least this long, so a one-word line still reads.
constexpr int SHORTEST_CLIP = 66;

// Adds time on a cel, lengthening the last frame when it already shows that cel, so callers can
// add in small steps without leaving runs of equal frames. Zero and negative lengths add nothing.
void append(std::vector<Frame>& frames, int cel, int ticks) {
    if (ticks <= 0)
        return;
    if (!frames.empty() && frames.back().cel == cel)
        frames.back().ticks += ticks;
    else
        frames.push_back(Frame{cel, ticks});
}

// Moods that begin with a moment of surprise before the feeling settles.
bool startsSurprised(Mood mood) {
    // Both sequence builders ask this, so a spoken and a silent clip of the same mood open alike.
    return mood == Mood::WIN_BIG || mood == Mood::BAD_BEAT || mood == Mood::HUMAN_PAIR;
}

// Closes a reaction: ticksSoFar must be the ticks already in frames, since the hold is what pads a
// short clip. After 10 ticks the hold is 66 - 10 - 4 - 8 = 44, giving 66 in all; from 24 ticks on
// it stays at 30 and the clip simply runs longer.
void finish(std::vector<Frame>& frames, int still, int ticksSoFar) {
    append(frames, still, std::max(HOLD_TICKS, SHORTEST_CLIP - ticksSoFar - BLINK_TICKS - REST_TICKS));
    append(frames, BLINK, BLINK_TICKS);
    append(frames, REST, REST_TICKS);
}

} // namespace

int SyncSequence::ticks() const {
    int total = 0;
    for (const Frame& f : frames)
        total += f.ticks;
    return total;
}

// Layout: the number of alternatives, then for each its sound, end cel, frame count and that many
// pairs of cel and ticks. Alternatives vary in length, so a reader must walk them in order by
// their frame counts.
std::vector<uint8_t> encodeSync(const std::vector<SyncSequence>& alternatives) {
    ByteWriter out;
    out.put16(int(alternatives.size()));
    for (const SyncSequence& s : alternatives) {
        out.put16(s.sound);
        out.put16(s.endCel);
        out.put16(int(s.frames.size()));
        for (const Frame& f : s.frames) {
            out.put16(f.cel);
            out.put16(f.ticks);
        }
    }
    return out.bytes;
}

// Built once, on the first call; later calls return the same list. It holds 0 to 60 without 11 and
// 59, the two numbers in that range that clipMood has no case for.
const std::vector<int>& reactionClipNumbers() {
    static const std::vector<int> clips = [] {
        std::vector<int> all;
        for (int n = 0; n <= 60; ++n)
            if (n != 11 && n != 59)
                all.push_back(n);
        return all;
    }();
    return clips;
}

// Several clips may share a mood, as 10, 44 and 46 do with CALL. The second value is 0 or 1 for
// clips that split one event between them, and -1 for the rest.
ClipMood clipMood(int clip) {
    using M = Mood;
    switch (clip) {
    case 0:
        return {M::FOLD, -1};
    case 1:
    case 52:
        return {M::FOLD_LATE, -1};
    case 2:
        return {M::FOLD_PAINED, -1};
    case 3:
        return {M::CHECK, -1};
    case 4:
        return {M::RAISE, -1};
    case 5:
        return {M::RAISE_LATE, -1};
    case 6:
        return {M::BET, 0}; // the two bet clips, one drawn at random, each with its own line
    case 7:
        return {M::BET, 1};
    case 8:
        return {M::ALL_IN, -1};
    case 9:
        return {M::BET_LATE, -1};
    case 10:
    case 44:
    case 46:
        return {M::CALL, -1};
    case 12:
        return {M::WIN, -1};
    case 13:
        return {M::WIN_UNCALLED, -1};
    case 14:
        return {M::WIN_STRONG, -1};
    case 15:
        return {M::WIN_SMALL, -1};
    case 16:
        return {M::WIN_BIG, -1};
    case 17:
    case 22:
        return {M::LOSE, -1};
    case 18:
        return {M::SUSPECT, -1};
    case 19:
        return {M::LOSE_TO_STRONG, -1};
    case 20:
        return {M::LOSE_SMALL, -1};
    case 21:
    case 36:
        return {M::LOSE_BIG, -1};
    case 23:
        return {M::TIE, -1};
    case 24:
        return {M::BAD_BEAT, -1};
    case 25:
        return {M::LOSE_NOTHING, -1};
    case 26:
        return {M::DRAW_ONE, -1};
    case 27:
        return {M::DRAW_MANY, -1};
    case 28:
        return {M::STAND_PAT, -1};
    case 29:
        return {M::HUMAN_DRAW_ONE, -1};
    case 30:
        return {M::HUMAN_DRAW_MANY, -1};
    case 31:
        return {M::HUMAN_PAT, -1};
    case 32:
        return {M::LOW_CALL, -1};
    case 33:
    case 54:
        return {M::WIN_HALF, -1};
    case 34:
        return {M::LOW_RAISE, -1};
    case 35:
    case 55:
        return {M::WIN_SCOOP, -1};
    case 37:
        return {M::DECLARE_HIGH, -1};
    case 38:
        return {M::DECLARE_LOW, -1};
    case 39:
        return {M::DECLARE_BOTH, -1};
    case 40:
        return {M::OWN_PAIR, -1};
    case 41:
        return {M::HUMAN_PAIR, -1};
    case 42:
        return {M::RAISE_STRONG, -1};
    case 43:
        return {M::RAISE_BLUFF, -1};
    case 45:
        return {M::CALL_LATE, -1};
    case 47:
        return {M::TOURNEY_WIN, 0}; // 47 and 50 split one event two to one
    case 50:
        return {M::TOURNEY_WIN, 1};
    case 48:
        return {M::TOURNEY_LOST, 0}; // 48 and 49 split one event in half
    case 49:
        return {M::TOURNEY_LOST, 1};
    case 51:
        return {M::MATCH_POT, -1};
    case 53:
        return {M::EXTRA_CARD, -1};
    case 56:
        return {M::QUEEN, -1};
    case 57:
        return {M::OPEN, -1};
    case 58:
        return {M::REDEAL, -1};
    case 60:
        return {M::LEADER, -1};
    // Unlisted numbers pass as a plain check instead of failing, so a clip added to
    // reactionClipNumbers but not here would quietly show the CHECK face.
    default:
        return {M::CHECK, -1};
    }
}

// Goes by clip, not by mood: 10 is listed, while 44 and 46, which are CALL as well, are not.
bool clipIsSeldom(int clip) {
    return clip == 0 || clip == 3 || clip == 10;
}

// Gives the still cel only; spokenSequence derives the open mouth from it. Moods answered from the
// temperament differ by character, while those with a fixed cel look the same on everyone. A
// result of REST also makes silentSequence add its glance at the table.
int moodCel(const CharacterSpec& character, Mood mood) {
    const Temperament& t = character.temper;
    using M = Mood;
    switch (mood) {
    case M::FOLD:
    case M::FOLD_LATE:
        return t.fold;
    case M::FOLD_PAINED:
    case M::LOSE_BIG:
    case M::BAD_BEAT:
        return t.pain;
    case M::CHECK:
    case M::CALL:
    case M::LOW_CALL:
    case M::MATCH_POT:
        return REST;
    case M::RAISE:
    case M::RAISE_LATE:
    case M::RAISE_STRONG:
    case M::LOW_RAISE:
    case M::BET:
    case M::BET_LATE:
    case M::OPEN:
    case M::DECLARE_HIGH:
    case M::DECLARE_LOW:
    case M::DECLARE_BOTH:
        return t.bet;
    case M::RAISE_BLUFF:
        return BLUFF;
    case M::ALL_IN:
        return CONFIDENT;
    case M::CALL_LATE:
    case M::SUSPECT:
    case M::HUMAN_DRAW_ONE:
        return t.suspect;
    case M::WIN:
    case M::WIN_SMALL:
    case M::WIN_HALF:
    case M::TIE:
    case M::LEADER:
        return t.win;
    case M::WIN_UNCALLED:
        return WINK;
    case M::WIN_STRONG:
    case M::WIN_BIG:
    case M::WIN_SCOOP:
    case M::TOURNEY_WIN:
        return t.bigWin;
    case M::LOSE:
    case M::LOSE_TO_STRONG:
    case M::TOURNEY_LOST:
        return t.lose;
    case M::LOSE_SMALL:
    case M::LOSE_NOTHING:
    case M::REDEAL:
        return BORED;
    case M::DRAW_ONE:
        return THINKING;
    case M::DRAW_MANY:
    case M::HUMAN_PAT:
    case M::HUMAN_PAIR:
        return t.worry;
    case M::STAND_PAT:
        return SMUG;
    case M::HUMAN_DRAW_MANY:
    case M::OWN_PAIR:
    case M::EXTRA_CARD:
        return PLEASED;
    case M::QUEEN:
        return SURPRISED;
    // Listed in place of a default, so a compiler that checks switches over enums can point out a
    // newly added mood.
    case M::COUNT:
        break;
    }
    return REST;
}

// Rounds up, so the last samples still get a tick: SOUND_RATE samples make 60 ticks, one sample
// more makes 61, and an empty voice 0.
int voiceTicks(const std::vector<int16_t>& voice) {
    return int((voice.size() * TICKS_PER_SECOND + SOUND_RATE - 1) / SOUND_RATE);
}

// Works in two passes, because whether the mouth opens in a window depends on the loudest window
// of the whole voice.
SyncSequence spokenSequence(const CharacterSpec& character, Mood mood, uint16_t sound,
                            const std::vector<int16_t>& voice) {
    SyncSequence s;
    s.sound = sound;
    const int still = moodCel(character, mood);
    const int ticks = voiceTicks(voice);
    // Rounded up too: 10 ticks make 3 windows, the last one short.
    const int windows = (ticks + LIP_TICKS - 1) / LIP_TICKS;
    // Loudness per window of the voice.
    std::vector<double> loudness(size_t(windows), 0.0);
    // Starts just above zero, so in a wholly silent voice no window passes the threshold and the
    // mouth stays shut.
    double loudest = 1e-9;
    for (int w = 0; w < windows; ++w) {
        // Each bound is worked out afresh from the window number, so rounding never adds up and
        // every window starts where the one before ended.
        const size_t from = size_t(w) * LIP_TICKS * SOUND_RATE / TICKS_PER_SECOND;
        const size_t to = std::min(voice.size(), size_t(w + 1) * LIP_TICKS * SOUND_RATE / TICKS_PER_SECOND);
        double sum = 0;
        for (size_t i = from; i < to; ++i)
            sum += double(voice[i]) * voice[i];
        // Root mean square, so a longer or shorter window does not count as louder or quieter by
        // its length alone.
        loudness[size_t(w)] = std::sqrt(sum / double(std::max<size_t>(1, to - from)));
        loudest = std::max(loudest, loudness[size_t(w)]);
    }
    int spoken = 0;
    for (int w = 0; w < windows; ++w) {
        // Tested at the start of a window, so surprise covers the windows starting at 0, 4, 8 and
        // 12: 16 ticks, if the voice lasts that long.
        const bool surprised = startsSurprised(mood) && spoken < 14;
        const int face = surprised ? SURPRISED : still;
        // Measured against this voice's own peak, so a quiet speaker moves the lips as much as a
        // loud one: with a peak of 10000 the mouth opens above 3000.
        const bool open = loudness[size_t(w)] > 0.3 * loudest;
        const int cel = open ? talkingCel(face) : face;
        // Cuts the last window so the lip frames add up to exactly the voice's ticks: 10 becomes
        // 4, 4 and 2.
        const int length = std::min(LIP_TICKS, ticks - spoken);
        append(s.frames, cel, length);
        spoken += length;
    }
    finish(s.frames, still, spoken);
    return s;
}

// The version without a voice, on fixed timings. A check runs 24 ticks of glance, 20 + 30 of rest
// merged into one frame, then 4 of blink and 8 of rest: 86 in all.
SyncSequence silentSequence(const CharacterSpec& character, Mood mood) {
    SyncSequence s;
    const int still = moodCel(character, mood);
    int ticks = 0;
    if (startsSurprised(mood)) {
        append(s.frames, SURPRISED, 14);
        ticks = 14;
    } else if (still == REST) {
        // A plain call or check: a glance at the pot says it.
        append(s.frames, GLANCE_TABLE, 24);
        ticks = 24;
    }
    // With no opening before it, this feeling merges with the hold from finish: 20 + 34 ticks,
    // then blink and rest, exactly the shortest clip.
    append(s.frames, still, 20);
    finish(s.frames, still, ticks + 20);
    return s;
}

// These are written out directly, not closed by finish, so the minimum length for reactions does
// not apply; they run from 18 to 65 ticks. Each must therefore bring its own closing REST frame.
std::vector<SyncSequence> faceIdleSequences(const CharacterSpec& character) {
    std::vector<SyncSequence> all(5);
    all[0].frames = {{REST, 20}, {BLINK, 5}, {REST, 1}};
    all[1].frames = {{BLINK, 4}, {REST, 9}, {BLINK, 4}, {REST, 1}};
    all[2].frames = {{GLANCE_TABLE, 60}, {BLINK, 4}, {REST, 1}};
    all[3].frames = {{GLANCE_AWAY, 45}, {HALF_BLINK, 3}, {REST, 1}};
    // A flicker of the character's own manner at the table.
    all[4].frames = {{character.temper.bet, 50}, {HALF_BLINK, 3}, {REST, 1}};
    return all;
}

// Cel numbers here count within the pose, not among the face cels: 0 is the figure at rest and 1
// is the first entry of pose.cels.
SyncSequence poseSequence(const IdlePose& pose) {
    SyncSequence s;
    s.frames = pose.frames;
    return s;
}

} // namespace assets
