#pragma once

#include "assets/CharacterShapes.h"
#include "assets/CharacterVoices.h"

#include <string>
#include <vector>

namespace assets {

// The face cels every character has, in their order in the face picture. Each feeling has a still
// cel and, right after it, the same with the mouth open for speaking.
enum FaceCel : int {
    REST,
    BLINK,
    HALF_BLINK,
    GLANCE_TABLE,
    GLANCE_AWAY,
    PLEASED,
    PLEASED_TALK,
    LAUGH,
    LAUGH_TALK,
    SMUG,
    SMUG_TALK,
    ANNOYED,
    ANNOYED_TALK,
    SURPRISED,
    SURPRISED_TALK,
    WORRIED,
    WORRIED_TALK,
    BORED,
    BORED_TALK,
    BLUFF,
    BLUFF_TALK,
    CONFIDENT,
    CONFIDENT_TALK,
    SAD,
    SAD_TALK,
    TALK,
    TALK_WIDE,
    WINK,
    THINKING,
    GRIMACE,
    GRIMACE_TALK,
    FACE_CEL_COUNT
};

// The mouth-open cel that goes with a still cel while the character speaks.
int talkingCel(int still);

// One frame of a cel sequence: the cel and how many ticks (1/60 s) it shows.
struct Frame {
    int cel = 0;
    int ticks = 0;
};

// One cel of an idle pose: the body's posture and the face drawn with it.
struct PoseCel {
    Posture posture;
    Expression face;
};

// An idle body pose: its cels after cel 0 (cel 0 is always the figure at rest) and the sequence over
// them, which ends back on cel 0.
struct IdlePose {
    std::string name;
    std::vector<PoseCel> cels;
    std::vector<Frame> frames;
};

// What a reaction clip is about; each character has lines for each.
enum class Mood {
    FOLD,
    FOLD_LATE,
    FOLD_PAINED,
    CHECK,
    RAISE,
    RAISE_LATE,
    RAISE_STRONG,
    RAISE_BLUFF,
    LOW_RAISE,
    BET,
    BET_LATE,
    ALL_IN,
    CALL,
    CALL_LATE,
    LOW_CALL,
    OPEN,
    MATCH_POT,
    WIN,
    WIN_UNCALLED,
    WIN_STRONG,
    WIN_SMALL,
    WIN_BIG,
    WIN_HALF,
    WIN_SCOOP,
    TIE,
    LOSE,
    LOSE_SMALL,
    LOSE_BIG,
    LOSE_TO_STRONG,
    SUSPECT,
    BAD_BEAT,
    LOSE_NOTHING,
    DRAW_ONE,
    DRAW_MANY,
    STAND_PAT,
    HUMAN_DRAW_ONE,
    HUMAN_DRAW_MANY,
    HUMAN_PAT,
    DECLARE_HIGH,
    DECLARE_LOW,
    DECLARE_BOTH,
    OWN_PAIR,
    HUMAN_PAIR,
    EXTRA_CARD,
    TOURNEY_WIN,
    TOURNEY_LOST,
    LEADER,
    REDEAL,
    QUEEN,
    COUNT
};

struct Line {
    Mood mood;
    const char* text;
};

// How a character shows the broad feelings: the still face cel for each.
struct Temperament {
    int win = PLEASED, bigWin = LAUGH, lose = SAD, pain = GRIMACE, bet = CONFIDENT, fold = BORED,
        suspect = THINKING, worry = WORRIED;
};

struct CharacterSpec {
    int id = 0;
    std::string name;
    CharacterLook look;
    Expression rest;
    Posture restPosture;
    std::vector<IdlePose> poses;
    VoiceSpec voice;
    Temperament temper;
    std::vector<Line> lines;
};

// The ten opponents, records 1 to 10.
const std::vector<CharacterSpec>& characterCast();

// The expression of one face cel of a character.
Expression faceExpression(const CharacterSpec& character, int cel);

// Each character's lines (by id), in the order their voices are numbered.
std::vector<Line> characterLines(int id);

} // namespace assets
