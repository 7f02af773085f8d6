#include "support/TableRoomGame.h"

#include "cards/PlayingCard.h"
#include "cards/PlayingCardView.h"
#include "engine/ViewMover.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/PokerDrawPlayScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tablegame;

// Whole draw hands in the program with the families' own scripts, the human checking or calling
// every bet; frames are saved before and after the draw and at the showdown, to be looked at.
class DrawHandPicturesTest : public TableRoomGame {
protected:
    static PokerDrawPlayScript* playScript() {
        Script* script = room() && room()->script ? room()->script->subScript : nullptr;
        return dynamic_cast<PokerDrawPlayScript*>(script);
    }
    static bool inState(int first, int last) {
        const PokerDrawPlayScript* play = playScript();
        // A state runs once it is the script's state + 1.
        return play && play->state() + 1 >= first && play->state() + 1 <= last;
    }
    // The human answers the action panel with check or call whenever it is up.
    static void keepCalling() {
        ActionPanel* panel = room()->actionPanel;
        if (panel && panel->visible)
            panel->choose(CHOICE_CHECK_CALL);
    }
    static bool cardsAtRest() {
        for (int i = 0; i < table()->deck->count(); ++i) {
            const PlayingCard* card = table()->deck->cardAt(i);
            if (card->view && card->view->mover && card->view->mover->active)
                return false;
        }
        return true;
    }

    // One hand of the game: the human throws the cards at the panel positions given.
    void playHand(GameIndex game, const std::string& name, std::initializer_list<int> throws) {
        atTheTable();
        step("the game and its own scripts", [game] {
            setHandScriptMakers(nullptr, nullptr);
            table()->selectGame(game);
        });
        step("deal", [] { startHand(); });
        waitFor("the draw panel", [] {
            keepCalling();
            return room()->drawPanel->visible && cardsAtRest();
        });
        letFramesPass("the panel drawn");
        step("before the draw", [this, name, throws] {
            EXPECT_TRUE(saveFrame(name + "-before-draw.png"));
            for (int position : throws)
                room()->drawPanel->toggle(position);
        });
        letFramesPass("the marks drawn");
        step("marks", [this, name] {
            EXPECT_TRUE(saveFrame(name + "-marked.png"));
            room()->drawPanel->onOK();
        });
        waitFor("the replacements", [] {
            Player* seat = human();
            return seat->cardsDrawn >= 0 && seat->cardCount() == 5 && drawHand.afterDraw &&
                   inState(PokerDrawPlayScript::ROUND_START, 12) && cardsAtRest();
        });
        letFramesPass("the new cards drawn");
        step("after the draw", [this, name, throws] {
            EXPECT_EQ(human()->cardsDrawn, static_cast<int32_t>(throws.size()));
            EXPECT_TRUE(saveFrame(name + "-after-draw.png"));
        });
        step(
            "the showdown",
            [] {
                keepCalling();
                return inState(PokerDrawPlayScript::AWARD, PokerDrawPlayScript::AWARD);
            },
            [] {}, 120000);
        letFramesPass("the hands shown");
        step("showdown", [this, name] { EXPECT_TRUE(saveFrame(name + "-showdown.png")); });
        step(
            "the hand over", waitingForTheDeal, [] {}, 120000);
        EXPECT_EQ(play(), 0);
    }
};

TEST_F(DrawHandPicturesTest, FiveCardDrawWithADrawOfThree) {
    playHand(GAME_5_CARD_DRAW, "draw-five-card", {0, 1, 2});
}

TEST_F(DrawHandPicturesTest, Lowball) {
    playHand(GAME_LOWBALL, "draw-lowball", {4});
}

} // namespace
