#pragma once

#include "tableroom/CharacterBase.h"
#include "tableroom/ReactionCategory.h"

#include <cstdint>

class CasinoServices;
class Player;
class Script;

// The character of a seat, built from its record in the character archive: a character id without
// a record gives an empty figure that shows nothing and plays no clip. The play scripts ask it for
// reaction clips by number; the user's Attitude decides whether one plays.
class PokerCharacter : public CharacterBase {
public:
    // Reads the record of the id; the views are hidden until start.
    PokerCharacter(int32_t seat, int32_t characterId, CasinoServices& casino);
    ~PokerCharacter() override = default;

    // Poses 0, 1, 6 and 7 face right with the left offsets; the others take the + 1 pictures and
    // the right offsets. The base view stands at the anchor, the clip view at its offset from it.
    void setPose(int32_t pose) override;

    // Plays the clip when the category passes the Attitude; otherwise a script (not null) waits
    // CardSpeed x 20 ticks, so a reaction left out still leaves a pause. The script's wake is set
    // here: the asking state sets none of its own after the call.
    void triggerReaction(Script* script, int32_t clip, ReactionCategory category);
    // Reaction clip n with its own category; 6 and 7 are one request that plays either at random.
    void reactClip(Script* script, int32_t clip);

    // The seat's character as the play scripts need it; null for a seat without one.
    static PokerCharacter* ofSeat(const Player* seat);

private:
    // Copies the record's fields; false when the archive has none (or a damaged one) for the id.
    bool loadRecord();
};

// What the table room makes for a seat: the character of the id at the seat (hidden), or null
// when memory ran out.
SeatCharacter* makePokerCharacter(int32_t seat, int32_t characterId, CasinoServices& casino);
