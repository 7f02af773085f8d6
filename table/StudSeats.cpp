#include "table/StudSeats.h"

#include "cards/HandEvaluator.h"
#include "table/Player.h"
#include "table/PokerTable.h"

namespace {

constexpr int32_t SEATS = 8;
// Only a seat still able to bet takes part in a search.
constexpr int32_t PLAYING = 1;

int32_t seatAround(int32_t dealer, int32_t step) {
    return ((dealer + step) % SEATS + SEATS) % SEATS;
}

// The playing seat whose up cards beat every other's by better(candidate, best), searched from the
// seat after the dealer round to the dealer; best starts beyond every hand.
template <typename Better>
int32_t searchShowing(const PokerTable& table, bool wildUpCards, HandValue best, Better better) {
    int32_t found = -1;
    for (int32_t step = 1; step <= SEATS; ++step) {
        const int32_t seat = seatAround(table.getDealer(), step);
        const Player* player = table.getSeat(seat);
        if (!player || player->getKind() == PLAYER_EMPTY || player->isInHand() != PLAYING)
            continue;
        const CardList up = wildUpCards ? player->upCardsWild() : player->upCards();
        const HandValue value = evaluateHighHand(up.cards, up.count);
        if (better(value, best)) {
            best = value;
            found = seat;
        }
    }
    return found;
}

} // namespace

int32_t studBringInSeat(const PokerTable& table) {
    return searchShowing(table, false, HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE),
                         [](HandValue v, HandValue best) { return v < best; });
}

int32_t studOpenerSeat(const PokerTable& table) {
    return searchShowing(table, table.getWildRule() == WILD_THREES_NINES,
                         HandValue::make(HAND_HIGH_CARD, RANK_NONE),
                         [](HandValue v, HandValue best) { return v > best; });
}

int32_t studSeatToSitOut(const PokerTable& table) {
    for (int32_t step = 1; step <= SEATS; ++step) {
        const int32_t seat = seatAround(table.getDealer(), -step);
        const Player* player = table.getSeat(seat);
        if (player && player->getKind() != PLAYER_EMPTY && player->isInHand() != 0 &&
            player->getKind() != PLAYER_HUMAN)
            return seat;
    }
    return -1;
}
