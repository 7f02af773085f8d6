/*
 * Plays whole poker hands on a real table with no screen and checks the table's bookkeeping after
 * each step. The constructor seats the players and seeds the random pools. play() then starts the
 * hand cycle once per hand, moves the clock to the innermost script's wake tick, lets it take one
 * step and compares money, cards and pot counts with what they were before. At the end of a hand
 * it rebuilds the pot's layers from what each seat put in and holds the awards against winners
 * found by the reference evaluator. A table of SimulatedFamily entries supplies what differs
 * between board, draw and stud games, and the reference functions know nothing of the pot.
 */
#include "support/HandSimulation.h"

#include "support/ReferenceEvaluator.h"
#include "support/TableFakes.h"
#include "support/TableInvariants.h"

#include "cards/PlayingCard.h"
#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/RandomPool.h"
#include "engine/Script.h"
#include "table/GameList.h"
#include "table/Player.h"
#include "table/TableGlobals.h"
#include "tableroom/BoardHand.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawTurnRules.h"
#include "tableroom/HandScripts.h"
#include "tableroom/PokerBoardPlayScript.h"
#include "tableroom/PokerDrawPlayScript.h"
#include "tableroom/PokerStudPlayScript.h"
#include "tableroom/StudHandState.h"
#include "tableroom/StudTurnRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

// Answers null for a script of another kind, such as the deal. play() relies on that null to tell
// betting steps from dealing steps.
const BettingTurn* boardPlayTurn(Script& play) {
    auto* script = dynamic_cast<PokerBoardPlayScript*>(&play);
    return script ? &script->turn : nullptr;
}

// Any action at all, often one the pot must mend (a check while owing, a raise past the cap).
AiAction quickDecision(const BettingTurnState&) {
    // Out of ten draws one folds, two check, four call, one bets and two raise. Calls lead so that
    // many hands reach a showdown instead of ending early in folds.
    static constexpr AiAction ACTIONS[10] = {AI_FOLD, AI_CHECK, AI_CHECK, AI_CALL,  AI_CALL,
                                             AI_CALL, AI_BET,   AI_RAISE, AI_RAISE, AI_CALL};
    return ACTIONS[randomBelow(10)];
}

void useQuickBoardDecisions(bool on) {
    setBoardDecisionStandIn(on ? quickDecision : nullptr);
}

void useQuickDrawDecisions(bool on) {
    setDrawDecisionStandIn(on ? quickDecision : nullptr);
}

// The 25 is the play script's state that awards a layer, matched against the state about to run.
// The null leaves the plain RAISE_CAP in force in every round, and the -1 is a state no step runs,
// so board hands are never marked as having a shared payment.
const SimulatedFamily BOARD_FAMILY = {&boardHand.turn,
                                      boardPlayTurn,
                                      25,
                                      useQuickBoardDecisions,
                                      HandSimulation::referenceBoardWinners,
                                      nullptr,
                                      -1};

const BettingTurn* drawPlayTurn(Script& play) {
    auto* script = dynamic_cast<PokerDrawPlayScript*>(&play);
    return script ? &script->betting : nullptr;
}

const SimulatedFamily DRAW_FAMILY = {&drawTurn,
                                     drawPlayTurn,
                                     PokerDrawPlayScript::AWARD,
                                     useQuickDrawDecisions,
                                     HandSimulation::referenceDrawWinners,
                                     nullptr,
                                     -1};

const BettingTurn* studPlayTurn(Script& play) {
    auto* script = dynamic_cast<PokerStudPlayScript*>(&play);
    return script ? &script->turn : nullptr;
}

void useQuickStudDecisions(bool on) {
    setStudDecisionStandIn(on ? quickDecision : nullptr);
}

// The Casino bring-in round allows one raise more: the completion of the bring-in.
int32_t studRoundRaiseCap(const PokerTable& table, const BettingTurnState& turn) {
    return table.getVenue() == VENUE_CASINO && turn.round == studFirstStreet(table) ? RAISE_CAP + 1
                                                                                    : RAISE_CAP;
}

// Unlike the other two families, stud has its own raise cap and a state that makes a shared
// payment. Once MATCH_PAY has run, the hand's awards are checked only as a sum, since money then
// moves between seats outside the layers.
const SimulatedFamily STUD_FAMILY = {&studHand(),
                                     studPlayTurn,
                                     PokerStudPlayScript::AWARD,
                                     useQuickStudDecisions,
                                     HandSimulation::referenceStudWinners,
                                     studRoundRaiseCap,
                                     PokerStudPlayScript::MATCH_PAY};

// The room's hand cycle as far as the hands need it: the deal, then the play script, each a sub-script.
class HandCycle : public Script {
public:
    // Keeps a reference to the pointer, not the table itself, because the cycle is built while the
    // pointer is still null and the table is made later.
    explicit HandCycle(PokerTable*& table) : table(table) {}
    // State 0 deals, state 1 plays and the state after that marks the hand as done. Each of the
    // first two hands over to a sub-script, and the cycle goes on only when that one has ended.
    void run(int newState) override {
        Script::run(newState);
        switch (newState) {
        case 0:
            handDone = false;
            table->startDeal(); // makes the deal script this one's sub-script
            break;
        case 1:
            setSubScript(makePlayScript(table->getFamily()));
            break;
        default:
            handDone = true;
            break;
        }
    }
    // The flag must be cleared here as well as in state 0, because play() tests it before the
    // first step and would otherwise skip each hand after the first. State -1 makes 0 the next to
    // run, and the wait gives the cycle a wake tick again, as one of 0 counts as asleep.
    void newHand() {
        handDone = false;
        setState(-1);
        waitTicks(0);
    }
    PokerTable*& table;
    bool handDone = false;
};

// Cards arrive at once; the deal goes to the hand cycle.
class SimulationRoom : public FakeRoom {
public:
    // Reached from table->startDeal() in the cycle's state 0, so the deal script ends up beneath
    // the script that asked for the deal.
    void startDealScript(GameFamily family) override {
        if (cycle)
            cycle->setSubScript(makeDealScript(family));
    }
    // No motion will ever finish and wake the script, so it is cued here at once. The null motion
    // is harmless because moveCard() ignores it.
    CardMotion* beginCardMotion(Script* script) override {
        cueScript(script);
        return nullptr;
    }
    void moveCard(CardMotion*, PlayingCard&, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void playSound(int32_t) override {}
    void applyMenuMarks(const MenuMarks&) override {}
    // Counts requests instead of keeping a flag, so nested ones must all be undone before
    // waitCursorShown() answers false.
    void setWaitCursor(bool on) override { waitDepth += on ? 1 : -1; }
    HandCycle* cycle = nullptr;
    int waitDepth = 0;
};

std::vector<CardCode> codes(const CardList& cards) {
    return std::vector<CardCode>(cards.cards, cards.cards + cards.count);
}

constexpr EvaluatorSwitches HIGH = {true, true, true, true};
// Also judges lowball draw hands in referenceDrawWinners(), so a change here alters both games.
constexpr EvaluatorSwitches OMAHA_LOW = {false, false, true, false};

// The best of two hole cards with three board cards.
HandValue omahaReference(const std::vector<CardCode>& hole, const std::vector<CardCode>& board, bool high) {
    // Four hole cards and five board cards give 6 x 10 = 60 hands to compare. With fewer than two
    // hole cards or three board cards nothing is tried and the default value comes back.
    HandValue best;
    bool first = true;
    for (size_t a = 0; a < hole.size(); ++a)
        for (size_t b = a + 1; b < hole.size(); ++b)
            for (size_t c = 0; c < board.size(); ++c)
                for (size_t d = c + 1; d < board.size(); ++d)
                    for (size_t e = d + 1; e < board.size(); ++e) {
                        const HandValue v = referenceValue({hole[a], hole[b], board[c], board[d], board[e]},
                                                           high ? HIGH : OMAHA_LOW);
                        // The first hand is taken whatever it is, so the default value of best
                        // never enters a comparison. This matters for the low, where a small
                        // default could not be beaten.
                        if (first || (high ? v > best : v < best))
                            best = v;
                        first = false;
                    }
    return best;
}

// Finds the seats sharing the best value, in the order given. With values 5, 7 and 7 for seats 1,
// 3 and 4 and the higher better, the list goes {1}, {3}, {3, 4}. It is empty when no seat has a
// value.
template <typename Better>
std::vector<int32_t> bestSeats(const std::vector<int32_t>& seats, const std::map<int32_t, HandValue>& values,
                               Better better) {
    std::vector<int32_t> winners;
    for (int32_t s : seats) {
        auto found = values.find(s);
        // A seat without a value does not compete, which is how an Omaha hand that fails to
        // qualify for the low stays out of it.
        if (found == values.end())
            continue;
        if (winners.empty() || better(found->second, values.at(winners.front())))
            winners = {s};
        else if (found->second == values.at(winners.front()))
            winners.push_back(s);
    }
    return winners;
}

} // namespace

// A null answer is expected for families without a simulation: play() reports it as a fault and
// useQuickDecisions() passes over it.
const SimulatedFamily* simulatedFamily(GameFamily family) {
    switch (family) {
    case FAMILY_BOARD:
        return &BOARD_FAMILY;
    case FAMILY_DRAW:
        return &DRAW_FAMILY;
    case FAMILY_STUD:
        return &STUD_FAMILY;
    default:
        return nullptr;
    }
}

// Winners go into the high list even in lowball, where the smallest value wins. The low list stays
// empty, so checkAwards() gives them the whole layer and not half of it.
LayerWinners HandSimulation::referenceDrawWinners(const PokerTable& table,
                                                  const std::vector<int32_t>& seats) {
    // Lowball's ace counts low, and straights and flushes count for nothing.
    const bool lowball = table.getHighLowMode() == LOW_ONLY;
    std::map<int32_t, HandValue> values;
    for (int32_t s : seats)
        values[s] = referenceValue(codes(table.getSeat(s)->handCards()), lowball ? OMAHA_LOW : HIGH);
    LayerWinners result;
    if (lowball)
        result.high = bestSeats(seats, values, [](HandValue a, HandValue b) { return a < b; });
    else
        result.high = bestSeats(seats, values, [](HandValue a, HandValue b) { return a > b; });
    return result;
}

namespace {

// Every registered family's decision stand-in on or off.
void useQuickDecisions(bool on) {
    // All families are switched together because Dealer's Choice can change the family from one
    // hand to the next, while the constructor sets the decisions only once.
    for (GameFamily family : {FAMILY_DRAW, FAMILY_STUD, FAMILY_BOARD, FAMILY_NETWORK_DRAW})
        if (const SimulatedFamily* f = simulatedFamily(family))
            if (f->useQuickDecisions)
                f->useQuickDecisions(on);
}

} // namespace

// The high list holds the best hands under the wild rule. The low list holds either the best low
// hands or the one seat with the winning split card, and stays empty when nobody has such a card,
// which leaves the whole layer to the high.
LayerWinners HandSimulation::referenceStudWinners(const PokerTable& table,
                                                  const std::vector<int32_t>& seats) {
    LayerWinners result;
    std::map<int32_t, HandValue> high, low;
    // The split card's rank among the seat's cards that count for it, the better the higher.
    std::map<int32_t, int> split;
    const CardCode queenOfSpades = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);
    for (int32_t s : seats) {
        const Player& seat = *table.getSeat(s);
        // The cards without any wild rule applied. The low hand is read from these, so a wild card
        // can improve only the high.
        const std::vector<CardCode> plain = codes(seat.handCards());
        switch (table.getWildRule()) {
        case WILD_THREES_NINES:
            high[s] = referenceValue(codes(seat.allCards()), HIGH);
            break;
        case WILD_QUEEN_OF_SPADES:
            high[s] = referenceValue(codes(seat.handCardsQueenWild()), HIGH);
            break;
        default:
            high[s] = referenceValue(plain, HIGH);
            break;
        }
        if (table.getHighLowMode() == HIGH_LOW)
            low[s] = referenceValue(plain, {false, true, true, false});
        // The high-spade rule looks at the hole cards alone, while the other split rules look at
        // all the seat's cards.
        const std::vector<CardCode> counted =
            table.getSplitRule() == SPLIT_HIGH_SPADE ? codes(seat.holeCards()) : plain;
        for (CardCode c : counted) {
            const bool spade = c.suit().value == SUIT_SPADES;
            // A rank of -1 means the card does not count. Under the queen rule only the queen of
            // spades gets 1; under the other split rules each spade gets the low four bits of its
            // code, which rise from deuce to ace.
            int rank = -1;
            if (table.getSplitRule() == SPLIT_QUEEN_OF_SPADES)
                rank = c == queenOfSpades ? 1 : -1;
            else if (table.getSplitRule() != SPLIT_NONE && spade)
                rank = c.value & 0x0F;
            if (rank >= 0 && (!split.count(s) || rank > split[s]))
                split[s] = rank;
        }
    }
    result.high = bestSeats(seats, high, [](HandValue a, HandValue b) { return a > b; });
    if (table.getHighLowMode() == HIGH_LOW)
        result.low = bestSeats(seats, low, [](HandValue a, HandValue b) { return a < b; });
    // One seat takes the split half without ties, since the deck has each spade once and two seats
    // cannot hold the same rank.
    for (const auto& [s, rank] : split)
        if (result.low.empty() || rank > split[result.low.front()])
            result.low = {s};
    return result;
}

LayerWinners HandSimulation::referenceBoardWinners(const PokerTable& table,
                                                   const std::vector<int32_t>& seats) {
    LayerWinners result;
    const std::vector<CardCode> board = codes(table.boardSeat->handCards());
    std::map<int32_t, HandValue> high, low;
    const auto higher = [](HandValue a, HandValue b) { return a > b; };
    const auto lower = [](HandValue a, HandValue b) { return a < b; };
    switch (table.getDealKind()) {
    case DEAL_HOLDEM:
        for (int32_t s : seats) {
            // Hole and board cards are pooled, so a hand may use any number of either. Omaha below
            // must use exactly two and three.
            std::vector<CardCode> cards = codes(table.getSeat(s)->handCards());
            cards.insert(cards.end(), board.begin(), board.end());
            high[s] = referenceValue(cards, HIGH);
        }
        result.high = bestSeats(seats, high, higher);
        return result;
    case DEAL_OMAHA: {
        const bool hiLo = table.getHighLowMode() != HIGH_ONLY;
        for (int32_t s : seats) {
            const std::vector<CardCode> hole = codes(table.getSeat(s)->handCards());
            high[s] = omahaReference(hole, board, true);
            if (hiLo) {
                const HandValue v = omahaReference(hole, board, false);
                // A low must be better than nine high: 8 7 5 4 2 qualifies, while 9 5 4 3 2 or any
                // pair does not. If no seat qualifies the low list is empty and the high takes
                // everything.
                if (v < HandValue::make(HAND_HIGH_CARD, RANK_NINE))
                    low[s] = v;
            }
        }
        result.high = bestSeats(seats, high, higher);
        result.low = bestSeats(seats, low, lower);
        return result;
    }
    case DEAL_CINCINNATI: {
        SuitCode suit;
        table.getSplitSuit(suit);
        const bool splitHigh = table.isSplitHigh() != 0;
        std::map<int32_t, int> splitRank;
        for (int32_t s : seats) {
            // The hole cards are kept apart from the pooled cards because a board card of the
            // split suit belongs to no seat and must not win the split.
            const std::vector<CardCode> hole = codes(table.getSeat(s)->handCards());
            std::vector<CardCode> cards = hole;
            cards.insert(cards.end(), board.begin(), board.end());
            high[s] = referenceValue(cards, HIGH);
            // The seat's card of the split suit that ranks highest (the ace high) or lowest (the ace
            // low).
            for (CardCode c : hole)
                if (c.suit().value == suit.value) {
                    const int face = c.value & 0x0F;
                    // With the lowest card winning, the ace becomes -1 and so beats the deuce.
                    // With the highest winning it keeps its face value and beats the king.
                    const int rank = !splitHigh && face == CARD_RANK_ACE ? -1 : face;
                    auto found = splitRank.find(s);
                    if (found == splitRank.end() || (splitHigh ? rank > found->second : rank < found->second))
                        splitRank[s] = rank;
                }
        }
        result.high = bestSeats(seats, high, higher);
        for (int32_t s : seats) {
            auto found = splitRank.find(s);
            if (found == splitRank.end())
                continue;
            if (result.low.empty() || (splitHigh ? found->second > splitRank[result.low.front()]
                                                 : found->second < splitRank[result.low.front()]))
                result.low = {s};
        }
        return result;
    }
    default:
        // Criss Cross: the declarations and the both-ways rule are the pot's to settle.
        result.unjudged = true;
        return result;
    }
}

// Everything one simulation owns. The table is held by a plain pointer so that the destructor can
// delete it while the room, casino and pool it works with still exist.
struct HandSimulation::Parts {
    SimulationSetup setup;
    Game game;
    SimulationRoom room;
    FakeCasino casino;
    RandomPool pool;
    PokerTable* table = nullptr;
    HandCycle cycle{table};
    const SimulatedFamily* family = nullptr;

    // The hand under way.
    int hand = 0;
    // Money at the seats when the hand began. This and the next two are in money, while layers,
    // awarded and contributed are in chip units, so the two groups must not be mixed without the
    // chip unit.
    int64_t constant = 0;
    // The part of the pot's stated total that already lies with the seats. It is subtracted so
    // that the same money is not counted twice.
    int64_t paidOut = 0;
    // Money the pot has released but no seat has received yet. It must never go below zero and
    // must be zero when the hand ends.
    int64_t pendingReturn = 0;
    int32_t startMoney[8] = {};
    std::vector<std::pair<int32_t, std::vector<int32_t>>> layers; // amount (units) and seats, the top first
    int32_t awarded[8] = {};
    int32_t contributed[8] = {};
    bool sharedPayment = false;
    SimulationResult result;

    // Keeps the first eight faults, as one broken step tends to cause more. State -1 stands for
    // checks made on the hand as a whole.
    void fault(const std::string& what, int state) {
        if (result.faults.size() >= 8)
            return;
        std::ostringstream text;
        text << "hand " << hand << " state " << state << ": " << what;
        result.faults.push_back(text.str());
    }

    int64_t seatMoney() const { return moneyAtSeats(*table); }

    // The deepest sub-script is the one whose turn it is to run, so its wake tick and state are
    // the ones play() must read.
    Script* innermost() {
        Script* script = &cycle;
        while (script->subScript)
            script = script->subScript;
        return script;
    }

    void refill() {
        for (int i = 0; i < setup.seats; ++i) {
            Player& seat = *table->getSeat(i);
            // Only a seat with less than two big bets is topped up. Seats past the end of the
            // money list use its last entry: with {500, 200}, seat 0 gets 500 and all others 200.
            // The list must not be empty.
            if (seat.getMoney() < table->getChipUnit() * table->getBigBet() * 2)
                seat.setMoney(setup.money[std::min<size_t>(i, setup.money.size() - 1)]);
        }
    }

    void checkCards(int script) {
        checkTableCards(*table, [&](const std::string& what) { fault(what, script); });
    }

    void checkPot(int script, bool inPlay) {
        const BettingPot& pot = table->pot;
        const BettingTurnState& turn = *family->turn;
        int active = 0, live = 0;
        for (int i = 0; i < 8; ++i) {
            const Player* seat = table->getSeat(i);
            if (!seat)
                continue;
            if (seat->getMoney() < 0)
                fault("seat " + std::to_string(i) + " holds negative money", script);
            if (seat->isInHand() == IN_HAND_ACTIVE)
                ++active;
            if (seat->isInHand() == IN_HAND_ACTIVE || seat->isInHand() == IN_HAND_ALL_IN)
                ++live;
        }
        // The three counts are compared only between the blinds and the uncalled bet, with at
        // least two seats dealt in. With four seats active, one all in and three folded, the pot
        // must say 4 able to act and 5 in the hand, and stillIn must be 5.
        if (inPlay && turn.dealtIn >= 2) {
            if (pot.playersInHand() != live)
                fault("the pot has " + std::to_string(pot.playersInHand()) +
                          " seats in the hand, the seats " + std::to_string(live),
                      script);
            if (pot.playersAbleToAct() != active)
                fault("the pot has " + std::to_string(pot.playersAbleToAct()) +
                          " seats able to act, the seats " + std::to_string(active),
                      script);
            if (turn.stillIn != live)
                fault("stillIn " + std::to_string(turn.stillIn) + " for " + std::to_string(live) + " seats",
                      script);
        }
    }

    // The layers the hand's gross payments make (what each seat put in, before anything came back):
    // each level of a seat still in the hand, the top one first, with its seats.
    void computeLayers() {
        // Suppose A is all in for 100, B and C put in 300 each and D folded after 50. The levels
        // are 300 and 100. The top layer takes 200 from each of B and C, 400 for those two; the
        // lower takes 100 + 100 + 100 + 50, 350 for A, B and C. Together that is the 750 paid in.
        layers.clear();
        std::set<int32_t, std::greater<>> levels;
        for (int i = 0; i < 8; ++i) {
            const Player* seat = table->getSeat(i);
            if (seat && seat->isInHand() != IN_HAND_OUT && seat->isInHand() != IN_HAND_FOLDED)
                levels.insert(contributed[i]);
        }
        std::vector<int32_t> levelList(levels.begin(), levels.end());
        for (size_t k = 0; k < levelList.size(); ++k) {
            const int32_t top = levelList[k];
            const int32_t bottom = k + 1 < levelList.size() ? levelList[k + 1] : 0;
            int32_t amount = 0;
            std::vector<int32_t> seats;
            for (int i = 0; i < 8; ++i) {
                const Player* seat = table->getSeat(i);
                if (!seat || seat->isInHand() == IN_HAND_OUT)
                    continue;
                // Folded money above the top level can only go to the top layer.
                const int32_t c = k == 0 ? contributed[i] : std::min(contributed[i], top);
                amount += std::max(0, c - bottom);
                if (seat->isInHand() != IN_HAND_FOLDED && contributed[i] >= top)
                    seats.push_back(i);
            }
            // A live seat that put in nothing makes a level of zero, which would otherwise leave
            // an empty layer at the bottom.
            if (amount > 0)
                layers.push_back({amount, seats});
        }
    }

    // Every step's money moves: out of a seat is put in, into a seat is won or given back.
    void countMoves(const int32_t (&before)[8]) {
        for (int i = 0; i < 8; ++i)
            if (const Player* seat = table->getSeat(i)) {
                // Both tallies are gross. A seat that bets 300 and gets 100 back has contributed
                // 300 and been awarded 100, and computeLayers() gives it a top layer of 100 of its
                // own to match. Only the net change of a step is seen.
                const int32_t units = (seat->getMoney() - before[i]) / table->getChipUnit();
                (units < 0 ? contributed[i] : awarded[i]) += units < 0 ? -units : units;
            }
    }

    // What the awards paid against the layers the commitments make, each split among the winners the
    // reference finds: the sum exactly, each seat to within the odd units of the layers' splits.
    void checkAwards() {
        int64_t expectedSum = 0, paidSum = 0;
        int32_t expected[8] = {};
        // A share's odd units all go to one of its winners, and a split's odd unit to either half.
        int32_t slack = 0;
        bool judged = !sharedPayment;
        for (const auto& [amount, seats] : layers) {
            expectedSum += amount;
            // The loop goes on after a layer that cannot be judged, because the sum of all layers
            // is still compared with what was paid.
            if (!judged)
                continue;
            // A layer with one seat is an uncontested bet, so it goes to that seat without asking
            // the reference.
            if (seats.size() == 1) {
                expected[seats.front()] += amount;
                continue;
            }
            const LayerWinners winners = family->reference(*table, seats);
            if (winners.unjudged) {
                judged = false;
                continue;
            }
            // A layer of 75 with two high winners and one low winner splits into 37 and 38. Each
            // high winner is expected to get 18 and the low winner 38, and the slack grows by 2
            // and then by 1.
            const bool split = !winners.low.empty() && !winners.high.empty();
            const int32_t highPart = split ? amount / 2 : amount;
            auto share = [&](const std::vector<int32_t>& who, int32_t part) {
                for (int32_t s : who)
                    expected[s] += part / int32_t(who.size());
                slack += int32_t(who.size()) - 1 + (split ? 1 : 0);
            };
            share(winners.high.empty() ? winners.low : winners.high, highPart);
            if (split)
                share(winners.low, amount - highPart);
        }
        for (int i = 0; i < 8; ++i)
            paidSum += awarded[i];
        // This must hold exactly even when the winners are not judged: no unit may appear or
        // vanish between the seats and the pot.
        if (paidSum != expectedSum)
            fault("the seats put in " + std::to_string(expectedSum) + " and took " + std::to_string(paidSum),
                  -1);
        if (!judged)
            return;
        // The slack of all layers is added up and allowed to every seat, so a difference of a few
        // odd units passes, but a layer paid to the wrong seat shows once it is larger than that.
        for (int i = 0; i < 8; ++i)
            if (awarded[i] < expected[i] - slack || awarded[i] > expected[i] + slack) {
                std::ostringstream text;
                text << "seat " << i << " was paid " << awarded[i] << ", the reference gives it "
                     << expected[i] << " of layers";
                for (const auto& [amount, seats] : layers) {
                    text << " [" << amount << ":";
                    for (int32_t s : seats)
                        text << ' ' << s;
                    text << ']';
                }
                for (int k = 0; k < 8; ++k)
                    if (const Player* seat = table->getSeat(k))
                        text << "\n  seat " << k << ": " << startMoney[k] << " -> " << seat->getMoney()
                             << ", state " << seat->isInHand() << ", pot index " << seat->getPotIndex();
                fault(text.str(), -1);
            }
    }
};

HandSimulation::HandSimulation(const SimulationSetup& setup) : parts(std::make_unique<Parts>()) {
    // Must come first, because the game object and the random pool installed below are globals
    // themselves.
    resetGlobals();
    Parts& p = *parts;
    p.setup = setup;
    theGame = &p.game;
    // The clock starts at 1 because a wake tick of 0 means asleep.
    p.game.frameTick = 1;
    p.pool.reseed(setup.seed);
    setApplicationRandomPool(&p.pool);
    p.room.cycle = &p.cycle;
    p.table = new PokerTable(p.room, p.casino);
    p.table->init();
    p.table->selectGame(setup.game);
    p.table->setTableLevel(setup.level);
    p.table->setStakesMultiplier(setup.multiplier);
    p.table->tutorialMode = 0;
    p.table->showHandsMode = 0;
    // The deck shuffles from a pool of its own, so it needs its own seed. Seed 1 gives 7920 here:
    // the cards repeat with the setup's seed, yet start from a different number than the
    // application's pool.
    p.table->deck->pool->reseed(setup.seed * 7919u + 1u);
    for (int i = 0; i < 8; ++i) {
        Player& seat = *p.table->getSeat(i);
        // Tested before the seat count, so a human may sit beyond the computer seats. A humanSeat
        // outside 0 to 7 leaves the table without one.
        if (i == setup.humanSeat) {
            seat.setKind(PLAYER_HUMAN);
            seat.setMoney(setup.money[std::min<size_t>(i, setup.money.size() - 1)]);
        } else if (i < setup.seats) {
            seat.setKind(PLAYER_COMPUTER);
            // Gives numbers 1 to 11 that shift with the seed: seed 3 makes seat 0 number 4 and
            // seat 7 number 11.
            seat.setPersonality(1 + (i + int(setup.seed)) % 11);
            seat.applyPersonality();
            seat.setMoney(setup.money[std::min<size_t>(i, setup.money.size() - 1)]);
        } else {
            seat.setKind(PLAYER_EMPTY);
            seat.setMoney(0);
        }
    }
    if (setup.tournamentHands > 0)
        p.table->startTournament(setup.tournamentHands, setup.money.front(), 8 - setup.seats);
    p.family = simulatedFamily(p.table->getFamily());
    useQuickDecisions(!setup.realDecisions);
    p.cycle.attach(nullptr);
    p.cycle.setState(99); // idle until the first hand
    p.cycle.wakeTick = 0;
}

HandSimulation::~HandSimulation() {
    Parts& p = *parts;
    useQuickDecisions(false);
    // The running deal or play script goes before the table it works on. The globals are cleared
    // last, so that none still points into the parts, which are freed after this body.
    p.cycle.setSubScript(nullptr);
    delete p.table;
    p.table = nullptr;
    setApplicationRandomPool(nullptr);
    theGame = nullptr;
}

bool HandSimulation::waitCursorShown() const {
    return parts->room.waitDepth > 0;
}

PokerTable& HandSimulation::table() {
    return *parts->table;
}

// The table carries on from one call to the next, but the result starts afresh. Without checking,
// only hands and steps are counted, and faults come only from a stuck or endless hand or an
// unknown family.
SimulationResult HandSimulation::play(int count, bool checking) {
    Parts& p = *parts;
    p.result = {};
    for (int h = 0; h < count && p.result.faults.empty(); ++h) {
        p.hand = h;
        // Runs before the money is noted below, as does the refill, so that changes they make are
        // not taken for a fault.
        if (p.setup.betweenHands)
            p.setup.betweenHands(*p.table);
        if (p.setup.refill)
            p.refill();
        // A Dealer's Choice dealer picks the game now, as the deal panel's Deal button has it; a
        // human dealer's pick stands in for the panel's.
        if (!p.table->chooseDealersChoiceGame())
            p.table->setRules(DEALERS_CHOICE_PANEL_GAMES[randomBelow(DEALERS_CHOICE_PANEL_CHOICES)]);
        // Read again for each hand, after the rules are settled, since the dealer's pick may have
        // changed the family.
        p.family = simulatedFamily(p.table->getFamily());
        if (!p.family) {
            p.fault("no simulated family for game " + std::to_string(p.table->getRulesGame()), -1);
            break;
        }
        for (int i = 0; i < 8; ++i)
            p.startMoney[i] = p.table->getSeat(i)->getMoney();
        // A pot won without a call keeps its total into the next hand although the money is long
        // paid. Counting it as paid out makes the books balance until the pot is cleared.
        p.paidOut = int64_t(p.table->pot.potTotal()) * p.table->getChipUnit();
        p.constant = p.seatMoney();
        p.layers.clear();
        for (int i = 0; i < 8; ++i)
            p.awarded[i] = p.contributed[i] = 0;
        const int layersBefore = p.result.layers;
        p.sharedPayment = false;
        p.pendingReturn = 0;
        p.cycle.newHand();
        int64_t steps = 0;
        while (!p.cycle.handDone) {
            Script* runner = p.innermost();
            // Nothing outside the scripts runs here, so a sleeping innermost script would never be
            // woken and the loop would not end.
            if (runner->wakeTick == 0) {
                p.fault("every script sleeps with nobody to wake it", runner->state());
                break;
            }
            if (++steps > STEP_BUDGET) {
                p.fault("the hand ran past its step budget", runner->state());
                break;
            }
            // Jumps straight to the wake tick, so waits cost no time, but always moves on by at
            // least one. From tick 10, a wake tick of 40 gives 40 and one of 5 gives 11.
            p.game.frameTick = std::max(p.game.frameTick + 1, runner->wakeTick);
            if (p.setup.panels)
                if (const BettingTurn* runnerTurn = p.family->playTurn(*runner))
                    const_cast<BettingTurn*>(runnerTurn)->setPanels(p.setup.panels);
            // The step about to run. It has to be read before update(), which moves the state on
            // and may end the script.
            const int nextState = runner->state() + 1;
            const bool inPlay = p.family->playTurn(*runner) != nullptr;
            const BettingTurn* runnerTurn = p.family->playTurn(*runner);
            // Taken as a copy because the script that holds the original may be gone after the
            // step.
            const BettingTurnStates states = runnerTurn ? runnerTurn->states : BettingTurnStates{};
            const bool award = inPlay && nextState == p.family->awardState;
            const bool handWon = inPlay && nextState == states.handWon;
            int32_t before[8] = {};
            for (int i = 0; i < 8; ++i)
                before[i] = p.table->getSeat(i)->getMoney();
            const int64_t moneyBefore = p.seatMoney();
            const int64_t potBefore = int64_t(p.table->pot.potTotal()) * p.table->getChipUnit();
            p.cycle.update();
            if (!checking)
                continue;
            p.countMoves(before);
            // The hand's scripts run directly under the cycle; one that ended is gone.
            const BettingTurn* turn = p.cycle.subScript ? p.family->playTurn(*p.cycle.subScript) : nullptr;
            if (p.setup.afterStep)
                p.setup.afterStep(nextState, turn);
            // The pot gives up each layer it awards, but keeps the total of a hand won without a call.
            if (handWon)
                p.paidOut += p.seatMoney() - moneyBefore;
            if (award)
                ++p.result.layers;
            if (handWon)
                ++p.result.handsWonUncalled;
            // An empty pot states no total, so there is nothing left to set off against it.
            if (p.table->pot.potTotal() == 0)
                p.paidOut = 0;
            // An uncalled bet the pot gave back is with nobody until the script returns it to its seat.
            const int32_t unit = p.table->getChipUnit();
            const int64_t potNow = int64_t(p.table->pot.potTotal()) * unit;
            // Say the pot falls from 300 to 200 with nothing paid in: 100 was released and must
            // equal the returned amount, and it waits in pendingReturn until a later step gives it
            // to a seat. Award steps and uncalled wins are left out because there the pot pays
            // winners.
            if (!award && !handWon && potNow != 0) {
                int64_t paidIn = 0, given = 0;
                for (int i = 0; i < 8; ++i) {
                    const int64_t delta = p.table->getSeat(i)->getMoney() - before[i];
                    (delta < 0 ? paidIn : given) += delta < 0 ? -delta : delta;
                }
                const int64_t released = potBefore + paidIn - potNow;
                if (released != 0 && released != int64_t(p.table->pot.returnedAmount()) * unit)
                    p.fault("the pot let go of " + std::to_string(released) + " but returns " +
                                std::to_string(p.table->pot.returnedAmount()),
                            nextState);
                p.pendingReturn += released - given;
                if (p.pendingReturn < 0)
                    p.fault("a seat was given money the pot did not let go of", nextState);
            }
            // The central rule of the simulation: seats, pot and money in transit, less what the
            // pot still states but has paid, always come to the sum at the start of the hand.
            const int64_t total = p.seatMoney() + potNow + p.pendingReturn - p.paidOut;
            if (total != p.constant)
                p.fault("the money came to " + std::to_string(total) + " instead of " +
                            std::to_string(p.constant),
                        nextState);
            p.checkCards(nextState);
            // Relies on the betting states being numbered in order from the blinds to the uncalled
            // bet. It also needs the play script to be still there after the step.
            const bool betting = turn && nextState >= states.blinds && nextState <= states.uncalledBet;
            p.checkPot(nextState, betting);
            const int32_t cap =
                p.family->roundRaiseCap ? p.family->roundRaiseCap(*p.table, *p.family->turn) : RAISE_CAP;
            if (inPlay && nextState == p.family->sharedPaymentState)
                p.sharedPayment = true;
            if (betting && turn->cappedRaises > cap)
                p.fault(std::to_string(turn->cappedRaises) + " raises in one round", nextState);
        }
        p.result.steps += steps;
        if (checking && p.result.faults.empty()) {
            if (p.pendingReturn != 0)
                p.fault("an uncalled bet of " + std::to_string(p.pendingReturn) + " never went back", -1);
            // After a showdown both sides are zero, as each award empties its layer. After an
            // uncalled win the pot still states its total, which must then equal the amount paid.
            if (int64_t(p.table->pot.potTotal()) * p.table->getChipUnit() != p.paidOut)
                p.fault("the hand ended with " + std::to_string(p.paidOut) + " of a pot of " +
                            std::to_string(p.table->pot.potTotal()) + " paid",
                        -1);
            // Only now are the contributions complete and the seats' final states known, and
            // checkAwards() needs the layers built first.
            p.computeLayers();
            p.checkAwards();
            if (p.result.layers > layersBefore)
                ++p.result.showdowns;
        }
        ++p.result.hands;
    }
    return p.result;
}
