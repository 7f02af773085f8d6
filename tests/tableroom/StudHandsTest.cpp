// Whole hands of the stud games over the table fakes, with the invariants of tests/support/StudHands.h
// checked after every state, and rigged decks that reach each special card.

#include "support/StudHands.h"
#include "support/ScriptedTurnPanels.h"

#include "opponents/decisions/StudAiSeatMemory.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using S = PokerStudPlayScript;

struct GameCase {
    GameIndex game;
    int seats;
};

// Every stud game at each venue the game list has it at.
const GameCase ALL_STUD_GAMES[] = {
    {GAME_7_CARD_STUD, 7},        {GAME_7_CARD_STUD_HI_LO, 6},
    {GAME_FRIDAY_7_CARD_STUD, 5}, {GAME_FRIDAY_7_CARD_STUD_HI_LO, 7},
    {GAME_5_CARD_STUD, 8},        {GAME_BASEBALL, 7},
    {GAME_HIGH_CHICAGO, 4},       {GAME_MURDER, 7},
    {GAME_THE_BITCH, 3},
};

TEST(StudHandsTest, EveryGameAtEveryVenuePlaysWholeHandsKeepingMoneyAndCards) {
    for (const GameCase& c : ALL_STUD_GAMES) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            StudHands hands(c.game, seed, c.seats);
            for (int hand = 0; hand < 3; ++hand) {
                SCOPED_TRACE("game " + std::to_string(c.game) + " seed " + std::to_string(seed) + " hand " +
                             std::to_string(hand));
                ASSERT_TRUE(hands.playHand());
                ASSERT_TRUE(hands.visited(S::END));
                EXPECT_TRUE(hands.visited(S::NEXT_LAYER) || hands.visited(S::HAND_WON));
            }
        }
    }
}

TEST(StudHandsTest, SevenCardGamesSeatSevenOfEight) {
    StudHands hands(GAME_7_CARD_STUD, 5, 8);
    int dealt = -1;
    ASSERT_TRUE(hands.playHand([&](int state) {
        if (state == S::START)
            dealt = studHand().dealtIn;
    }));
    EXPECT_EQ(dealt, 7);
    int out = 0;
    for (int s = 0; s < 8; ++s)
        out += hands.seat(s).getPotIndex() < 0 ? 1 : 0;
    EXPECT_EQ(out, 1);
}

// Two seats that ante all they have: every card is dealt without betting, and both show down.
// Positions: the first seat after the dealer takes 0, 2 (hole), 4, 6, 8, 10 (up) and 12 (hole); the
// other 1, 3, 5, 7, 9, 11 and 13.
std::vector<CardCode> twoSeatDeck(CardCode firstHole, CardCode secondUp) {
    return {firstHole,
            studCard(CARD_RANK_FIVE, SUIT_HEARTS),
            studCard(CARD_RANK_TWO, SUIT_HEARTS),
            studCard(CARD_RANK_SIX, SUIT_DIAMONDS),
            studCard(CARD_RANK_EIGHT, SUIT_CLUBS),
            secondUp,
            studCard(CARD_RANK_NINE, SUIT_DIAMONDS),
            studCard(CARD_RANK_TEN, SUIT_HEARTS),
            studCard(CARD_RANK_JACK, SUIT_CLUBS),
            studCard(CARD_RANK_QUEEN, SUIT_DIAMONDS),
            studCard(CARD_RANK_FOUR, SUIT_DIAMONDS),
            studCard(CARD_RANK_TWO, SUIT_CLUBS),
            studCard(CARD_RANK_THREE, SUIT_HEARTS),
            studCard(CARD_RANK_SEVEN, SUIT_CLUBS)};
}

struct SplitCase {
    GameIndex game;
    CardCode firstHole;
    CardCode secondUp;
    int splitTaker; // 0 the first seat after the dealer, 1 the other, -1 nobody
};

TEST(StudHandsTest, SplitCardsTakeTheSplitShareByEachGamesRule) {
    const CardCode kingOfSpades = studCard(CARD_RANK_KING, SUIT_SPADES);
    const CardCode aceOfSpades = studCard(CARD_RANK_ACE, SUIT_SPADES);
    const CardCode queenOfSpades = studCard(CARD_RANK_QUEEN, SUIT_SPADES);
    const CardCode aceOfHearts = studCard(CARD_RANK_ACE, SUIT_HEARTS);
    const SplitCase cases[] = {
        // High Chicago: the ace of spades showing does not count; the king in the hole does.
        {GAME_HIGH_CHICAGO, kingOfSpades, aceOfSpades, 0},
        // Murder: the highest spade anywhere, face up too.
        {GAME_MURDER, kingOfSpades, aceOfSpades, 1},
        // The Bitch: the queen of spades in the hole; nobody holds it, nobody takes the split share.
        {GAME_THE_BITCH, queenOfSpades, aceOfSpades, 0},
        {GAME_THE_BITCH, kingOfSpades, aceOfHearts, -1},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        StudHands hands(c.game, 11, 2, 5);
        hands.table->setAnte(5);
        hands.rig(twoSeatDeck(c.firstHole, c.secondUp));
        int split[2] = {-1, -1};
        int first = -1;
        ASSERT_TRUE(hands.playHand([&](int state) {
            if (state == S::START) {
                first = hands.table->getDealer() == 0 ? 1 : 0;
            }
            if (state == S::AWARD)
                for (int i = 0; i < 2; ++i)
                    split[i] = hands.table->pot.share(int16_t(hands.seat(i).getPotIndex()), 0);
        }));
        ASSERT_GE(first, 0);
        for (int who = 0; who < 2; ++who) {
            const int seat = who == 0 ? first : 1 - first;
            EXPECT_EQ(split[seat] > 0, who == c.splitTaker) << "seat " << seat;
        }
        EXPECT_EQ(hands.seatMoney(), 10);
    }
}

// 7 Card Stud Hi-Lo: the wheel is a straight for high and the best low, so it takes both halves.
TEST(StudHandsTest, HiLoWheelScoopsBothHalves) {
    StudHands hands(GAME_7_CARD_STUD_HI_LO, 5, 2, 5);
    hands.table->setAnte(5);
    hands.rig({studCard(CARD_RANK_ACE, SUIT_HEARTS), studCard(CARD_RANK_KING, SUIT_HEARTS),
               studCard(CARD_RANK_TWO, SUIT_DIAMONDS), studCard(CARD_RANK_KING, SUIT_CLUBS),
               studCard(CARD_RANK_THREE, SUIT_CLUBS), studCard(CARD_RANK_QUEEN, SUIT_SPADES),
               studCard(CARD_RANK_FOUR, SUIT_SPADES), studCard(CARD_RANK_JACK, SUIT_DIAMONDS),
               studCard(CARD_RANK_FIVE, SUIT_HEARTS), studCard(CARD_RANK_EIGHT, SUIT_HEARTS),
               studCard(CARD_RANK_KING, SUIT_DIAMONDS), studCard(CARD_RANK_SEVEN, SUIT_DIAMONDS),
               studCard(CARD_RANK_NINE, SUIT_CLUBS), studCard(CARD_RANK_SIX, SUIT_SPADES)});
    int16_t clipClass = -1;
    int32_t clipSeat = -1;
    ASSERT_TRUE(hands.playHand([&](int state) {
        if (state == S::HAND_END_CLIP) {
            clipClass = studHand().clipClass;
            clipSeat = studHand().clipSeat;
        }
    }));
    const int wheel = hands.table->getDealer() == 0 ? 1 : 0;
    EXPECT_EQ(hands.seat(wheel).getMoney(), 10);
    EXPECT_EQ(hands.seat(1 - wheel).getMoney(), 0);
    EXPECT_EQ(clipClass, HAND_END_SCOOP);
    EXPECT_EQ(clipSeat, wheel);
}

// Baseball with seats that anted all they had: the four fours face up on the first street go to one
// seat as extra cards, one after the other, and the deck runs out before the last card.
TEST(StudHandsTest, BaseballFoursEarnExtraCardsAndTheDeckRunningOutRedeals) {
    StudHands hands(GAME_BASEBALL, 21, 7, 5);
    hands.table->setAnte(5);
    std::vector<CardCode> deck;
    // Fourteen face-down cards without a four, then the fours.
    for (uint8_t rank : {CARD_RANK_ACE, CARD_RANK_KING, CARD_RANK_QUEEN, CARD_RANK_JACK})
        for (uint8_t suit : {SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS})
            deck.push_back(studCard(rank, suit));
    deck.push_back(studCard(CARD_RANK_TEN, SUIT_HEARTS));
    deck.push_back(studCard(CARD_RANK_TEN, SUIT_CLUBS));
    for (uint8_t suit : {SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_SPADES})
        deck.push_back(studCard(CARD_RANK_FOUR, suit));
    hands.rig(deck);
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    const size_t boxesBefore = platform::shownMessageBoxes().size();
    int extraCards = 0;
    bool aiForgotten = false;
    ASSERT_TRUE(hands.playHand([&](int state) {
        if (state == S::STREET_DEALT && studHand().round == 3 && extraCards == 0)
            for (int s = 0; s < 8; ++s)
                extraCards += hands.seat(s).secondList ? hands.seat(s).secondList->count() : 0;
        if (state == S::REDEAL_COLLECT) {
            aiForgotten = true;
            for (int16_t s = 0; s < STUD_AI_SEATS; ++s)
                aiForgotten = aiForgotten && StudAiSeatMemory::streetAnalysed[s] == -1 &&
                              StudAiSeatMemory::potMatchedStreet[s] == -1;
        }
    }));
    EXPECT_EQ(extraCards, 4);
    ASSERT_EQ(platform::shownMessageBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(platform::shownMessageBoxes().back().caption, "Out of Cards");
    EXPECT_TRUE(hands.visited(S::REDEAL_COLLECT));
    EXPECT_TRUE(aiForgotten);
    EXPECT_FALSE(hands.visited(S::MATCH_DECIDE)) << "all-in seats match nothing";
}

// Baseball: a three face up to a seat that can still bet asks it to match the pot, which grows by the
// pot once, however many seats are live.
TEST(StudHandsTest, BaseballThreeUpMatchesThePotOnce) {
    int matches = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StudHands hands(GAME_BASEBALL, seed, 5, 2000);
        std::vector<CardCode> deck;
        for (uint8_t rank : {CARD_RANK_ACE, CARD_RANK_KING})
            for (uint8_t suit : {SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_SPADES})
                deck.push_back(studCard(rank, suit));
        deck.push_back(studCard(CARD_RANK_QUEEN, SUIT_HEARTS));
        deck.push_back(studCard(CARD_RANK_QUEEN, SUIT_CLUBS));
        deck.push_back(studCard(CARD_RANK_THREE, SUIT_HEARTS)); // the first seat's first up card
        hands.rig(deck);
        int32_t potBefore = -1;
        int32_t potAfter = -1;
        int32_t seatBefore = 0;
        int32_t seatAfter = 0;
        int matcher = -1;
        ASSERT_TRUE(hands.playHand([&](int state) {
            if (state == S::MATCH_DECIDE) {
                matcher = hands.table->getCurrentSeat();
                potBefore = hands.table->pot.potTotal();
                seatBefore = hands.seat(matcher).getMoney();
            }
            if (state == S::MATCH_PAY) {
                potAfter = hands.table->pot.potTotal();
                seatAfter = hands.seat(matcher).getMoney();
            }
        }));
        ASSERT_GE(matcher, 0);
        if (potAfter >= 0) {
            ++matches;
            EXPECT_EQ(potAfter, 2 * potBefore);
            EXPECT_EQ(seatBefore - seatAfter, potBefore);
        }
    }
    EXPECT_GT(matches, 0);
}

// Murder: the queen of spades face up on the fourth street stops the deal; the cards are collected and
// the seats still in ante again and get new cards, the folded human among them no more.
TEST(StudHandsTest, MurderQueenOfSpadesUpRedealsWithoutTheFoldedSeats) {
    int redeals = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StudHands hands(GAME_MURDER, seed, 4, 2000);
        hands.seat(0).setKind(PLAYER_HUMAN);
        // The dealer moves on to seat 3: the folded human is the first seat after him.
        hands.table->rotations.mainRotationSeat = 2;
        ScriptedTurnPanels panels;
        panels.answer = [] { return TURN_CHOICE_FOLD; };
        hands.onPlayScript = [&](PokerStudPlayScript& play) { play.turn.setPanels(&panels); };
        // 8 face-down cards and 4 on the third street, then the queen on the fourth.
        std::vector<CardCode> deck;
        for (uint8_t rank : {CARD_RANK_TWO, CARD_RANK_FIVE, CARD_RANK_SEVEN})
            for (uint8_t suit : {SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_SPADES})
                deck.push_back(studCard(rank, suit));
        deck.push_back(studCard(CARD_RANK_QUEEN, SUIT_SPADES));
        hands.rig(deck);
        int dealtBefore = -1;
        int dealtAfter = -1;
        int stillInAfter = -1;
        int notFolded = -1;
        int foldedWithCards = 0;
        int humanState = -1;
        ASSERT_TRUE(hands.playHand([&](int state) {
            if (state == S::REDEAL_CLIP)
                dealtBefore = studHand().dealtIn;
            if (state == S::REDEAL_RESTART) {
                dealtAfter = studHand().dealtIn;
                stillInAfter = studHand().stillIn;
                humanState = hands.seat(0).isInHand();
                notFolded = 0;
                for (int s = 0; s < 4; ++s) {
                    const int inHand = hands.seat(s).isInHand();
                    notFolded += inHand == IN_HAND_ACTIVE || inHand == IN_HAND_ALL_IN ? 1 : 0;
                    foldedWithCards += inHand == IN_HAND_FOLDED && hands.seat(s).cardCount() > 0 ? 1 : 0;
                }
            }
        }));
        EXPECT_EQ(hands.table->getDealer(), 3);
        if (!hands.visited(S::REDEAL_COLLECT))
            continue; // the first street's betting ended the hand
        ++redeals;
        EXPECT_EQ(dealtAfter, dealtBefore);
        EXPECT_EQ(humanState, IN_HAND_FOLDED);
        EXPECT_EQ(stillInAfter, notFolded);
        EXPECT_LT(notFolded, dealtBefore);
        EXPECT_EQ(foldedWithCards, 0);
        EXPECT_EQ(hands.seat(1).observationBlock().handsDealt(OBSERVED_SEVEN_STUD_SPLIT, 0, 4), 1)
            << "the folded human was dealt in once";
    }
    EXPECT_GT(redeals, 0);
}

// The Casino bring-in: the completion offered on the action panel is the small bet less the bring-in,
// the human's raise puts exactly that in above the bring-in, and the bring-in is then complete.
TEST(StudHandsTest, CasinoBringInIsCompletedByTheFirstRaise) {
    StudHands hands(GAME_7_CARD_STUD, 3, 3, 2000);
    for (int s = 0; s < 3; ++s)
        hands.seat(s).setKind(PLAYER_HUMAN);
    ScriptedTurnPanels panels;
    bool raised = false;
    panels.answer = [&] {
        if (!raised) {
            raised = true;
            return TURN_CHOICE_BET_RAISE;
        }
        return TURN_CHOICE_CHECK_CALL;
    };
    hands.onPlayScript = [&](PokerStudPlayScript& play) { play.turn.setPanels(&panels); };
    int32_t committedAfterRaise = -1;
    int pendingAfterRaise = -1;
    int raiser = -1;
    int32_t raiserBefore = 0;
    ASSERT_TRUE(hands.playHand([&](int state) {
        if (state == S::TURN_SETUP && raiser < 0 && !raised) {
            raiser = hands.table->getCurrentSeat();
            raiserBefore = hands.seat(raiser).getMoney();
        }
        if (state == S::PERFORM && raised && pendingAfterRaise < 0) {
            pendingAfterRaise = studHand().bringInPending;
            committedAfterRaise = raiserBefore - hands.seat(raiser).getMoney();
        }
    }));
    const PokerTable& table = *hands.table;
    ASSERT_FALSE(panels.offered.empty());
    EXPECT_EQ(panels.offered.front(), (table.getSmallBet() - table.getSmallBlind()) * table.getChipUnit());
    EXPECT_EQ(panels.firstRounds.front(), 1);
    EXPECT_EQ(pendingAfterRaise, 0);
    EXPECT_EQ(committedAfterRaise, table.getSmallBet() * table.getChipUnit())
        << "the call of the bring-in and the completion";
}

} // namespace

namespace {

// The tutorial's lines of the third street rotate from one human turn to the next, across hands.
TEST(StudHandsTest, TutorialLinesOfTheThirdStreetRotate) {
    const struct {
        GameIndex game;
        std::vector<std::pair<std::string, std::string>> lines;
    } cases[] = {
        {GAME_BASEBALL,
         {{"3's and 9's Wild", ""},
          {"3 Showing Requires Match of Pot", ""},
          {"4 Showing Receives Another Card", ""}}},
        {GAME_MURDER,
         {{"High Spade Splits Pot", "Q of Spades Showing Forces Redeal"},
          {"High Spade Splits Pot", "Q of Spades \"in the hole\" is Wild"},
          {"Q of Spades Showing Forces Redeal", "Q of Spades \"in the hole\" is Wild"}}},
        {GAME_7_CARD_STUD, {{"Worst Card Showing Blind Open", ""}}},
        {GAME_FRIDAY_7_CARD_STUD_HI_LO, {{"High Hand Showing Opens", "5-4-3-2-A Best Low Hand"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("game " + std::to_string(c.game));
        StudHands hands(c.game, 4, 4, 2000);
        hands.seat(0).setKind(PLAYER_HUMAN);
        hands.table->tutorialMode = 1;
        ScriptedTurnPanels panels;
        hands.onPlayScript = [&](PokerStudPlayScript& play) { play.turn.setPanels(&panels); };
        std::vector<std::pair<std::string, std::string>> shown;
        for (int hand = 0; hand < 3; ++hand)
            ASSERT_TRUE(hands.playHand([&](int state) {
                if (state == S::HAND_VALUE && studHand().round == 3)
                    shown.emplace_back(hands.table->hintLabel1.text, hands.table->hintLabel2.text);
            }));
        ASSERT_GE(shown.size(), 3u);
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], c.lines[i % c.lines.size()]) << "turn " << i;
    }
}

} // namespace

namespace {

// With the hand values shown, the human's own action hides his hand's name but not the markers on his
// hole cards.
TEST(StudHandsTest, TheHumansHoleCardMarkersStayThroughHisTurns) {
    StudHands hands(GAME_FRIDAY_7_CARD_STUD, 6, 4, 2000);
    hands.seat(0).setKind(PLAYER_HUMAN);
    hands.table->showHandsMode = 1;
    ScriptedTurnPanels panels;
    hands.onPlayScript = [&](PokerStudPlayScript& play) { play.turn.setPanels(&panels); };
    int turns = 0;
    int unmarked = 0;
    ASSERT_TRUE(hands.playHand([&](int state) {
        if (state != S::PERFORM || hands.table->getCurrentSeat() != 0)
            return;
        ++turns;
        bool marked = false;
        for (const DisplayPicture& marker : hands.seat(0).markers)
            marked = marked || marker.shown;
        unmarked += marked ? 0 : 1;
    }));
    EXPECT_GT(turns, 0);
    EXPECT_EQ(unmarked, 0);
}

} // namespace

namespace {

// The last hand of a tournament: its winner's clip and panel follow the award, without the end-of-hand
// clip and the pause.
TEST(StudHandsTest, TheLastHandOfATournamentEndsInTheWinnersClipAndPanel) {
    int ended = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StudHands hands(GAME_FRIDAY_7_CARD_STUD, seed, 5, 1000);
        hands.table->tournamentOn = 1;
        hands.table->tournamentLength = 1;
        hands.table->tournamentHandsPlayed = 0;
        ASSERT_TRUE(hands.playHand());
        EXPECT_EQ(hands.table->getTournamentHandsPlayed(), 1);
        if (studHand().tournamentWinner < 0)
            continue; // a tie for the most money goes on
        ++ended;
        EXPECT_TRUE(hands.visited(S::WINNER_CLIP));
        EXPECT_TRUE(hands.visited(S::WINNER_PANEL));
        EXPECT_FALSE(hands.visited(S::END_PAUSE));
        int32_t richest = 0;
        for (int s = 0; s < 8; ++s)
            richest = std::max(richest, hands.seat(s).getMoney());
        EXPECT_EQ(hands.seat(studHand().tournamentWinner).getMoney(), richest);
    }
    EXPECT_GT(ended, 0);
}

} // namespace
