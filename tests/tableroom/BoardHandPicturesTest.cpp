#include "support/TableRoomGame.h"

#include "table/GameRules.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/PokerBoardPlayScript.h"

#include <gtest/gtest.h>

namespace {

using namespace tablegame;

// The innermost script of the hand cycle: the hand's deal or play script while one runs.
Script* handScript() {
    Script* script = TableRoomGame::room() ? TableRoomGame::room()->script : nullptr;
    while (script && script->subScript)
        script = script->subScript;
    return script;
}

// The human checks or calls whenever the action panel waits for it.
bool humanAnswered() {
    auto* play = dynamic_cast<PokerBoardPlayScript*>(handScript());
    ActionPanel* panel = TableRoomGame::room()->actionPanel;
    if (play && panel && play->state() + 1 == play->turn.states.humanChoice && panel->result() == 0)
        panel->choose(CHOICE_CHECK_CALL);
    return true;
}

int boardCards() {
    return TableRoomGame::table()->boardSeat->cardCount();
}

class BoardHandPictures : public TableRoomGame {};

// A Texas Hold'em hand through the real scripts, as the player sees it: the deal, the flop, the
// turn, the river and the showdown with its balloons.
TEST_F(BoardHandPictures, ATexasHoldemHandFromTheDealToTheShowdown) {
    atTheTable();
    step("the real hand scripts and Texas Hold'em", [] {
        setHandScriptMakers(nullptr, nullptr);
        table()->selectGame(GAME_TEXAS_HOLDEM);
        table()->tutorialMode = 0;
        startHand();
    });
    waitFor("the hole cards", [] {
        humanAnswered();
        return dynamic_cast<PokerBoardPlayScript*>(handScript()) != nullptr;
    });
    letFramesPass("the deal drawn", 500);
    step("the deal", [this] { EXPECT_TRUE(saveFrame("holdem-deal.png")); });
    const struct {
        int cards;
        const char* picture;
    } streets[] = {{3, "holdem-flop.png"}, {4, "holdem-turn.png"}, {5, "holdem-river.png"}};
    for (const auto& street : streets) {
        const int cards = street.cards;
        waitFor(street.picture,
                [cards] { return humanAnswered() && (boardCards() >= cards || table()->isHandOver()); });
        letFramesPass("the cards arrive", 800);
        step(street.picture, [this, picture = street.picture] { EXPECT_TRUE(saveFrame(picture)); });
    }
    waitFor("the awards", [] {
        humanAnswered();
        auto* play = dynamic_cast<PokerBoardPlayScript*>(handScript());
        return table()->isHandOver() || (play && play->state() >= 26);
    });
    letFramesPass("the balloons drawn", 300);
    step("the showdown", [this] { EXPECT_TRUE(saveFrame("holdem-showdown.png")); });
    waitFor("the hand's end", [] { return humanAnswered() && table()->isHandOver(); });
    play();
}

} // namespace
