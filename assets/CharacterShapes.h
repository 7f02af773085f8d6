#pragma once

#include <cstdint>

namespace assets {

// The shapes and parameters the opponents are drawn from. Every picture of one character comes from
// one CharacterLook, so its poses, expressions and facings always agree.
namespace figure {

// The whole figure: the seat's anchor is its top-left corner; the name plate starts below it, and on
// left seats the card fan starts right of it.
constexpr int WIDTH = 80;
constexpr int HEIGHT = 84;
// The face view's window inside the figure (the same on both facings, the figure being mirrored).
constexpr int FACE_X = 10;
constexpr int FACE_Y = 0;
constexpr int FACE_WIDTH = 60;
constexpr int FACE_HEIGHT = 54;

} // namespace figure

// Three palette indices of one material: shadow, base, light.
struct Tone {
    uint8_t dark = 0, base = 0, light = 0;
};

enum class HairStyle { Bob, Receding, Bun, Cropped, Tousled, Waves, Curls, Tufts };
enum class Hat { None, KnitCap, WideBrim, BackwardCap, Headband };
enum class Garment {
    Blouse,
    TweedJacket,
    Cardigan,
    PlaidShirt,
    StripedVest,
    Jersey,
    Smock,
    Shawl,
    Safari,
    Overalls
};

// What a hand can hold, or what lies on the table in front of the figure.
enum class Prop {
    None,
    Teacup,
    Glasses, // reading glasses held by their chain
    Pipe,
    PocketWatch,
    Knitting, // needles with a strip of knitting
    Biscuit,
    BiscuitTin,
    YarnBall,
    Thermos,
    Mug, // the thermos cup
    Coin,
    Basketball,
    Pencil,
    Napkin,
    TarotDeck,
    TarotCard,
    Hat, // the wide-brimmed hat, taken off to fan with
    Can,
    Rag,
    Wrench,
};

struct CharacterLook {
    // Head: size, jaw from round (0) to square (1), chin length, height above the usual line.
    double headWidth = 30, headHeight = 34, jaw = 0.4, chin = 0, headLift = 0;
    int skin = 0; // 0 pale, 1 medium, 2 tan, 3 dark (the palette's four skin families)
    Tone hair;
    HairStyle hairStyle = HairStyle::Cropped;
    Hat hat = Hat::None;
    Tone hatTone;
    uint8_t iris = 0;
    uint8_t lips = 0; // 0: lips in the skin's shadow
    double noseSize = 1, browWeight = 1.4;
    bool moustache = false, stubble = false, freckles = false, roundGlasses = false, hoops = false,
         pearlEarring = false, pencilBehindEar = false, smudge = false, rosyCheeks = false;

    // Body: shoulders' width and height, width at the waist, how far the figure leans toward the table.
    double shoulderWidth = 58, waistWidth = 54, shoulderY = 47, lean = 0;
    Garment garment = Garment::Blouse;
    Tone cloth, trim, shirt;
    double armWidth = 8;
    // How strongly the face shows feeling: smiles and brows are scaled by it.
    double expressiveness = 1;
};

// One expression of the face: brows, lids, gaze, mouth and the head's tilt.
struct Expression {
    double browLift = 0;    // -1 lowered .. 1 raised
    double browTilt = 0;    // + inner ends up (worry), - inner ends down (anger)
    double browArch = 0;    // the far brow alone raised (doubt, smugness)
    double lids = 1;        // 0 shut .. 1 open, above 1 wide
    double lowerLids = 0;   // 0 .. 1 raised under the eyes (smiling, squinting)
    bool happyEyes = false; // shut in upward arcs (laughing)
    bool winkNear = false;
    double gazeX = 0.3, gazeY = 0; // -1 .. 1; positive toward the table
    double smile = 0;              // -1 frown .. 1 smile
    double mouthOpen = 0;          // 0 .. 1
    double mouthWidth = 1;
    double smirk = 0;        // lifts the far corner of the mouth
    bool roundMouth = false; // an "o"
    bool teeth = false;      // teeth showing (a grin or a grimace)
    bool clenched = false;   // teeth together, lips drawn back
    double tilt = 0;         // head rotation in radians, positive toward the table
    double headX = 0, headY = 0;
    bool blush = false, sweat = false;
    // What an idle pose puts on or takes off the head.
    bool readingGlasses = false, hatOff = false, pipeInMouth = false;
};

// Where the hands are and what they hold; coordinates inside the figure.
struct ArmPose {
    double handX = 0, handY = 0;
    double elbowX = 0, elbowY = 0;
    Prop holds = Prop::None;
    double propAngle = 0; // radians; how the held prop is turned
    double propPhase = 0; // 0..1: a prop's own animation (a coin's spin, the yarn's knitting)
    double propLift = 0;  // how far above the hand the prop is (a coin in the air, a ball on a finger)
};

struct Posture {
    ArmPose left, right;         // in the left-seat picture: the arm away from and the arm toward the table
    Prop tableProp = Prop::None; // what stands on the table
    double tablePropX = 60;
    bool glassesOnChain = false; // Rosalind's reading glasses hang on her chest while not worn
};

} // namespace assets
