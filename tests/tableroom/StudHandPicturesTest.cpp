// Stud hands in the whole program on the headless platform, pictured at the end of each street's
// betting and at the showdown; the human checks and calls.

#include "support/ScriptedTurnPanels.h"
#include "support/TableRoomGame.h"

#include "cards/Deck.h"
#include "tableroom/DealStudScript.h"
#include "tableroom/MatchPotPanel.h"
#include "tableroom/PokerStudPlayScript.h"
#include "tableroom/StudHandState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tablegame;
using S = PokerStudPlayScript;

ScriptedTurnPanels& humanPanels() {
    static ScriptedTurnPanels panels;
    return panels;
}

Script* studDeal(GameFamily) {
    return new DealStudScript;
}

Script* studPlay(GameFamily) {
    auto* play = new PokerStudPlayScript;
    play->turn.setPanels(&humanPanels());
    return play;
}

PokerStudPlayScript* playScript() {
    RoomPoker* room = TableRoomGame::room();
    return room && room->script ? dynamic_cast<PokerStudPlayScript*>(room->script->subScript) : nullptr;
}

// The play script waits to run state next.
bool goesTo(int state) {
    const PokerStudPlayScript* play = playScript();
    return play && play->state() == state - 1;
}

// Puts a card of the rank still to be dealt at deck position p.
void placeRank(PokerTable& table, int p, uint8_t rank) {
    Deck& deck = *table.deck;
    for (int j = table.dealIndex; j < deck.count(); ++j)
        if (deck.cardAt(j)->cardCode().rank() == rank) {
            void* card = deck.getAt(j);
            deck.setAt(j, deck.getAt(p));
            deck.setAt(p, card);
            return;
        }
}

// Baseball's first street: the human is dealt a four face up (and a king as its extra card), the next
// computer seat after the human a three.
void rigFourAndThree(PokerTable& table) {
    std::vector<int> order;
    for (int step = 1; step <= 8; ++step) {
        const int seat = (table.getDealer() + step) % 8;
        if (table.getSeat(seat)->isInHand() == IN_HAND_ACTIVE)
            order.push_back(seat);
    }
    int p = table.dealIndex;
    bool fourDealt = false;
    for (int seat : order) {
        const PlayerKind kind = table.getSeat(seat)->getKind();
        if (!fourDealt && kind == PLAYER_HUMAN) {
            placeRank(table, p++, CARD_RANK_FOUR);
            placeRank(table, p, CARD_RANK_KING);
            fourDealt = true;
        } else if (fourDealt && kind == PLAYER_COMPUTER) {
            placeRank(table, p, CARD_RANK_THREE);
            return;
        }
        ++p;
    }
}

// A three dealt to the human asks the match-pot panel; the human matches.
void humanMatches() {
    if (goesTo(S::MATCH_POLL) && TableRoomGame::room()->matchPotPanel)
        TableRoomGame::room()->matchPotPanel->answer(MATCH_POT_MATCH);
}

class StudHandPicturesTest : public TableRoomGame {
protected:
    void pictureHand(GameIndex game, const std::string& name, bool fourAndThree) {
        atTheTable();
        step("the stud game", [game] {
            setHandScriptMakers(studDeal, studPlay);
            table()->selectGame(game);
            startHand();
        });
        waitFor("the hand dealt", [] { return playScript() != nullptr; });
        if (fourAndThree)
            step("a four and a three to come", [] { rigFourAndThree(*table()); });
        for (int street = 3; street <= 7; ++street) {
            step(
                name + " street " + std::to_string(street),
                [street] {
                    humanMatches();
                    return table()->isHandOver() ||
                           (studHand().round == street && (goesTo(S::NEXT_STREET) || goesTo(S::NEXT_LAYER)));
                },
                [this, name, street] {
                    if (!table()->isHandOver()) {
                        EXPECT_TRUE(saveFrame(name + "-street-" + std::to_string(street) + ".png"));
                    }
                },
                600000);
        }
        step(
            name + " showdown",
            [] {
                humanMatches();
                return table()->isHandOver() || goesTo(S::AFTER_PAUSE);
            },
            [this, name] {
                EXPECT_TRUE(goesTo(S::AFTER_PAUSE)) << "the hand went to the showdown";
                EXPECT_TRUE(saveFrame(name + "-showdown.png"));
            },
            600000);
        waitFor("the hand over", waitingForTheDeal);
        EXPECT_EQ(play(), 0);
    }
};

TEST_F(StudHandPicturesTest, SevenCardStudHand) {
    pictureHand(GAME_FRIDAY_7_CARD_STUD, "stud-seven", false);
}

TEST_F(StudHandPicturesTest, BaseballHandWithAFourAndAThreeUp) {
    pictureHand(GAME_BASEBALL, "stud-baseball", true);
}

} // namespace
