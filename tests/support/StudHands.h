#pragma once

// Whole stud hands over the table fakes: the deal and the play script run state by state (the fakes
// move no card and play no clip, so nothing waits for them), and after every state the hand is checked
// for what must always hold: the money on the table and in the pot never changes, each of the 52 cards
// is in exactly one place, and no betting round takes more raises than its cap. The deck may be rigged:
// the cards listed are dealt first, in their order, and the shuffles after the first card shuffle.

#include "support/ScriptedDraws.h"
#include "support/TableFakes.h"

#include "cards/CardCode.h"
#include "cards/Deck.h"
#include "engine/RandomPool.h"
#include "engine/Script.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DealStudScript.h"
#include "tableroom/PokerStudPlayScript.h"
#include "tableroom/StudHandState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct StudHands : TableFixture {
    static constexpr int STEP_LIMIT = 20000;

    // seats: the first seats play with money dollars each; the rest are empty.
    StudHands(GameIndex game, uint32_t seed, int seats = 7, int32_t money = 1000) {
        {
            ScriptedDraws draws{{3, 0, 2, 2, 4, 6, 8, 9, 1}}; // the start seat, then seven characters
            build();
        }
        pool.reseed(seed);
        setApplicationRandomPool(&pool);
        table->selectGame(game);
        for (int s = 0; s < 8; ++s) {
            Player& player = seat(s);
            player.setKind(s < seats ? PLAYER_COMPUTER : PLAYER_EMPTY);
            player.setMoney(s < seats ? money : 0);
        }
        table->deck->pool->reseed(seed * 7919u + 1);
    }
    ~StudHands() {
        restoreShuffle();
        setApplicationRandomPool(nullptr);
    }

    // The listed cards are dealt first (the hand's first shuffle leaves the deck as it is).
    void rig(const std::vector<CardCode>& first) {
        Deck& deck = *table->deck;
        deck.resetCards();
        for (size_t i = 0; i < first.size(); ++i)
            for (int j = int(i); j < deck.count(); ++j)
                if (deck.cardAt(j)->cardCode() == first[i]) {
                    void* card = deck.getAt(j);
                    deck.setAt(j, deck.getAt(int(i)));
                    deck.setAt(int(i), card);
                    break;
                }
        heldPool = deck.pool;
        deck.pool = nullptr;
    }

    int32_t seatMoney() const {
        int32_t sum = 0;
        for (int s = 0; s < 8; ++s)
            sum += table->getSeat(s)->getMoney();
        return sum;
    }
    // While the pot is open (from the deal's opening of the hand until the winner of an uncalled pot
    // is paid) its chips count too.
    int32_t moneyOnTable() const {
        return seatMoney() + (potOpen ? table->pot.potTotal() * table->getChipUnit() : 0);
    }

    // Every card in one place: a seat's hand or second list, or the deck still to deal.
    void checkCards(const char* where) {
        std::multiset<int> seen;
        for (int s = 0; s < 8; ++s) {
            const Player& player = *table->getSeat(s);
            for (ObjectList* list : {player.hand, player.secondList})
                for (int i = 0; list && i < list->count(); ++i)
                    seen.insert(list->at<PlayingCard>(i)->cardCode().value);
        }
        const Deck& deck = *table->deck;
        for (int p = table->dealIndex; p < deck.count(); ++p)
            seen.insert(deck.cardAt(p)->cardCode().value);
        ASSERT_EQ(seen.size(), 52u) << where;
        ASSERT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 52u) << where;
    }

    // Raises while more than two seats can act are capped: four in the Casino bring-in round (its
    // completion counts), three in every other.
    void checkRaises(const PokerStudPlayScript& play, const char* where) {
        const bool bringInRound = table->getVenue() == VENUE_CASINO &&
                                  studHand().round == (table->getDealKind() == DEAL_FIVE_STUD ? 2 : 3);
        ASSERT_LE(play.turn.cappedRaises, bringInRound ? RAISE_CAP + 1 : RAISE_CAP) << where;
    }

    // Runs a script to its end under the parent, checking after every state; false when it did not end.
    bool runToEnd(Script* script, const std::function<void(int state)>& afterState) {
        parent.setSubScript(script);
        const bool dealing = dynamic_cast<DealStudScript*>(script) != nullptr;
        for (int step = 0; step < STEP_LIMIT && parent.subScript; ++step) {
            Script* runner = parent.subScript;
            const int ran = runner->state() + 1;
            parent.stepNow();
            if (heldPool && table->dealIndex > 0)
                restoreShuffle();
            if (dealing && ran == 2)
                potOpen = true;
            if (!dealing && ran == PokerStudPlayScript::HAND_WON)
                potOpen = false;
            if (!dealing)
                states.push_back(ran);
            // Between the layer's removal from the pot and its award the money is in neither.
            const bool midLayer =
                !dealing && (ran == PokerStudPlayScript::NEXT_LAYER || ran == PokerStudPlayScript::SHOW_SEAT);
            if (parent.subScript == runner && !midLayer) {
                const std::string where = "state " + std::to_string(ran);
                EXPECT_EQ(moneyOnTable(), startMoney) << where;
                // Collected (for a new hand or a redeal), every card is back in the deck until the shuffle.
                if (dealing ? ran != 0 : ran != PokerStudPlayScript::REDEAL_COLLECT)
                    checkCards(where.c_str());
                if (!dealing)
                    checkRaises(*static_cast<PokerStudPlayScript*>(runner), where.c_str());
                if (afterState)
                    afterState(ran);
            }
            if (::testing::Test::HasFatalFailure())
                return false;
        }
        return parent.subScript == nullptr;
    }

    // One whole hand; false when a script did not end.
    bool playHand(const std::function<void(int state)>& afterState = {}) {
        potOpen = false;
        startMoney = seatMoney();
        states.clear();
        if (!runToEnd(new DealStudScript, afterState))
            return false;
        auto* play = new PokerStudPlayScript;
        if (onPlayScript)
            onPlayScript(*play);
        if (!runToEnd(play, afterState))
            return false;
        EXPECT_EQ(seatMoney(), startMoney) << "every layer paid exactly";
        return true;
    }

    bool visited(int state) const {
        for (int s : states)
            if (s == state)
                return true;
        return false;
    }

    void restoreShuffle() {
        if (heldPool)
            table->deck->pool = heldPool;
        heldPool = nullptr;
    }

    // Told of each play script before it runs (a test's panels for the human).
    std::function<void(PokerStudPlayScript&)> onPlayScript;
    RandomPool pool;
    RandomPool* heldPool = nullptr;
    Script parent;
    int32_t startMoney = 0;
    bool potOpen = false;
    std::vector<int> states;
};

// A card by rank (CARD_RANK_*) and suit (SUIT_*).
inline CardCode studCard(uint8_t rank, uint8_t suit) {
    return CardCode::compose(rank, suit);
}
