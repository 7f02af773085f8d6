// The ten opponents: how each looks, rests, fidgets and sounds. Colours are palette indices from the
// master palette's skin, hair, clothes and material ramps.
#include "assets/CharacterCast.h"

#include "assets/MasterPalette.h"

namespace assets {

namespace {

// Picks three steps of one palette ramp as a Tone, in the order dark, base, light. The steps need
// not be evenly spaced, and one may repeat: Dunk's hair passes 0, 0, 1, so its dark and base tones
// are the same index.
Tone ramp(pal::Ramp r, int dark, int base, int light) {
    return Tone{r.at(dark), r.at(base), r.at(light)};
}

// Both forearms on the table edge, a prop on the table between the hands.
Posture resting(const CharacterLook& l, Prop table, double propX) {
    // The figure's centre is x 40, half of the 80-pixel picture, moved by the look's lean. Both
    // lean and shoulderWidth are read here, so a character's look must be filled in before
    // resting() is called.
    const double cx = 40 + l.lean, sw = l.shoulderWidth / 2;
    Posture p;
    // Hands lie 11 either side of the centre and elbows sit one pixel inside the shoulders. With
    // no lean and a shoulder width of 50, sw is 25, so the left arm runs from hand 29 to elbow 16
    // and the right from 51 to 64. Sully's width of 72 puts his elbows at 5 and 75, still inside
    // the picture.
    p.left = ArmPose{cx - 11, 79.5, cx - sw + 1, 73};
    p.right = ArmPose{cx + 11, 79.5, cx + sw - 1, 73};
    p.tableProp = table;
    p.tablePropX = propX;
    return p;
}

// The two points are the hand, then the elbow, in picture pixels with y growing downwards: a
// resting hand is at 79.5, a hand at the chin near 46, and Dunk's stretch reaches 6. The defaults
// give an empty hand. As the last arguments are positional, a pose that needs only a phase must
// still pass an angle of 0 before it.
ArmPose arm(double hx, double hy, double ex, double ey, Prop holds = Prop::None, double angle = 0,
            double phase = 0, double lift = 0) {
    return ArmPose{hx, hy, ex, ey, holds, angle, phase, lift};
}

// Pairs a body with a face for one picture of an idle pose. Both are copies, so a posture or
// expression can be reused or altered for the next cel without changing this one.
PoseCel cel(Posture posture, Expression face) {
    return PoseCel{posture, face};
}

// The right arm (toward the table) moved, the rest as at rest.
Posture withRight(const Posture& rest, ArmPose right, bool keepTableProp = true) {
    // Works on a copy, so the resting posture stays intact for the following poses. Pass
    // keepTableProp as false when the hand holds the very thing that lies on the table, or it
    // would show twice: Rosalind's sip removes the table's teacup, while holding her glasses
    // leaves it there.
    Posture p = rest;
    p.right = right;
    if (!keepTableProp)
        p.tableProp = Prop::None;
    // The left arm, the glasses on their chain and the table prop's position come through from the
    // rest posture unchanged.
    return p;
}

// Moves both arms, leaving the table prop to withRight(). To move the left arm alone, pass the
// rest posture's own right arm, as Moira's bangles and Lugnut's cap scratch do.
Posture withArms(const Posture& rest, ArmPose left, ArmPose right, bool keepTableProp = true) {
    Posture p = withRight(rest, right, keepTableProp);
    p.left = left;
    return p;
}

// The ten builders share one order, and it matters: the look first, because resting() measures
// from it; then the resting face and posture, because the poses copy them; then the poses, the
// voice and the temper. A change to c.rest made after a pose has copied it would not reach that
// pose.
CharacterSpec rosalind() {
    CharacterSpec c;
    // Every resource number of the character follows from this id: 1 gives pictures from 1000,
    // reaction clips from 1100 and voice lines from 1200. It must be unique in the cast and lie in
    // 1-10.
    c.id = 1;
    // The archive record stores the name's length in a single byte, so a name has to stay below
    // 256 bytes.
    c.name = "Rosalind";
    CharacterLook& l = c.look;
    l.headWidth = 29, l.headHeight = 34, l.jaw = 0.3, l.chin = 1;
    l.skin = 0;
    l.hair = ramp(pal::GREY, 13, 19, 22);
    l.hairStyle = HairStyle::Bob;
    l.iris = pal::FELT_GREEN.at(12);
    l.lips = pal::FELT_RED.at(8);
    l.noseSize = 1.0, l.browWeight = 1.3;
    l.pearlEarring = true;
    l.shoulderWidth = 50, l.waistWidth = 46;
    l.garment = Garment::Blouse;
    l.cloth = ramp(pal::FELT_GREEN, 8, 12, 16);
    l.armWidth = 7;
    l.expressiveness = 0.75;
    c.rest.lids = 0.85, c.rest.smile = 0.1, c.rest.browArch = 0.25;
    c.restPosture = resting(l, Prop::Teacup, 40);
    // Set before the reference below is used, so each pose inherits the chain unless it clears the
    // flag itself.
    c.restPosture.glassesOnChain = true;
    // A reference and not a copy: the poses build on whatever the resting posture holds at this
    // point, so finish it first.
    const Posture& r = c.restPosture;
    // The arm positions in the poses count from this fixed centre, which matches the one in
    // resting() as long as the look has no lean. A character given a lean would need the same
    // shift here.
    const double cx = 40;

    // Each pose face starts as a copy of the resting face, so only the differences are written.
    // Here the eyes shut and the smile grows from 0.1 to 0.2, while the raised brow arch of 0.25
    // carries over.
    Expression sip = c.rest;
    sip.lids = 0, sip.smile = 0.2;
    Expression lifting = c.rest;
    lifting.gazeX = 0.2, lifting.gazeY = 0.5;
    // The cel numbers in the timeline are one higher than the positions in the list above it,
    // because drawCharacter() puts the figure at rest in front as cel 0. So 1 is the cup being
    // lifted, 2 is the sip, and the list runs 0, 1, 2, 1, 0. It has to end on 0 so that the figure
    // is back at rest when the pose is over.
    c.poses.push_back({"sips her tea",
                       {cel(withRight(r, arm(cx + 14, 64, cx + 28, 74, Prop::Teacup), false), lifting),
                        cel(withRight(r, arm(cx + 5, 47, cx + 27, 64, Prop::Teacup), false), sip)},
                       {{0, 10}, {1, 14}, {2, 80}, {1, 14}, {0, 1}}});

    // The glasses can show in three places: on the chain, in the hand or on the nose. Each cel
    // must turn on just one of them, which is why both postures below clear glassesOnChain and the
    // glasses on the face belong to the expression.
    Expression reading = c.rest;
    reading.readingGlasses = true, reading.gazeY = 0.9, reading.gazeX = 0.5, reading.browArch = 0.6;
    reading.lids = 0.8;
    Posture holding = withRight(r, arm(cx + 2, 59, cx + 26, 70, Prop::Glasses));
    holding.glassesOnChain = false;
    // Starts again from the resting posture, not from the holding one, so both hands are back on
    // the table once the glasses are on.
    Posture wearing = r;
    wearing.glassesOnChain = false;
    Expression peering = reading;
    peering.gazeX = -0.4, peering.gazeY = 0.2, peering.browArch = 1.0;
    // The order of the push_back calls fixes each pose's numbers: pose k takes 1000 x id + 10 + 2k
    // and the number after it. The face idles sit at + 30, so there is room for ten poses, the
    // last using + 28 and + 29.
    c.poses.push_back({"puts on her reading glasses",
                       {cel(holding, c.rest), cel(wearing, reading), cel(wearing, peering)},
                       {{0, 6}, {1, 12}, {2, 110}, {3, 60}, {2, 30}, {1, 12}, {0, 1}}});

    Expression bored = c.rest;
    bored.lids = 0.55, bored.gazeX = -0.6, bored.smile = -0.05, bored.tilt = 0.05;
    // Copied after all of bored has been set, so the two cels differ in the lids alone and cel 2
    // reads as a slow blink over the same posture.
    Expression bored2 = bored;
    bored2.lids = 0;
    Posture chin = withRight(r, arm(cx + 5, 46, cx + 25, 72));
    c.poses.push_back({"rests her chin on her hand",
                       {cel(chin, bored), cel(chin, bored2)},
                       {{0, 8}, {1, 90}, {2, 5}, {1, 80}, {2, 5}, {1, 30}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Slt, 150, 12, 1.05, VoiceSpec::Colour::Plain, 0.7};
    // All the entries are still faces of the FaceCel list, not their talking partners. Of the
    // faces used in the ten temperaments, THINKING is the one that has no talking cel of its own;
    // talkingCel() gives it the plain TALK.
    c.temper = Temperament{SMUG, PLEASED, ANNOYED, SAD, CONFIDENT, BORED, THINKING, WORRIED};
    return c;
}

CharacterSpec thaddeus() {
    CharacterSpec c;
    c.id = 2;
    c.name = "Thaddeus";
    CharacterLook& l = c.look;
    l.headWidth = 28, l.headHeight = 36, l.jaw = 0.2, l.chin = 2;
    l.skin = 0;
    l.hair = ramp(pal::GREY, 15, 21, 23);
    l.hairStyle = HairStyle::Receding;
    l.iris = pal::CLOTHES.at(3);
    l.noseSize = 1.35, l.browWeight = 2.3;
    l.moustache = true;
    l.shoulderWidth = 54, l.waistWidth = 52;
    l.garment = Garment::TweedJacket;
    l.cloth = ramp(pal::WOOD, 5, 8, 11);
    // Built directly from a Tone because its steps come from two different ramps, which ramp()
    // cannot express.
    l.trim = Tone{pal::FELT_RED.at(6), pal::CHIP.at(12), pal::CHIP.at(13)};
    l.armWidth = 8;
    l.expressiveness = 0.85;
    c.rest.lids = 0.8, c.rest.smile = 0.05;
    c.restPosture = resting(l, Prop::Pipe, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    // The second face builds on this one, so the tut keeps the downward gaze and adds only the
    // arched brow and the turned-down mouth.
    Expression looking = c.rest;
    looking.gazeY = 0.9, looking.gazeX = 0.6, looking.browLift = 0.3;
    Expression tut = looking;
    tut.browArch = 0.8, tut.smile = -0.2;
    // The table keeps its pipe, since the hand holds something else. Between the two cels the
    // watch's phase goes from 0.1 to 0.3 and the hand rises one pixel.
    c.poses.push_back({"checks his pocket watch",
                       {cel(withRight(r, arm(cx + 8, 66, cx + 28, 74, Prop::PocketWatch, 0, 0.1)), looking),
                        cel(withRight(r, arm(cx + 8, 65, cx + 28, 74, Prop::PocketWatch, 0, 0.3)), tut)},
                       {{0, 8}, {1, 50}, {2, 60}, {1, 20}, {0, 1}}});

    // The pipe moves from table to hand to mouth. In the mouth it is part of the expression, so
    // all three cels drop it from the table, and the last two also leave the hand empty. Missing
    // any of these would show two pipes.
    Expression puff = c.rest;
    puff.pipeInMouth = true, puff.lids = 0.45, puff.smile = 0.1;
    Expression puffShut = puff;
    puffShut.lids = 0;
    c.poses.push_back({"puts his pipe in his mouth",
                       {cel(withRight(r, arm(cx + 16, 44, cx + 29, 66, Prop::Pipe, 0.2), false), c.rest),
                        cel(withRight(r, arm(cx + 10, 78, cx + 27, 73), false), puff),
                        cel(withRight(r, arm(cx + 10, 78, cx + 27, 73), false), puffShut)},
                       {{0, 6}, {1, 16}, {2, 80}, {3, 30}, {2, 50}, {1, 16}, {0, 1}}});

    Expression pondering = c.rest;
    pondering.gazeY = -0.8, pondering.gazeX = 0.2, pondering.browArch = 0.6, pondering.lids = 0.9;
    // The stroke is made of two hand positions, (49, 40) and (52, 41), shown in turn with the same
    // face.
    c.poses.push_back({"strokes his moustache",
                       {cel(withRight(r, arm(cx + 9, 40, cx + 27, 66)), pondering),
                        cel(withRight(r, arm(cx + 12, 41, cx + 27, 66)), pondering)},
                       {{0, 6}, {1, 20}, {2, 20}, {1, 20}, {2, 20}, {1, 20}, {2, 20}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Rms, 88, 10, 1.3, VoiceSpec::Colour::Plain, 0.7};
    c.temper = Temperament{PLEASED, LAUGH, SAD, GRIMACE, CONFIDENT, BORED, THINKING, WORRIED};
    return c;
}

CharacterSpec bramble() {
    CharacterSpec c;
    c.id = 3;
    c.name = "Mrs. Bramble";
    CharacterLook& l = c.look;
    l.headWidth = 33, l.headHeight = 32, l.jaw = 0.05, l.chin = 0, l.headLift = -1;
    l.skin = 0;
    l.hair = ramp(pal::GREY, 11, 16, 20);
    l.hairStyle = HairStyle::Bun;
    l.iris = pal::CLOTHES.at(2);
    l.noseSize = 0.8, l.browWeight = 1.3;
    // Glasses and cheeks belong to the look and not to an expression, so they are the same in
    // every face, whatever the feeling.
    l.roundGlasses = true, l.rosyCheeks = true;
    l.shoulderWidth = 64, l.waistWidth = 66, l.shoulderY = 48;
    l.garment = Garment::Cardigan;
    l.cloth = Tone{pal::CLOTHES.at(8), pal::CLOTHES.at(9), pal::CLOTHES.at(23)};
    l.shirt = Tone{pal::UI_PALE, pal::CARD_IVORY, pal::WHITE};
    l.trim = Tone{pal::CLOTHES.at(22), pal::CLOTHES.at(22), pal::CLOTHES.at(23)};
    l.armWidth = 9;
    l.expressiveness = 1.0;
    c.rest.smile = 0.35, c.rest.lowerLids = 0.2;
    c.restPosture = resting(l, Prop::YarnBall, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression knitting = c.rest;
    knitting.gazeY = 0.9, knitting.gazeX = 0.1, knitting.lids = 0.75;
    std::vector<PoseCel> knit;
    // The phases divide the stitch into thirds, and the timeline runs cels 1, 2, 3 three times and
    // then 1 once more. Only the right arm holds the knitting, though both hands are at it, so
    // that it is given to one arm and not two.
    for (double phase : {0.0, 0.33, 0.66})
        knit.push_back(cel(
            withArms(r, arm(cx - 5, 69, cx - 29, 72), arm(cx + 6, 68, cx + 29, 72, Prop::Knitting, 0, phase)),
            knitting));
    c.poses.push_back({"knits a row",
                       knit,
                       {{0, 6},
                        {1, 12},
                        {2, 12},
                        {3, 12},
                        {1, 12},
                        {2, 12},
                        {3, 12},
                        {1, 12},
                        {2, 12},
                        {3, 12},
                        {1, 12},
                        {0, 1}}});

    Expression nibble = c.rest;
    nibble.mouthOpen = 0.5, nibble.smile = 0.3, nibble.gazeX = 0.4;
    Expression chew = c.rest;
    chew.smile = 0.6, chew.lids = 0, chew.happyEyes = true;
    c.poses.push_back({"nibbles a biscuit",
                       {cel(withRight(r, arm(cx + 12, 42, cx + 31, 66, Prop::Biscuit)), nibble),
                        cel(withRight(r, arm(cx + 14, 66, cx + 31, 74, Prop::Biscuit)), chew)},
                       {{0, 6}, {1, 24}, {2, 40}, {1, 20}, {2, 40}, {0, 1}}});

    Expression prim = c.rest;
    prim.smile = 0.5, prim.smirk = 0.5, prim.gazeX = -0.5, prim.lids = 0.8;
    // A pose may have a single cel; the timeline then steps from rest to it and back.
    c.poses.push_back({"pushes up her spectacles",
                       {cel(withRight(r, arm(cx + 10, 28, cx + 30, 60)), prim)},
                       {{0, 6}, {1, 40}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Slt, 215, 30, 1.05, VoiceSpec::Colour::Bright, 0.7};
    c.temper = Temperament{PLEASED, SMUG, SAD, WORRIED, PLEASED, SAD, SMUG, WORRIED};
    return c;
}

CharacterSpec sully() {
    CharacterSpec c;
    c.id = 4;
    c.name = "Sully";
    CharacterLook& l = c.look;
    l.headWidth = 32, l.headHeight = 33, l.jaw = 0.95, l.chin = 1, l.headLift = -1;
    l.skin = 1;
    l.hair = ramp(pal::HAIR, 3, 4, 5);
    l.hairStyle = HairStyle::Tufts;
    l.hat = Hat::KnitCap;
    l.hatTone = ramp(pal::CLOTHES, 0, 1, 2);
    l.iris = pal::HAIR.at(1);
    l.noseSize = 1.25, l.browWeight = 2.3;
    l.stubble = true;
    l.shoulderWidth = 72, l.waistWidth = 66, l.shoulderY = 46;
    l.garment = Garment::PlaidShirt;
    l.cloth = ramp(pal::FELT_RED, 4, 9, 12);
    l.trim = ramp(pal::CHIP, 0, 1, 2);
    l.armWidth = 10.5;
    l.expressiveness = 0.9;
    c.rest.browLift = -0.3, c.rest.lids = 0.8, c.rest.smile = -0.1;
    c.restPosture = resting(l, Prop::Thermos, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression grit = c.rest;
    grit.clenched = true, grit.lids = 0.7, grit.browTilt = -0.4;
    Expression relief = c.rest;
    relief.lids = 0, relief.smile = 0.2;
    // Both elbows move with the hands: they go out to 7 and 73 for the clench and come in to 10
    // and 70 for the release. The thermos stays on the table throughout.
    c.poses.push_back({"cracks his knuckles",
                       {cel(withArms(r, arm(cx - 3, 62, cx - 33, 70), arm(cx + 5, 62, cx + 33, 70)), grit),
                        cel(withArms(r, arm(cx - 1, 68, cx - 30, 74), arm(cx + 6, 67, cx + 30, 74)), relief)},
                       {{0, 6}, {1, 24}, {2, 10}, {1, 16}, {2, 10}, {1, 16}, {2, 30}, {0, 1}}});

    Expression drink = c.rest;
    drink.lids = 0, drink.browLift = 0.1;
    Expression ahh = c.rest;
    ahh.lids = 0.5, ahh.smile = 0.3, ahh.mouthOpen = 0.3;
    // Cels 1 and 3 use the same arm and differ only in the face, before and after the drink. The
    // hand holds a mug, so the thermos itself may stay on the table.
    c.poses.push_back({"drinks from his thermos cup",
                       {cel(withRight(r, arm(cx + 17, 66, cx + 34, 74, Prop::Mug)), c.rest),
                        cel(withRight(r, arm(cx + 5, 47, cx + 33, 64, Prop::Mug)), drink),
                        cel(withRight(r, arm(cx + 17, 66, cx + 34, 74, Prop::Mug)), ahh)},
                       {{0, 6}, {1, 14}, {2, 70}, {3, 40}, {0, 1}}});

    Expression scratch = c.rest;
    scratch.gazeY = -0.6, scratch.gazeX = 0.8, scratch.browArch = 0.6;
    c.poses.push_back({"scratches his stubble",
                       {cel(withRight(r, arm(cx + 7, 44, cx + 32, 66)), scratch),
                        cel(withRight(r, arm(cx + 9, 45, cx + 32, 66)), scratch)},
                       {{0, 6}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 10}, {2, 40}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Awb, 82, 8, 1.0, VoiceSpec::Colour::Gravel, 0.72};
    c.temper = Temperament{CONFIDENT, LAUGH, ANNOYED, GRIMACE, CONFIDENT, ANNOYED, ANNOYED, WORRIED};
    return c;
}

CharacterSpec felix() {
    CharacterSpec c;
    c.id = 5;
    c.name = "Felix";
    CharacterLook& l = c.look;
    l.headWidth = 30, l.headHeight = 33, l.jaw = 0.4, l.chin = 0.5;
    l.skin = 0;
    l.hair = ramp(pal::HAIR, 3, 4, 5);
    l.hairStyle = HairStyle::Tousled;
    l.iris = pal::WOOD.at(8);
    l.noseSize = 0.9, l.browWeight = 1.6;
    l.shoulderWidth = 54, l.waistWidth = 50;
    l.garment = Garment::StripedVest;
    l.cloth = ramp(pal::CLOTHES, 18, 20, 21);
    l.shirt = Tone{pal::UI_PALE, pal::CARD_IVORY, pal::WHITE};
    l.trim = ramp(pal::CLOTHES, 11, 12, 13);
    l.armWidth = 7.5;
    l.expressiveness = 1.25;
    c.rest.smile = 0.4, c.rest.gazeX = 0.6, c.rest.browLift = 0.15;
    c.restPosture = resting(l, Prop::Coin, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression watching = c.rest;
    watching.gazeY = -1, watching.gazeX = 0.7, watching.browLift = 0.6, watching.smile = 0.5;
    Expression caught = c.rest;
    caught.smile = 0.8, caught.lowerLids = 0.3, caught.gazeY = 0.3;
    // Cel 1, the coin lying in the hand before the throw. The list grows below, and the timeline
    // counts on exactly seven cels: this one, five in flight and the catch.
    std::vector<PoseCel> flips = {
        cel(withRight(r, arm(cx + 15, 62, cx + 28, 74, Prop::Coin, 0, 0), false), c.rest)};
    // The coin's lift above the hand, one value per flight cel. The values are symmetric, so the
    // coin falls the way it rose, with its highest point in the middle at 30.
    const double heights[] = {10, 22, 30, 22, 10};
    // Only the coin changes from cel to cel; the hand stays at (55, 62). The phase takes the
    // middle of each fifth of a turn: 0.1, 0.3, 0.5, 0.7, 0.9. These become cels 2 to 6 in the
    // timeline.
    for (int i = 0; i < 5; ++i)
        flips.push_back(
            cel(withRight(r, arm(cx + 15, 62, cx + 28, 74, Prop::Coin, 0, 0.2 * i + 0.1, heights[i]), false),
                watching));
    // The catch has to come last, as the timeline names it cel 7. The hand is one pixel higher
    // than in the throw.
    flips.push_back(cel(withRight(r, arm(cx + 15, 61, cx + 28, 74, Prop::Coin, 0, 0), false), caught));
    c.poses.push_back({"flips his lucky coin",
                       flips,
                       {{0, 6}, {1, 10}, {2, 5}, {3, 5}, {4, 6}, {5, 5}, {6, 5}, {7, 50}, {0, 1}}});

    Expression drumming = c.rest;
    drumming.smile = 0.6, drumming.gazeX = 1, drumming.tilt = 0.05;
    // One hand at a time rises from 79.5 to 75 while the other arm is taken unchanged from the
    // resting posture. The step back to cel 0 near the end is a pause between two bursts of
    // drumming.
    c.poses.push_back({"drums on the rail",
                       {cel(withArms(r, arm(cx - 11, 75, cx - 26, 71), r.right), drumming),
                        cel(withArms(r, r.left, arm(cx + 11, 75, cx + 26, 71)), drumming)},
                       {{0, 4},
                        {1, 6},
                        {2, 6},
                        {1, 6},
                        {2, 6},
                        {1, 6},
                        {2, 6},
                        {1, 6},
                        {2, 6},
                        {0, 20},
                        {1, 6},
                        {2, 6},
                        {0, 1}}});

    Expression scheming = c.rest;
    scheming.smile = 0.7, scheming.smirk = 0.6, scheming.lids = 0.7, scheming.gazeX = 1;
    // The hands trade heights from cel to cel: the left goes from 64 to 62 while the right goes
    // from 62 to 64. The coin is off the table for the whole pose.
    c.poses.push_back(
        {"rubs his hands together",
         {cel(withArms(r, arm(cx - 2, 64, cx - 28, 72), arm(cx + 4, 62, cx + 28, 72), false), scheming),
          cel(withArms(r, arm(cx, 62, cx - 28, 72), arm(cx + 2, 64, cx + 28, 72), false), scheming)},
         {{0, 6}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 40}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Rms, 135, 28, 0.82, VoiceSpec::Colour::Bright, 0.7};
    c.temper = Temperament{LAUGH, LAUGH, SURPRISED, GRIMACE, PLEASED, BORED, THINKING, WORRIED};
    return c;
}

CharacterSpec dunk() {
    CharacterSpec c;
    c.id = 6;
    c.name = "Dunk";
    CharacterLook& l = c.look;
    l.headWidth = 30, l.headHeight = 35, l.jaw = 0.6, l.chin = 1.5, l.headLift = 3;
    l.skin = 3;
    l.hair = ramp(pal::HAIR, 0, 0, 1);
    l.hairStyle = HairStyle::Cropped;
    l.hat = Hat::Headband;
    l.hatTone = Tone{pal::CHIP.at(12), pal::UI_SILVER, pal::WHITE};
    l.iris = pal::HAIR.at(1);
    l.noseSize = 1.1, l.browWeight = 1.7;
    l.shoulderWidth = 66, l.waistWidth = 56, l.shoulderY = 44;
    l.garment = Garment::Jersey;
    l.cloth = ramp(pal::CLOTHES, 1, 2, 4);
    l.trim = Tone{pal::UI_PALE, pal::UI_SILVER, pal::WHITE};
    l.armWidth = 8.5;
    l.expressiveness = 1.2;
    c.rest.smile = 0.35, c.rest.gazeX = 0.5;
    c.restPosture = resting(l, Prop::Basketball, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression spinning = c.rest;
    spinning.gazeY = -1, spinning.gazeX = 1, spinning.smile = 0.7, spinning.browLift = 0.4;
    std::vector<PoseCel> spin;
    // Quarter turns of the ball, which the timeline plays three times over. After phase 0.75 the
    // next cel is 0 again, so the spin has no jump. The ball leaves the table because it is the
    // one on his finger.
    for (double phase : {0.0, 0.25, 0.5, 0.75})
        spin.push_back(
            cel(withRight(r, arm(cx + 25, 30, cx + 36, 52, Prop::Basketball, 0, phase, 3), false), spinning));
    c.poses.push_back({"spins a ball on his finger",
                       spin,
                       {{0, 6},
                        {1, 8},
                        {2, 8},
                        {3, 8},
                        {4, 8},
                        {1, 8},
                        {2, 8},
                        {3, 8},
                        {4, 8},
                        {1, 8},
                        {2, 8},
                        {3, 8},
                        {4, 8},
                        {0, 1}}});

    Expression yawn = c.rest;
    yawn.lids = 0, yawn.mouthOpen = 1, yawn.roundMouth = true, yawn.tilt = -0.08, yawn.browLift = 0.5;
    Expression stretched = c.rest;
    stretched.smile = 0.6, stretched.lids = 0.6;
    // Arms go up and come down through the same posture in cels 1 and 3, but with a different face
    // each time. At the top the hands reach y 6, close to the picture's upper edge.
    c.poses.push_back(
        {"stretches",
         {cel(withArms(r, arm(cx - 24, 38, cx - 36, 58), arm(cx + 24, 38, cx + 36, 58)), c.rest),
          cel(withArms(r, arm(cx - 19, 6, cx - 32, 30), arm(cx + 19, 6, cx + 32, 30)), yawn),
          cel(withArms(r, arm(cx - 24, 38, cx - 36, 58), arm(cx + 24, 38, cx + 36, 58)), stretched)},
         {{0, 6}, {1, 12}, {2, 70}, {3, 14}, {0, 1}}});

    Expression phew = c.rest;
    phew.lids = 0.4, phew.smile = 0.3, phew.mouthOpen = 0.3, phew.gazeY = -0.5;
    c.poses.push_back({"wipes his brow with a wristband",
                       {cel(withRight(r, arm(cx + 6, 16, cx + 34, 40)), phew),
                        cel(withRight(r, arm(cx + 12, 17, cx + 34, 40)), phew)},
                       {{0, 6}, {1, 12}, {2, 12}, {1, 12}, {2, 20}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Rms, 122, 22, 0.95, VoiceSpec::Colour::Plain, 0.8};
    c.temper = Temperament{PLEASED, LAUGH, SAD, GRIMACE, CONFIDENT, BORED, SURPRISED, WORRIED};
    return c;
}

CharacterSpec isla() {
    CharacterSpec c;
    c.id = 7;
    c.name = "Isla";
    CharacterLook& l = c.look;
    l.headWidth = 29, l.headHeight = 33, l.jaw = 0.25, l.chin = 0.5;
    l.skin = 0;
    l.hair = ramp(pal::HAIR, 6, 7, 8);
    l.hairStyle = HairStyle::Waves;
    l.iris = pal::FELT_GREEN.at(14);
    l.noseSize = 0.85, l.browWeight = 1.3;
    l.freckles = true, l.pencilBehindEar = true;
    l.shoulderWidth = 52, l.waistWidth = 52;
    l.garment = Garment::Smock;
    l.cloth = ramp(pal::WARM_LIGHT, 2, 4, 6);
    l.armWidth = 7.5;
    l.expressiveness = 1.1;
    c.rest.smile = 0.25, c.rest.smirk = 0.3, c.rest.gazeX = 0.5;
    c.restPosture = resting(l, Prop::Napkin, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression drawing = c.rest;
    drawing.gazeY = 1, drawing.gazeX = 0.6, drawing.lids = 0.75, drawing.smile = 0.3;
    std::vector<PoseCel> sketch;
    // The pencil hand's x in the three cels: 44, 48 and 46.
    const double hx[] = {cx + 4, cx + 8, cx + 6};
    // The term i % 2 lifts the hand one pixel in the middle cel, giving y 77, 76, 77, so the hand
    // moves up and down as well as across. The napkin stays on the table, being what she draws on.
    for (int i = 0; i < 3; ++i)
        sketch.push_back(cel(withRight(r, arm(hx[i], 77 - i % 2, cx + 27, 71, Prop::Pencil, -0.4)), drawing));
    c.poses.push_back(
        {"sketches on a napkin",
         sketch,
         {{0, 6}, {1, 14}, {2, 14}, {3, 14}, {1, 14}, {2, 14}, {3, 14}, {1, 14}, {2, 40}, {0, 1}}});

    Expression playful = c.rest;
    playful.smile = 0.5, playful.smirk = 0.6, playful.gazeX = 1, playful.browArch = 0.5;
    std::vector<PoseCel> twirl;
    // Only the angle changes, in steps of 1.2, while the hand stays still. The timeline goes on
    // from cel 4 to cel 1, so the pencil keeps turning in one direction.
    for (double a : {0.0, 1.2, 2.4, 3.6})
        twirl.push_back(cel(withRight(r, arm(cx + 17, 54, cx + 30, 70, Prop::Pencil, a)), playful));
    c.poses.push_back(
        {"twirls her pencil",
         twirl,
         {{0, 6}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {1, 30}, {0, 1}}});

    Expression dreamy = c.rest;
    dreamy.gazeY = -0.8, dreamy.gazeX = -0.2, dreamy.smile = 0.45, dreamy.lids = 0.8, dreamy.tilt = 0.08;
    // Both hands go up under the chin at y 47, and the single cel is held between the two rest
    // steps.
    c.poses.push_back({"daydreams, chin on her hands",
                       {cel(withArms(r, arm(cx - 4, 47, cx - 26, 70), arm(cx + 8, 47, cx + 26, 70)), dreamy)},
                       {{0, 8}, {1, 150}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Slt, 238, 32, 0.92, VoiceSpec::Colour::Plain, 0.7};
    c.temper = Temperament{SMUG, LAUGH, ANNOYED, SAD, SMUG, BORED, SMUG, THINKING};
    return c;
}

CharacterSpec moira() {
    CharacterSpec c;
    c.id = 8;
    c.name = "Moira";
    CharacterLook& l = c.look;
    l.headWidth = 29, l.headHeight = 34, l.jaw = 0.3, l.chin = 1;
    l.skin = 2;
    l.hair = ramp(pal::HAIR, 0, 0, 2);
    l.hairStyle = HairStyle::Curls;
    l.iris = pal::HAIR.at(2);
    l.lips = pal::CLOTHES.at(7);
    l.noseSize = 1.0, l.browWeight = 1.5;
    l.hoops = true;
    l.shoulderWidth = 54, l.waistWidth = 50;
    l.garment = Garment::Shawl;
    l.cloth = ramp(pal::CLOTHES, 6, 7, 8);
    l.trim = ramp(pal::CHIP, 6, 7, 8);
    l.shirt = ramp(pal::CLOTHES, 10, 11, 13);
    l.armWidth = 7;
    l.expressiveness = 1.0;
    c.rest.lids = 0.7, c.rest.smile = 0.2, c.rest.smirk = 0.25, c.rest.gazeX = 0.8;
    c.restPosture = resting(l, Prop::TarotDeck, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression intent = c.rest;
    intent.gazeY = 0.9, intent.gazeX = 0.2, intent.lids = 0.6;
    // The deck passes from the left hand in cel 1 to the right hand in cel 2. It is off the table
    // in both, so only one deck shows at a time.
    c.poses.push_back(
        {"shuffles her cards",
         {cel(withArms(r, arm(cx - 3, 70, cx - 27, 72, Prop::TarotDeck), arm(cx + 8, 70, cx + 27, 72), false),
              intent),
          cel(withArms(r, arm(cx - 3, 70, cx - 27, 72), arm(cx + 8, 70, cx + 27, 72, Prop::TarotDeck), false),
              intent)},
         {{0, 6}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {0, 1}}});

    Expression knowing = c.rest;
    knowing.smile = 0.5, knowing.smirk = 0.7, knowing.gazeX = -0.5, knowing.lids = 0.65,
    knowing.browArch = 0.7;
    c.poses.push_back({"turns up a card",
                       {cel(withRight(r, arm(cx + 17, 54, cx + 30, 70, Prop::TarotCard), false), knowing)},
                       {{0, 8}, {1, 110}, {0, 1}}});

    Expression trance = c.rest;
    trance.lids = 0, trance.smile = 0.3;
    // Only the left arm moves, two pixels across and two up between the cels; the right arm and
    // the deck on the table are those of the resting posture.
    c.poses.push_back({"jingles her bangles",
                       {cel(withArms(r, arm(cx - 16, 46, cx - 30, 66), r.right), trance),
                        cel(withArms(r, arm(cx - 14, 44, cx - 30, 66), r.right), trance)},
                       {{0, 6}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 10}, {2, 30}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Slt, 145, 30, 1.15, VoiceSpec::Colour::Plain, 0.7};
    c.temper = Temperament{SMUG, LAUGH, BORED, SAD, SMUG, BORED, THINKING, THINKING};
    return c;
}

CharacterSpec ozzie() {
    CharacterSpec c;
    c.id = 9;
    c.name = "Ozzie";
    CharacterLook& l = c.look;
    l.headWidth = 31, l.headHeight = 34, l.jaw = 0.6, l.chin = 1, l.headLift = -1.5;
    l.skin = 2;
    l.hair = ramp(pal::HAIR, 9, 10, 11);
    l.hairStyle = HairStyle::Tufts;
    l.hat = Hat::WideBrim;
    l.hatTone = ramp(pal::WOOD, 7, 10, 13);
    l.trim = ramp(pal::WOOD, 1, 2, 4);
    l.iris = pal::CLOTHES.at(3);
    l.noseSize = 1.15, l.browWeight = 1.7;
    l.shoulderWidth = 62, l.waistWidth = 58;
    l.garment = Garment::Safari;
    l.cloth = ramp(pal::CLOTHES, 15, 16, 17);
    l.armWidth = 8.5;
    l.expressiveness = 1.15;
    c.rest.smile = 0.3, c.rest.lids = 0.8, c.rest.lowerLids = 0.25;
    c.restPosture = resting(l, Prop::Can, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression hot = c.rest;
    // hatOff bares the head because the hat is now a prop in the hand. The two must go together,
    // or he would have two hats or none.
    hot.hatOff = true, hot.lids = 0.5, hot.smile = 0.3, hot.sweat = true, hot.mouthOpen = 0.2;
    c.poses.push_back(
        {"fans himself with his hat",
         {cel(withRight(r, arm(cx + 23, 46, cx + 35, 66, Prop::Hat, -1.35)), hot),
          cel(withRight(r, arm(cx + 24, 47, cx + 35, 66, Prop::Hat, -0.85)), hot)},
         {{0, 6}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 8}, {2, 8}, {1, 30}, {0, 1}}});

    // The can is in the hand in both cels, first at the mouth and then lowered, so both take it
    // off the table.
    Expression swig = c.rest;
    swig.lids = 0, swig.tilt = -0.1;
    Expression refreshed = c.rest;
    refreshed.smile = 0.7, refreshed.lowerLids = 0.4, refreshed.mouthOpen = 0.3, refreshed.teeth = true;
    c.poses.push_back({"takes a swig from his can",
                       {cel(withRight(r, arm(cx + 6, 48, cx + 32, 66, Prop::Can), false), swig),
                        cel(withRight(r, arm(cx + 17, 70, cx + 32, 74, Prop::Can), false), refreshed)},
                       {{0, 6}, {1, 70}, {2, 40}, {0, 1}}});

    Expression tipping = c.rest;
    tipping.winkNear = true, tipping.smile = 0.7, tipping.gazeX = -0.5;
    // Here the hat stays on the head: the hand only goes up to it, at y 14, and hatOff is left
    // alone.
    c.poses.push_back({"tips his hat",
                       {cel(withRight(r, arm(cx + 15, 14, cx + 34, 40)), tipping)},
                       {{0, 6}, {1, 50}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Rms, 104, 30, 1.2, VoiceSpec::Colour::Plain, 0.72};
    c.temper = Temperament{PLEASED, LAUGH, SAD, GRIMACE, PLEASED, BORED, SURPRISED, WORRIED};
    return c;
}

CharacterSpec lugnut() {
    CharacterSpec c;
    c.id = 10;
    c.name = "Lugnut";
    CharacterLook& l = c.look;
    l.headWidth = 27, l.headHeight = 33, l.jaw = 0.5, l.chin = 1.5;
    l.skin = 0;
    l.hair = ramp(pal::HAIR, 3, 4, 5);
    l.hairStyle = HairStyle::Tufts;
    l.hat = Hat::BackwardCap;
    l.hatTone = Tone{pal::FELT_RED.at(7), pal::CHIP.at(13), pal::FELT_RED.at(16)};
    l.iris = pal::HAIR.at(4);
    l.noseSize = 1.3, l.browWeight = 1.5;
    l.smudge = true;
    l.shoulderWidth = 50, l.waistWidth = 44;
    l.garment = Garment::Overalls;
    l.cloth = ramp(pal::CONCRETE, 4, 6, 8);
    l.shirt = ramp(pal::CONCRETE, 4, 6, 8);
    l.trim = ramp(pal::CLOTHES, 1, 2, 3);
    l.armWidth = 6.5;
    l.expressiveness = 1.3;
    c.rest.lids = 1.1, c.rest.smile = 0.2, c.rest.browLift = 0.3;
    c.restPosture = resting(l, Prop::Rag, 40);
    const Posture& r = c.restPosture;
    const double cx = 40;

    Expression busy = c.rest;
    busy.gazeY = 0.9, busy.lids = 0.8;
    // The rag leaves the table and is given to the right hand alone. The hands shift against each
    // other by two pixels and the rag's phase alternates between 0 and 0.5.
    c.poses.push_back(
        {"wipes his hands on a rag",
         {cel(withArms(r, arm(cx - 3, 68, cx - 26, 72), arm(cx + 5, 66, cx + 26, 72, Prop::Rag, 0, 0), false),
              busy),
          cel(withArms(r, arm(cx - 1, 66, cx - 26, 72), arm(cx + 4, 68, cx + 26, 72, Prop::Rag, 0, 0.5),
                       false),
              busy)},
         {{0, 6}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 20}, {0, 1}}});

    Expression twitchy = c.rest;
    // Lids above 1 open the eyes wider than usual; his resting value is already 1.1, and this pose
    // goes to 1.2.
    twitchy.smile = 0.6, twitchy.gazeX = -0.2, twitchy.gazeY = -0.4, twitchy.lids = 1.2;
    std::vector<PoseCel> twirl;
    // The three angles do not close a circle, so the timeline swings the wrench forth and back, 1,
    // 2, 3, 2, 1, where Isla's pencil runs on round.
    for (double a : {-0.6, 0.6, 1.8})
        twirl.push_back(cel(withRight(r, arm(cx + 15, 56, cx + 27, 72, Prop::Wrench, a)), twitchy));
    c.poses.push_back(
        {"twirls a wrench",
         twirl,
         {{0, 6}, {1, 8}, {2, 8}, {3, 8}, {2, 8}, {1, 8}, {2, 8}, {3, 8}, {2, 8}, {1, 30}, {0, 1}}});

    Expression puzzled = c.rest;
    puzzled.gazeY = -0.9, puzzled.browArch = 0.8, puzzled.smile = -0.1, puzzled.mouthWidth = 0.7;
    // The scratching hand is the left one, away from the table, and the right arm is passed on
    // from the resting posture.
    c.poses.push_back({"scratches under his cap",
                       {cel(withArms(r, arm(cx - 16, 13, cx - 30, 36), r.right), puzzled),
                        cel(withArms(r, arm(cx - 14, 11, cx - 30, 36), r.right), puzzled)},
                       {{0, 6}, {1, 10}, {2, 10}, {1, 10}, {2, 10}, {1, 40}, {0, 1}}});

    c.voice = VoiceSpec{VoiceSpec::Base::Rms, 150, 30, 0.85, VoiceSpec::Colour::Nasal, 0.7};
    c.temper = Temperament{LAUGH, LAUGH, ANNOYED, GRIMACE, CONFIDENT, ANNOYED, SURPRISED, WORRIED};
    return c;
}

} // namespace

// Gives the cel to alternate with a still face while the character speaks.
int talkingCel(int still) {
    switch (still) {
    case PLEASED:
    case LAUGH:
    case SMUG:
    case ANNOYED:
    case SURPRISED:
    case WORRIED:
    case BORED:
    case BLUFF:
    case CONFIDENT:
    case SAD:
    case GRIMACE:
        // This relies on the order of FaceCel: each feeling listed above must be followed directly
        // by its talking cel, so that SMUG + 1 is SMUG_TALK. A value inserted between such a pair
        // would make the character speak with the wrong face.
        return still + 1;
    case WINK:
        // A wink has no talking cel, so speech opens both eyes again and goes on with the pleased
        // face.
        return PLEASED_TALK;
    case THINKING:
        return TALK;
    default:
        // Covers REST, the blinks, the glances and any number outside the list.
        return TALK;
    }
}

const std::vector<CharacterSpec>& characterCast() {
    // Built on the first call and then constant for the rest of the program, so callers may keep
    // the reference. C++ guarantees that the initialisation runs once even if several threads
    // arrive together, and afterwards the drawing threads only read it.
    static const std::vector<CharacterSpec> cast = [] {
        // The order here is the order of the drawn art and the spoken lines, which
        // buildCharacterArchive() matches to the cast by position. Resource numbers come from the
        // id instead, so reordering is harmless only if art and voices are made from the same
        // list.
        std::vector<CharacterSpec> all = {rosalind(), thaddeus(), bramble(), sully(), felix(),
                                          dunk(),     isla(),     moira(),   ozzie(), lugnut()};
        // Lines are looked up by id once all characters exist. Their order counts too: line n is
        // stored as sound 1000 x id + 200 + n.
        for (CharacterSpec& c : all)
            c.lines = characterLines(c.id);
        return all;
    }();
    return cast;
}

// Turns a cel number into the face to draw. Cels that begin with feeling() start from a neutral
// face; the others (rest, blinks, glances, bluff and plain talk) change only parts of the
// character's own resting face.
Expression faceExpression(const CharacterSpec& character, int cel) {
    const Expression& rest = character.rest;
    Expression e = rest;
    // Each feeling replaces the resting face's mouth, brows and lids; the gaze mostly stays.
    auto feeling = [&]() -> Expression& {
        // Must run before a case sets its own values, since it wipes everything set so far.
        // Without it Sully's lowered brows, for instance, would leak into his laugh.
        e = Expression{};
        // Only the sideways gaze survives. Felix, resting at 0.6, still looks that way when
        // pleased, but a case that sets gazeX afterwards, such as SMUG with 0.9, overrides it.
        e.gazeX = rest.gazeX;
        return e;
    };
    switch (cel) {
    // The resting face as it stands. drawCharacter() also composes this cel with the body to get
    // cel 0 of each idle pose, so poses start from the same face.
    case REST:
        break;
    case BLINK:
        // Clears the wink and the happy eyes as well, so that the lids alone shape both eyes.
        e.lids = 0, e.winkNear = false, e.happyEyes = false;
        break;
    case HALF_BLINK:
        // A fixed value and not a share of the resting lids. It must stay below every character's
        // resting lids to read as half closed; the lowest set here is Moira's 0.7.
        e.lids = 0.4;
        break;
    case GLANCE_TABLE:
        // Positive gazeX looks toward the table. That holds on both sides, because the right seats
        // get mirrored pictures.
        e.gazeX = 1, e.gazeY = 0.5;
        break;
    case GLANCE_AWAY:
        e.gazeX = -1, e.gazeY = -0.1, e.tilt = -0.04;
        break;
    case PLEASED:
    case PLEASED_TALK:
        // A still cel and its talking partner share one case, so the feeling is written once; the
        // open mouth is added after the switch.
        feeling();
        e.smile = 0.85, e.lowerLids = 0.35, e.browLift = 0.25;
        break;
    case LAUGH:
    case LAUGH_TALK:
        feeling();
        e.happyEyes = true, e.smile = 1, e.browLift = 0.6, e.teeth = true, e.tilt = -0.1, e.headY = -1;
        // Laughing has the mouth open even when silent, so it sets both openings itself, 0.55 and
        // 0.95, and is left out of the common step below.
        e.mouthOpen = cel == LAUGH ? 0.55 : 0.95;
        break;
    case SMUG:
    case SMUG_TALK:
        feeling();
        e.lids = 0.6, e.smile = 0.35, e.smirk = 0.9, e.browArch = 0.9, e.gazeX = 0.9, e.tilt = 0.05;
        break;
    case ANNOYED:
    case ANNOYED_TALK:
        feeling();
        e.browLift = -0.7, e.browTilt = -1.1, e.lids = 0.75, e.smile = -0.6, e.mouthWidth = 0.8;
        break;
    case SURPRISED:
    case SURPRISED_TALK:
        feeling();
        e.browLift = 1.3, e.lids = 1.3, e.roundMouth = true, e.headY = -1.5, e.gazeX = 0.2;
        // The round mouth also has its own pair of openings, 0.4 and 0.9, and skips the common
        // step.
        e.mouthOpen = cel == SURPRISED ? 0.4 : 0.9;
        break;
    case WORRIED:
    case WORRIED_TALK:
        feeling();
        e.browLift = 0.5, e.browTilt = 1.1, e.smile = -0.45, e.mouthWidth = 0.8, e.gazeX = -0.3,
        e.sweat = true;
        break;
    case BORED:
    case BORED_TALK:
        feeling();
        e.lids = 0.45, e.gazeX = -0.5, e.gazeY = 0.3, e.smile = -0.15, e.browLift = -0.25, e.tilt = -0.08;
        break;
    case BLUFF:
    case BLUFF_TALK:
        // A poker face: only the eyes sliding away and a twitch of the mouth give it away.
        e.lids = rest.lids * 0.95, e.gazeX = -0.9, e.gazeY = 0.2, e.smile = 0.1, e.smirk = 0.35;
        // There is no feeling() call in this case, so brows and lids stay those of the resting
        // face. The lids drop by only a twentieth: Rosalind's 0.85 becomes about 0.81.
        break;
    case CONFIDENT:
    case CONFIDENT_TALK:
        feeling();
        e.browLift = -0.35, e.browTilt = -0.35, e.lids = 0.8, e.smile = 0.5, e.gazeX = 1, e.tilt = 0.06;
        break;
    case SAD:
    case SAD_TALK:
        feeling();
        e.browLift = 0.35, e.browTilt = 1.0, e.lids = 0.6, e.gazeY = 0.8, e.smile = -0.85, e.tilt = 0.1;
        e.headY = 1;
        break;
    case TALK:
        // Plain speech leaves everything but the mouth at rest; TALK_WIDE is the same with a wider
        // opening and teeth.
        e.mouthOpen = 0.45;
        break;
    case TALK_WIDE:
        e.mouthOpen = 0.8, e.teeth = true;
        break;
    case WINK:
        feeling();
        // winkNear shuts one eye only, and the lids keep the neutral value that feeling() gave
        // them.
        e.smile = 0.8, e.winkNear = true, e.browArch = 0.5, e.smirk = 0.4, e.gazeX = -0.6;
        break;
    case THINKING:
        feeling();
        e.gazeX = 0.5, e.gazeY = -0.9, e.smile = -0.1, e.browArch = 0.8, e.mouthWidth = 0.65, e.smirk = -0.4;
        break;
    case GRIMACE:
    case GRIMACE_TALK:
        feeling();
        // Still and talking share brows and lids but not the mouth: teeth clenched in one, open
        // and turned down in the other. The common step below therefore leaves this pair out.
        e.browLift = -0.4, e.browTilt = 0.8, e.lids = 0.3, e.tilt = -0.1;
        if (cel == GRIMACE)
            e.clenched = true;
        else
            e.mouthOpen = 0.5, e.teeth = true, e.smile = -0.8;
        break;
    default:
        break;
    }
    // The talking cels: the same feeling with the mouth open.
    if (cel == talkingCel(cel - 1) && cel != TALK && cel != LAUGH_TALK && cel != SURPRISED_TALK &&
        cel != GRIMACE_TALK) {
        // Reached by eight talking cels: pleased, smug, annoyed, worried, bored, bluff, confident
        // and sad. The test asks whether this cel is the talking partner of the one before it,
        // which again depends on the FaceCel order. The maximum keeps a mouth that is already
        // wider.
        e.mouthOpen = std::max(e.mouthOpen, 0.55);
        // Teeth show only in a smiling mouth: pleased (0.85), smug (0.35) and confident (0.5) get
        // them, while bluff at 0.1 and the downturned mouths do not.
        e.teeth = e.smile > 0.3;
    }
    // What the character always wears on the head stays through every feeling.
    e.pipeInMouth = false;
    // Hats, spectacles and earrings are kept in the look, so a fresh Expression cannot lose them.
    // The pipe is cleared just above for every cel, which leaves it in the mouth only in the idle
    // pose that asks for it.
    return e;
}

} // namespace assets
