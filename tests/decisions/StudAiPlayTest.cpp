/*
 * Plays random stud hands from seating to last street and lets the decision code choose each
 * action, so that wrong choices stop the run as test failures. A StudHand drives one hand: it
 * seats players, collects antes, deals, then alternates dealing and betting until a street limit
 * or a flag ends it. The pot steers the betting: a result of zero or more is the pot index of the
 * next player, which seatOfPot turns into a table seat. playHands repeats this on one table with
 * one generator, and the counts gathered in PlayLog let the tests prove that the rare paths were
 * reached.
 */
#include "opponents/decisions/StudAi.h"

#include "engine/RandomPool.h"
#include "opponents/decisions/StudAiSideChoices.h"
#include "support/PotActions.h"
#include "support/TableFakes.h"
#include "table/Player.h"
#include "table/StudSeats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Whole stud hands on a real table, every seat deciding with the real pool of random numbers: every
// game at both venues where the game list has it, 2 to 8 seats, every personality, Baseball's extra
// cards and matches of the pot, Murder's and The Bitch's redeals. Every decision must be an action the
// pot allows at that moment.

namespace {

constexpr int16_t RAISE_CAP = 3;

// play() draws from this list and the first test walks it, so a game added here must also come up
// more than 10 times. With nine games, 270 hands give about 30 each.
const GameIndex GAMES[] = {
    GAME_7_CARD_STUD, GAME_7_CARD_STUD_HI_LO, GAME_FRIDAY_7_CARD_STUD, GAME_FRIDAY_7_CARD_STUD_HI_LO,
    GAME_5_CARD_STUD, GAME_BASEBALL,          GAME_HIGH_CHICAGO,       GAME_MURDER,
    GAME_THE_BITCH};

// Values for a player's in-hand state. Zero means the seat has no part in the hand, either because
// it is empty or because it was made to sit out.
constexpr int32_t ACTIVE = 1, ALL_IN = 2, FOLDED = 3;

// Totals over all hands of one playHands call. The arrays are indexed directly by action, by game
// and by the match answer (0 folds, 1 matches), so a new action or game value must stay inside
// their sizes.
struct PlayLog {
    std::vector<int16_t> actions;
    int decisions[5] = {};
    int byGame[24] = {};
    int matches[2] = {};
    int redeals = 0;
    int lastStreets = 0;
};

// Deck positions 13 x suit (spades, clubs, diamonds, hearts) + face (ace, deuce .. king).
bool isFour(int position) {
    // The four is the fourth face of a suit, so this accepts positions 3, 16, 29 and 42.
    return position % 13 == 3;
}
bool isThree(int position) {
    return position % 13 == 2;
}
bool isQueenOfSpades(int position) {
    // Spades are the first suit, so the queen sits at 13 x 0 + 11.
    return position == 11;
}

// One object plays one hand, but the table outlives it. Whatever an earlier hand left on the seats
// has to be reset in seatPlayers().
class StudHand {
public:
    StudHand(PokerTable& table, std::mt19937& rng, PlayLog& log) : table(table), rng(rng), log(log) {}

    void play() {
        const GameIndex game = GAMES[rng() % std::size(GAMES)];
        table.selectGame(game);
        ++log.byGame[game];
        sevenCard = table.getDealKind() == DEAL_SEVEN_STUD;
        // A street's number is the count of regular cards a seat holds after it. Seven-card games
        // start from two hole cards, so the first street dealt is 3; five-card games start from
        // one, so it is 2.
        firstStreet = sevenCard ? 3 : 2;
        lastStreet = sevenCard ? 7 : 5;
        seatPlayers();
        // A failed ASSERT leaves only the function it stands in. If seatPlayers() stops that way,
        // dealtIn is still 0 and the hand ends here.
        if (dealtIn < 2)
            return;
        table.pot.beginHand(dealtIn);
        if (!ante())
            return;
        shuffle();
        dealHoleCards();
        for (int16_t street = firstStreet; street <= lastStreet && !over; ++street) {
            if (!dealStreet(street)) {
                if (over)
                    return;
                // The loop's increment runs after continue, so one less than the first street is
                // needed: in a seven-card game 2 becomes 3 again.
                street = static_cast<int16_t>(firstStreet - 1); // redealt: the streets start over
                continue;
            }
            if (over)
                return;
            // When the betting is over because players are all in, the remaining streets are still
            // dealt, only without a betting round.
            if (!bettingOver && table.pot.playersAbleToAct() >= 2)
                bet(street);
            if (street == lastStreet && !over)
                ++log.lastStreets;
        }
    }

private:
    PokerTable& table;
    std::mt19937& rng;
    PlayLog& log;
    bool sevenCard = true;
    int16_t firstStreet = 3, lastStreet = 7;
    // dealtIn stays fixed once the seats are chosen. stillIn drops by one with each fold and goes
    // on counting players who are all in.
    int16_t dealtIn = 0, stillIn = 0;
    // Inverse of the players' pot indices. Only the first dealtIn entries have a meaning.
    int16_t seatOfPot[8] = {};
    std::vector<int> deck;
    size_t nextCard = 0;
    // over stops the hand at once, while bettingOver stops only the bets and lets the cards run
    // on.
    bool over = false, bettingOver = false;
    int redeals = 0;

    Player& seat(int s) { return *table.getSeat(s); }
    int16_t potIndexOf(int s) { return static_cast<int16_t>(seat(s).getPotIndex()); }
    // An all-in player has no more decisions to make but still receives cards, so both states
    // count.
    bool stillHolds(int s) {
        const int32_t state = seat(s).getKind() == PLAYER_EMPTY ? 0 : seat(s).isInHand();
        return state == ACTIVE || state == ALL_IN;
    }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // The first entries of the shuffled order are the occupied seats, which leaves random gaps
    // between players. Taking the dealer from the same entries keeps the button off an empty
    // chair.
    void seatPlayers() {
        std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(order.begin(), order.end(), rng);
        const int occupied = uniform(2, 8);
        for (int s = 0; s < 8; ++s) {
            Player& p = seat(s);
            const bool here =
                std::find(order.begin(), order.begin() + occupied, s) != order.begin() + occupied;
            // Done for empty seats too, because a seat left empty now may have held cards in the
            // hand before.
            p.clearCards();
            p.setPotIndex(-1);
            if (!here) {
                p.setKind(PLAYER_EMPTY);
                p.setInHand(0);
                continue;
            }
            p.setKind(PLAYER_COMPUTER);
            // 11 and 12 are the human's numbers: the same decision is the advice.
            p.setPersonality(uniform(1, 12));
            p.applyPersonality();
            p.setMoney(uniform(25, 600));
            p.setInHand(ACTIVE);
        }
        table.setDealer(order[uniform(0, occupied - 1)]);
        if (sevenCard) {
            int count = occupied;
            // Eight hands of seven cards would need 56 cards and the deck has 52; seven hands need
            // 49. Five-card games fit eight players with 40, so nobody sits out there.
            while (count > 7) {
                const int32_t out = studSeatToSitOut(table);
                ASSERT_GE(out, 0);
                seat(out).setInHand(0);
                --count;
            }
        }
        dealtIn = stillIn = 0;
        for (int s = 0; s < 8; ++s) {
            if (seat(s).getKind() == PLAYER_EMPTY || seat(s).isInHand() != ACTIVE)
                continue;
            // Pot indices run without gaps in seat order. With seats 1, 4 and 6 active they become
            // 0, 1 and 2, and a player sitting out keeps -1.
            seat(s).setPotIndex(dealtIn);
            seatOfPot[dealtIn++] = static_cast<int16_t>(s);
            studAiForgetSeat(static_cast<int16_t>(s));
        }
        stillIn = dealtIn;
        if (sevenCard) {
            EXPECT_LE(dealtIn, 7);
        }
    }

    // Starts with pot index 0 and follows the pot from player to player, charging each stack
    // before posting its ante. False means the pot ended the antes in some way other than a
    // completed round.
    bool ante() {
        BettingPot& pot = table.pot;
        pot.beginAnteRound(table.getAnte(), 0);
        PotResult result = 0;
        while (result >= 0) {
            Player& p = seat(seatOfPot[result]);
            p.setMoney(p.getMoney() - table.getAnte());
            result = pot.postAnte();
        }
        return result == POT_ROUND_OVER;
    }

    void shuffle() {
        // Refilled in order before shuffling, so a redeal gets all 52 cards back and the new order
        // depends on the generator alone.
        deck.resize(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        nextCard = 0;
    }

    // One card into the seat's hand, or into its second list (Baseball's extra cards); false when the
    // deck is used up, which ends the hand.
    bool give(int s, bool extra, int& position) {
        // Baseball can get here: seven full hands take 49 cards, and four fours face up would earn
        // four more, 53 in all.
        if (nextCard >= deck.size()) {
            over = true;
            return false;
        }
        position = deck[nextCard++];
        PlayingCard* card = table.deck->cardAt(position);
        (extra ? seat(s).secondList : seat(s).hand)->addHead(card);
        return true;
    }

    // Deals one card per seat in each pass. Since it asks stillHolds(), players who folded before
    // a redeal get no new cards.
    void dealHoleCards() {
        for (int pass = 0; pass < (sevenCard ? 2 : 1); ++pass)
            for (int s = 0; s < 8; ++s) {
                int position;
                if (stillHolds(s) && !give(s, false, position))
                    return;
            }
    }

    // The street's card to every seat still in, with the special cards; false after a redeal or when the
    // hand ended.
    bool dealStreet(int16_t street) {
        for (int step = 1; step <= 8; ++step) {
            // Step 1 is the seat after the dealer and step 8 comes back to the dealer, who is
            // served last.
            const int s = (table.getDealer() + step) % 8;
            if (!stillHolds(s))
                continue;
            int position;
            if (!give(s, false, position))
                return false;
            // The seventh card is dealt face down, so it can neither force a redeal nor earn or
            // cost anything.
            if (street == 7)
                continue;
            if (table.getFaceUpRule() == FACEUP_QUEEN_REDEAL && isQueenOfSpades(position)) {
                redeal();
                return false;
            }
            if (table.getFaceUpRule() != FACEUP_BASEBALL)
                continue;
            // A four up earns another card beside the hand; a three up asks for the pot to be matched.
            bool three = isThree(position);
            // An extra card can be a four itself and earn another, so the loop looks at each new
            // card. A four, a four and then a three give two extra cards and one question about
            // the pot.
            while (isFour(position)) {
                if (!give(s, true, position))
                    return false;
                three = three || isThree(position);
            }
            // A player already all in has nothing left to match with and is not asked. Several
            // threes in one turn still lead to a single question.
            if (three && seat(s).isInHand() == ACTIVE && !bettingOver) {
                matchOrFold(s, street);
                if (over)
                    return false;
            }
        }
        return true;
    }

    void redeal() {
        ++log.redeals;
        // Three redeals are carried out in a hand and the fourth queen ends it, which keeps play()
        // from starting over without limit. The log counts that fourth one too.
        if (++redeals > 3) {
            over = true;
            return;
        }
        studAiResetSeats();
        for (int s = 0; s < 8; ++s)
            seat(s).clearCards();
        table.pot.resetHandCounters();
        shuffle();
        dealHoleCards();
    }

    void matchOrFold(int s, int16_t street) {
        BettingPot& pot = table.pot;
        Player& p = seat(s);
        // The decision is given only the street, so the table must already point at the seat that
        // has to answer.
        table.setCurrentSeat(s);
        const int match = studAiMatchOrFold(street);
        ASSERT_TRUE(match == 0 || match == 1);
        ++log.matches[match];
        // The street is expected in the seat's memory whichever answer was given, a fold included.
        ASSERT_EQ(StudAiSeatMemory::potMatchedStreet[s], street);
        if (match) {
            const int32_t owed = pot.potTotal();
            // A stack equal to the pot goes the all-in way: with 30 against a pot of 30 the player
            // pays 30 and is left with nothing.
            if (p.getMoney() > owed) {
                pot.addToAllLive(owed);
                p.setMoney(p.getMoney() - owed);
                return;
            }
            pot.addToAllLive(p.getMoney());
            p.setMoney(0);
            p.setInHand(ALL_IN);
            if (pot.markAllIn(potIndexOf(s)) == POT_ALL_IN)
                bettingOver = true;
            return;
        }
        // Folding is a move within a round, so one is opened with this seat first to act. The
        // others then check it to its end, and the guard bounds that loop.
        pot.beginRound(potIndexOf(s), -1);
        p.setInHand(FOLDED);
        --stillIn;
        PotResult result = pot.fold();
        if (result == POT_ONE_LEFT) {
            over = true;
            return;
        }
        if (result == POT_ALL_IN)
            bettingOver = true;
        for (int guard = 0; result >= 0 && guard < 16; ++guard)
            result = pot.check();
    }

    void bet(int16_t street) {
        BettingPot& pot = table.pot;
        const bool casino = table.getVenue() == VENUE_CASINO;
        // The higher limits begin on the fifth street of seven-card games and on the fourth of
        // five-card games.
        const bool late = street >= (sevenCard ? 5 : 4);
        const int32_t fixedBet = late ? table.getBigBet() : table.getSmallBet();
        const int32_t smallBlind = table.getSmallBlind();
        PotResult acting;
        // On a casino's first street the bring-in is a forced payment, not a decision. The loop
        // below starts with the player the pot names after it.
        if (casino && street == firstStreet) {
            const int32_t bringIn = studBringInSeat(table);
            ASSERT_GE(bringIn, 0);
            pot.beginRound(potIndexOf(bringIn), RAISE_CAP + 1);
            acting = pot.postBlind(smallBlind, 1);
            seat(bringIn).setMoney(seat(bringIn).getMoney() - smallBlind);
        } else {
            // Both helpers work from the up cards, which have changed since the last round, so
            // they run again before anyone decides.
            if (table.getSplitRule() == SPLIT_HIGH_SPADE)
                highChicagoFindHighSpade();
            else if (!sevenCard)
                fiveStudBestPossibleHands();
            const int32_t opener = studOpenerSeat(table);
            ASSERT_GE(opener, 0);
            pot.beginRound(potIndexOf(opener), RAISE_CAP);
            acting = potIndexOf(opener);
        }
        while (acting >= 0) {
            const int16_t s = seatOfPot[acting];
            Player& p = seat(s);
            table.setCurrentSeat(s);
            // Cleared so that the range check after a bet or raise sees a style set by this
            // decision and not one left from an earlier turn.
            p.setBetStyle(0);
            const AiAction action = studAiDecide(street, dealtIn, stillIn, smallBlind);
            ASSERT_TRUE(potAllows(pot, action)) << "game " << table.getGame() << " street " << street
                                                << " seat " << s << " action " << action;
            const int16_t intent = StudAiSeatMemory::intent[s];
            ASSERT_TRUE(intent >= STUD_INTENT_PRICE_RIGHT && intent <= STUD_INTENT_BLUFF_3) << intent;
            if (action == AI_BET || action == AI_RAISE) {
                ASSERT_GE(p.getBetStyle(), 1);
                ASSERT_LE(p.getBetStyle(), table.getSplitRule() == SPLIT_MURDER ? 4 : 3);
            }
            log.actions.push_back(action);
            ++log.decisions[action];

            int32_t amount = fixedBet;
            if (!casino)
                amount = p.chooseBet(table.getSpreadMin(),
                                     late ? table.getSpreadMaxLate() : table.getSpreadMaxEarly());
            const int owed = pot.amountToCall();
            // The full price of the action. A raise pays the call first: 10 owed and a raise of 20
            // cost 30.
            const int cost = action == AI_CALL    ? owed
                             : action == AI_BET   ? amount
                             : action == AI_RAISE ? owed + amount
                                                  : 0;
            const int money = p.getMoney();
            // Spending the last of the stack counts as all in, even when it covers the price
            // exactly.
            const bool shortOfIt = cost >= money;
            PotResult result = POT_ROUND_OVER;
            switch (action) {
            case AI_FOLD:
                result = pot.fold();
                p.setInHand(FOLDED);
                --stillIn;
                break;
            case AI_CHECK:
                result = pot.check();
                break;
            case AI_CALL:
                result = shortOfIt ? pot.callAllIn(money) : pot.call();
                break;
            case AI_BET:
                result = shortOfIt ? pot.betAllIn(money) : pot.bet(amount);
                break;
            default:
                // With 10 owed and a raise of 20, a stack of 40 raises in full, 25 calls and
                // raises all in by the remaining 15, and 8 is an all-in call.
                result = !shortOfIt     ? pot.raise(amount)
                         : money > owed ? pot.raiseAllIn(money - owed)
                                        : pot.callAllIn(money);
                break;
            }
            if (shortOfIt && action != AI_FOLD && action != AI_CHECK) {
                p.setInHand(ALL_IN);
                p.setMoney(0);
            } else {
                p.setMoney(money - cost);
            }
            // Getting the same player back would mean the turn did not move on, and the loop could
            // then go on without end.
            ASSERT_NE(result, acting) << "the pot refused the action";
            if (result == POT_ONE_LEFT) {
                over = true;
                return;
            }
            if (result == POT_ALL_IN)
                bettingOver = true;
            acting = result;
        }
    }
};

// Seeds two sources: the application's pool, which the decisions draw from, and a local generator
// for games, seats, stacks and cards. Both must be seeded for a run to repeat. A fatal failure
// stops further hands.
PlayLog playHands(uint32_t seed, int hands) {
    TableFixture f;
    PokerTable& table = f.build();
    applicationRandomPool().reseed(seed);
    std::mt19937 rng(seed);
    PlayLog log;
    for (int hand = 0; hand < hands && !::testing::Test::HasFatalFailure(); ++hand)
        StudHand(table, rng, log).play();
    return log;
}

TEST(StudAiPlayTest, EveryDecisionOnRandomTablesIsLegal) {
    const PlayLog log = playHands(20240611u, 270);
    // An ASSERT inside playHands does not leave this test, so it is checked here before the counts
    // are judged.
    ASSERT_FALSE(HasFatalFailure());
    // Every action, every game, the matches and the redeals came up, so the checks covered them all.
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.decisions[action], 0) << action;
    for (GameIndex game : GAMES)
        EXPECT_GT(log.byGame[game], 10) << game;
    EXPECT_GT(log.matches[0] + log.matches[1], 0);
    EXPECT_GT(log.redeals, 0);
    // Also counts hands that reached the last street with the betting already over. The standard
    // leaves shuffle and the distributions to each library, so the counts for a seed can differ
    // between toolchains.
    EXPECT_GT(log.lastStreets, 20);
}

// The second run gets a new table but shares the process with the first, so decision state that
// leaked across and changed an action would show up. The check for an empty list keeps two runs
// without decisions from passing as equal.
TEST(StudAiPlayTest, SameSeedSamePlay) {
    const PlayLog first = playHands(11u, 40);
    const PlayLog second = playHands(11u, 40);
    ASSERT_FALSE(first.actions.empty());
    EXPECT_EQ(first.actions, second.actions);
}

} // namespace
