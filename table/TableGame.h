#pragma once

#include "table/GameRules.h"
#include "table/MenuMarks.h"

#include <cstdint>

// The game of the table and the rules in force. During a Dealer's Choice hand the game stays 23
// while the rules game and the record are those of the game chosen for the hand.
class TableGame {
public:
    // Stores the game and sets the rules that follow from it: a Casino or Friday Night game sets
    // its own rules, Dealer's Choice keeps the rules until a hand's game is chosen, network play
    // sets the network rules. The menu changes of the venue are added to marks. The caller then
    // writes the deal panel's texts (gameTitle, gameVenueText) and sets the table level again, so the
    // limits label follows the venue.
    void selectGame(GameIndex newGame, MenuMarks& marks);
    // The rules of a game for the coming hands; Dealer's Choice and network play only record the game.
    void setRules(GameIndex game);

    // Whether the limits label shows the spread limits rather than the structured bets.
    bool showsSpreadLimits() const {
        return rules.venue == VENUE_FRIDAY_NIGHT || game == GAME_DEALERS_CHOICE;
    }

    GameIndex getGame() const { return game; }
    GameIndex getRulesGame() const { return rulesGame; }
    DealKind getDealKind() const { return rules.dealKind; }
    GameFamily getFamily() const { return rules.family; }
    HighLowMode getHighLowMode() const { return rules.highLow; }
    HiLoVariant getHiLoVariant() const { return rules.hiLoVariant; }
    Venue getVenue() const { return rules.venue; }
    WildRule getWildRule() const { return rules.wildRule; }
    FaceUpRule getFaceUpRule() const { return rules.faceUpRule; }
    SplitRule getSplitRule() const { return rules.splitRule; }
    OpenRule getOpenRule() const { return rules.openRule; }

    // Cincinnati: the board card 1..4 whose suit splits the pot. A number of 0 or less changes nothing
    // and answers false.
    bool setSplitCard(int32_t n);
    int32_t getSplitCard() const { return splitCard; }

    GameIndex game = 0;
    GameIndex rulesGame = 0;
    GameRules rules;
    int32_t splitCard = 0;
};
