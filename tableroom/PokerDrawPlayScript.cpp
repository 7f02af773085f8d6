/*
 * Runs one hand of draw poker as a state machine: a first betting interval, the draw seat by seat,
 * a second interval, then the showdown or an uncalled win and the closing clips. Each step picks
 * the next state and arranges a wake, by a wait, a reaction clip or the arrival of a dealt card.
 * The betting states go to the shared betting object, with additions for opening and folding.
 * Progress is kept in drawTurn and drawHand, and the afterDraw flag tells the two intervals apart.
 * A Jacks or Better hand nobody opened loops through a redeal with a doubled ante back to the
 * start.
 */
#include "tableroom/PokerDrawPlayScript.h"

#include "cards/HandEvaluator.h"
#include "cards/PlayingCard.h"
#include "engine/DialogPanel.h"
#include "engine/RandomPool.h"
#include "opponents/decisions/DrawAi.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "opponents/decisions/LowballAi.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/PokerCharacter.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TournamentWinnerSteps.h"

#include <algorithm>

namespace {

// Bounds the human's panel only; a computer throws as many cards as chooseDiscards marks.
constexpr int DRAW_LIMIT = 3;

// Reaction clips of the draw.
constexpr int32_t CLIP_DRAWS_ONE = 26;
constexpr int32_t CLIP_DRAWS_MANY = 27;
constexpr int32_t CLIP_STANDS_PAT = 28;
constexpr int32_t CLIP_HUMAN_DRAWS_ONE = 29;
constexpr int32_t CLIP_HUMAN_DRAWS_MANY = 30;
constexpr int32_t CLIP_HUMAN_STANDS_PAT = 31;
constexpr int32_t CLIP_REDEAL = 58;

bool occupied(const Player* seat) {
    return seat && seat->getKind() != PLAYER_EMPTY;
}

// An all-in computer does not pass this test, so it is not picked for the reactions that draw from
// active computers.
bool activeComputer(const Player* seat) {
    return seat && seat->getKind() == PLAYER_COMPUTER && seat->isInHand() == IN_HAND_ACTIVE;
}

// The k-th seat (from 1, in seat order) that passes the test, or null.
template <typename Test> Player* kthSeat(const PokerTable& table, int k, Test&& test) {
    for (int32_t s = 0; s < 8; ++s) {
        Player* seat = table.getSeat(s);
        // k counts down only on seats that pass the test, so k = 2 returns the second match. With
        // fewer matches than k the loop runs out and the answer is null.
        if (test(seat) && --k == 0)
            return seat;
    }
    return nullptr;
}

template <typename Test> int countSeats(const PokerTable& table, Test&& test) {
    int n = 0;
    for (int32_t s = 0; s < 8; ++s)
        if (test(table.getSeat(s)))
            ++n;
    return n;
}

// One computer seat still able to act, drawn at random; null when there is none.
Player* randomActiveComputer(const PokerTable& table) {
    const int n = countSeats(table, activeComputer);
    if (n == 0)
        return nullptr;
    // The + 1 turns the draw of 0 to n - 1 into the 1-based k of kthSeat.
    return kthSeat(table, randomBelow(static_cast<int16_t>(n)) + 1, activeComputer);
}

HandValue highValue(const Player& seat) {
    HandValue value;
    return evaluateHand(seat.handCards(), value, 1, 1, 1, 1);
}

HandValue lowValue(const Player& seat) {
    HandValue value;
    return evaluateHand(seat.handCards(), value, 0, 0, 1, 0);
}

bool strongHand(const Player& seat) {
    return highValue(seat).category() >= HAND_STRAIGHT;
}

// Below four players dealtIn / 4 is 0, whose draws answer 0.
bool smallPot(const PokerTable& table, int32_t amount) {
    // With 8 dealt in, bound is 2 and each draw gives 0 or 1, so t lies between 3 and 5: at a
    // small bet of 10, an amount below a limit of 30, 40 or 50 counts as small. With 4 to 7 dealt
    // in, t is 3.
    const auto bound = static_cast<int16_t>(drawTurn.dealtIn / 4);
    const int32_t t = randomBelow(bound) + randomBelow(bound) + 3;
    return table.getSmallBet() * t > amount;
}

void hideEveryActionLabel(PokerTable& table) {
    for (int32_t s = 0; s < 8; ++s)
        if (Player* seat = table.getSeat(s))
            seat->hideActionLabels();
}

void payWinner(PokerTable& table, Player& seat, int32_t units) {
    // Pot amounts are in units and a player's money is not: 12 units at a chip unit of 5 add 60.
    seat.addMoney(units * table.getChipUnit());
    seat.showMoney();
    seat.showBalloon();
}

} // namespace

bool PokerDrawPlayScript::lowball(const PokerTable& table) const {
    return table.getHighLowMode() == LOW_ONLY;
}

// Plays a clip on the seat's character and leaves the wake to it. A null seat or one without such
// a character gets a wait of 0 instead, so the script still moves on. Callers set the next state
// themselves and add no wait of their own.
void PokerDrawPlayScript::react(const Player* seat, int32_t clip) {
    if (PokerCharacter* character = PokerCharacter::ofSeat(seat))
        character->reactClip(this, clip);
    else
        waitTicks(0);
}

void PokerDrawPlayScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    if (!table) {
        // Without a table the script hands control back to its parent. The parent is woken first,
        // because clearing its sub-script deletes this object and no member may be used
        // afterwards.
        if (auto* parent = static_cast<Script*>(client)) {
            parent->waitTicks(0);
            parent->setSubScript(nullptr);
        }
        return;
    }
    // The states from BLINDS to 12 belong to the betting turn and are taken out before the switch,
    // which therefore has no cases for them.
    if (newState >= BLINDS && newState <= 12) {
        bettingStep(*table, newState);
        return;
    }
    switch (newState) {
    case START_PLAY:
        startPlay(*table);
        break;
    case SHOW_HUMAN_HAND:
        for (int32_t s = 0; s < 8; ++s) {
            Player* seat = table->getSeat(s);
            if (seat && seat->getKind() == PLAYER_HUMAN && seat->isInHand() != IN_HAND_OUT) {
                seat->sortHand();
                seat->layoutHand();
            }
        }
        // Casino hands enter the betting at the blinds; elsewhere the first round starts directly.
        setNextState(table->getVenue() == VENUE_CASINO ? BLINDS : ROUND_START);
        waitTicks(4);
        break;
    case INTERVAL_OVER:
        intervalOver(*table);
        break;
    case DRAW_START:
        drawStart(*table);
        break;
    case DRAW_SEAT:
        drawSeat(*table);
        break;
    case COMPUTER_DISCARDS:
        computerDiscards(*table);
        break;
    case DRAW_CLIP:
        drawClip(*table);
        break;
    case COMPUTER_THROWS:
        computerThrows(*table);
        break;
    case HUMAN_DISCARDS:
        humanDiscards(*table);
        break;
    case REPLACEMENTS:
        replacements(*table);
        break;
    case DRAW_DONE:
        drawDone(*table);
        break;
    case DRAW_REACTION:
        drawReaction(*table);
        break;
    case DRAW_NEXT:
        drawNext(*table);
        break;
    case SECOND_INTERVAL:
        setNextState(ROUND_START);
        waitTicks(30);
        break;
    case REDEAL_CLEAR:
        redealClear(*table);
        break;
    case REDEAL_SHUFFLE:
        redealShuffle(*table);
        break;
    case REDEAL_ANTES:
        redealAntes(*table);
        break;
    case REDEAL_CLIP:
        redealClip(*table);
        break;
    case REDEAL_POST:
        // Posts one seat's ante. REDEAL_NEXT_ANTE comes back here for each further seat and then
        // goes on to the deal.
        drawTurn.potResult = drawPostAnte(betting);
        table->playChipSound();
        setNextState(REDEAL_NEXT_ANTE);
        waitTicks(15);
        break;
    case REDEAL_NEXT_ANTE:
        redealNextAnte(*table);
        break;
    case REDEAL_DEAL:
        redealDeal(*table);
        break;
    case REDEAL_DONE:
        setNextState(START_PLAY);
        waitTicks(0);
        break;
    case SHOWDOWN:
        showdown(*table);
        break;
    case SHOW_NEXT:
        showNext(*table);
        break;
    case AWARD:
        award(*table);
        break;
    case UNCALLED_WIN:
        uncalledWin(*table);
        break;
    case HAND_END:
        handEnd(*table);
        break;
    case TOURNAMENT_CLIP:
        tournamentClip(*table);
        break;
    case PAUSE:
        pause(*table);
        break;
    case AFTER_PAUSE:
        setNextState(FINISH);
        waitTicks(0);
        break;
    case TOURNAMENT_PANEL:
        tournamentPanel(*table);
        break;
    // An unknown state number ends the hand the same way as FINISH, so the parent gets control
    // back.
    case FINISH:
    default:
        finish(*table);
        break;
    }
}

// Passes a betting state to the shared turn and adds what draw poker needs: its own hand-value
// display, the record of who opened, and the handling of a folded draw hand.
void PokerDrawPlayScript::bettingStep(PokerTable& table, int state) {
    if (state == HAND_VALUE) {
        handValue(table);
        return;
    }
    // Reset at the start of each round, but intervalOver reads it only before the draw, so the
    // second round's reset cannot cause a redeal.
    if (state == DRAW_TURN_STATES.roundStart)
        drawHand.nobodyOpened = 1;
    if (state != DRAW_TURN_STATES.perform) {
        betting.run(*this, state);
        return;
    }
    // The seat and the opening condition are taken before the turn performs the action, so what
    // follows concerns the seat that acted and the pot as it stood before.
    Player* seat = table.getSeat(table.getCurrentSeat());
    const bool opening = jacksToOpen(table);
    betting.run(*this, state);
    if (!seat)
        return;
    // The action as performed: the turn makes of the chosen one what the pot allows.
    const AiAction action = drawTurn.chosenAction;
    if (action == AI_BET) {
        // Any bet rules out the redeal, an all-in one included. The openedPot mark and the opening
        // clip below are given only to a bettor who still has money to act with.
        drawHand.nobodyOpened = 0;
        if (opening && seat->isInHand() != IN_HAND_ALL_IN) {
            seat->openedPot = 1;
            drawTurn.clipClass = ACTION_CLASS_OPEN;
        }
    } else if (action == AI_FOLD) {
        foldDrawHand(table, *seat);
    }
}

void PokerDrawPlayScript::handValue(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    if (seat) {
        if (lowball(table))
            seat->showHandValue(lowValue(*seat));
        else
            seat->showHandCategory(highValue(*seat));
    }
    if (table.tutorialMode) {
        const char* line1 = "";
        const char* line2 = "";
        // The hints depend on the phase: one is chosen only before the draw. Lowball is tested
        // first, so the Jacks or Better line appears only at a table that is not low-only.
        if (!drawHand.afterDraw) {
            const bool casino = table.getVenue() == VENUE_CASINO;
            line1 = "Maximum Draw of 3 Cards";
            if (lowball(table))
                line2 = casino ? "Blind Open and Raise in First Round" : "5-4-3-2-A Best Low Hand";
            else if (table.getOpenRule() == OPEN_JACKS_OR_BETTER)
                line2 = "Pair of Jacks or Better To Open";
            else if (casino)
                line2 = "Blind Open and Raise in First Round";
        }
        table.hintLabel1.setText(line1);
        table.hintLabel2.setText(line2);
        table.showHints();
    }
    setNextState(DRAW_TURN_STATES.humanChoice);
    waitTicks(0);
}

void PokerDrawPlayScript::startPlay(PokerTable& table) {
    // The wrapper is built once around the panels the betting already has. A redeal comes back
    // through this state, and without the test it would wrap the wrapper again. The betting gets a
    // plain pointer; drawPanels keeps the ownership.
    if (!drawPanels) {
        drawPanels = std::make_unique<DrawTurnPanels>(betting.panels());
        betting.setPanels(drawPanels.get());
    }
    BettingTurnState& turn = drawTurn;
    // A hand with fewer than two players dealt in has nobody to play against and goes straight to
    // its end.
    if (turn.dealtIn < 2) {
        setNextState(FINISH);
        waitTicks(0);
        return;
    }
    // Must be cleared before the first interval, since intervalOver reads it to choose between
    // draw and showdown.
    drawHand.afterDraw = 0;
    // Each occupied seat, also one that is out of the hand, counts the deal for each active seat,
    // itself included. After a redeal the counting runs again.
    for (int32_t observer = 0; observer < 8; ++observer) {
        Player* seat = table.getSeat(observer);
        if (!occupied(seat))
            continue;
        for (int32_t s = 0; s < 8; ++s) {
            const Player* observed = table.getSeat(s);
            if (observed && observed->isInHand() == IN_HAND_ACTIVE)
                seat->countDrawHandDealt(static_cast<int16_t>(s), static_cast<int16_t>(turn.dealtIn));
        }
    }
    setNextState(SHOW_HUMAN_HAND);
    waitTicks(4);
}

void PokerDrawPlayScript::intervalOver(PokerTable& table) {
    // Three ways lead on from a betting interval. An unopened Jacks or Better hand is redealt, but
    // only before the draw and while betting is still possible; after the draw comes the showdown,
    // and otherwise the draw.
    if (!drawTurn.noMoreBetting && !drawHand.afterDraw && table.getOpenRule() == OPEN_JACKS_OR_BETTER &&
        drawHand.nobodyOpened) {
        setNextState(REDEAL_CLEAR);
    } else if (drawHand.afterDraw) {
        // Lets award rate the pot's size for the first layer settled and for no later one.
        drawTurn.firstLayer = 1;
        setNextState(SHOWDOWN);
    } else {
        setNextState(DRAW_START);
    }
    waitSeconds(1);
}

// The draw, seat by seat from the seat after the dealer, the dealer last.

void PokerDrawPlayScript::drawStart(PokerTable& table) {
    for (int32_t s = 0; s < 8; ++s) {
        if (Player* seat = table.getSeat(s)) {
            seat->hideActionLabels();
            // -1 marks a seat that has not drawn yet, as distinct from 0 for one that stood pat.
            seat->cardsDrawn = -1;
        }
    }
    // Set as the draw begins, so the end of the next interval leads to the showdown and not to a
    // second draw.
    drawHand.afterDraw = 1;
    moveToFirstSeatAfterDealer(table, SEATS_PLAYING);
    setNextState(DRAW_SEAT);
    waitTicks(0);
}

// Sends the current seat to the human or the computer branch, or steps past it. All-in players
// still draw; only the betting is over for them.
void PokerDrawPlayScript::drawSeat(PokerTable& table) {
    // Counts one seat's new cards, so it has to start at 0 for each seat.
    drawHand.replacementsDealt = 0;
    Player* seat = table.getSeat(table.getCurrentSeat());
    const int32_t state = seat ? seat->isInHand() : IN_HAND_OUT;
    const bool playing = state == IN_HAND_ACTIVE || state == IN_HAND_ALL_IN;
    if (seat && seat->getKind() == PLAYER_HUMAN && playing) {
        // Clears the marks of the seat before. In tutorial mode chooseDiscards then fills them in,
        // so the panel opens with a suggestion.
        std::fill_n(drawHand.discardFlags, DRAW_HAND_SIZE, 0);
        if (table.tutorialMode)
            chooseDiscards(table, drawHand.discardFlags);
        if (drawChoice->open(DRAW_LIMIT, drawHand.discardFlags)) {
            setNextState(HUMAN_DISCARDS);
        } else {
            // Without its panel the human stands pat rather than stalling the table.
            seat->cardsDrawn = 0;
            setNextState(REPLACEMENTS);
        }
    } else if (seat && seat->getKind() == PLAYER_COMPUTER && playing) {
        setNextState(COMPUTER_DISCARDS);
    } else if (table.getCurrentSeat() == table.getDealer()) {
        // A dealer who is out of the hand still closes the draw here; drawNext makes the same test
        // for a dealer who drew.
        setNextState(SECOND_INTERVAL);
    } else {
        table.setCurrentSeat(table.nextSeat());
        setNextState(DRAW_SEAT);
    }
    waitTicks(0);
}

void PokerDrawPlayScript::computerDiscards(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    seat->cardsDrawn = 0;
    chooseDiscards(table, drawHand.discardFlags);
    // Flags of 0, 1, 0, 1, 1 give 3. The count is needed before the cards go, since drawClip picks
    // its clip by it.
    seat->cardsDrawn = static_cast<int32_t>(std::count_if(
        drawHand.discardFlags, drawHand.discardFlags + DRAW_HAND_SIZE, [](int f) { return f != 0; }));
    setNextState(DRAW_CLIP);
    waitTicks(0);
}

void PokerDrawPlayScript::drawClip(PokerTable& table) {
    const Player* seat = table.getSeat(table.getCurrentSeat());
    setNextState(COMPUTER_THROWS);
    const int32_t n = seat->cardsDrawn;
    // Draws of two or three cards, lowball hands and the dealer's own draw pass without a clip.
    // What remains is 0 cards with clip 28, 1 with 26 and more than 3 with 27.
    if (lowball(table) || n == 2 || n == 3 || table.getCurrentSeat() == table.getDealer()) {
        waitTicks(0);
        return;
    }
    react(seat, n == 1 ? CLIP_DRAWS_ONE : n == 0 ? CLIP_STANDS_PAT : CLIP_DRAWS_MANY);
}

void PokerDrawPlayScript::computerThrows(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    // Uses the flags set in computerDiscards, so nothing that runs while the clip plays may
    // overwrite them.
    discardFlaggedCards(table, *seat, drawHand.discardFlags);
    seat->layoutHandFacing(0);
    setNextState(REPLACEMENTS);
    waitTicks(4);
}

void PokerDrawPlayScript::humanDiscards(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    // Polls the panel: until the human confirms, the state sets itself again and keeps the table
    // waiting.
    if (drawChoice->result() != PANEL_OK) {
        setNextState(HUMAN_DISCARDS);
        waitTicks(0);
        return;
    }
    int flags[DRAW_HAND_SIZE] = {};
    readDrawMarks(*drawChoice, flags);
    // The count returned by the discard, not the marks on the panel, decides how many replacements
    // are dealt.
    seat->cardsDrawn = discardFlaggedCards(table, *seat, flags);
    seat->layoutHandFacing(1);
    // Cleared so that this OK does not stand as the answer to a later draw choice.
    drawChoice->clearResult();
    setNextState(REPLACEMENTS);
    waitTicks(0);
}

void PokerDrawPlayScript::replacements(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    // The draw labels follow the stand-pat label in order, so a draw of 2 shows the label two
    // places after it.
    seat->showAction(LABEL_STAND_PAT + seat->cardsDrawn, 0);
    if (seat->cardsDrawn <= 0) {
        setNextState(DRAW_DONE);
        waitTicks(4);
        return;
    }
    // Deals one card per pass. For a draw of 3 the counter goes 1, 2, 3: the first two passes come
    // back here and the third goes to DRAW_DONE. The next state is set before dealCard, because
    // the card's arrival resumes the script.
    ++drawHand.replacementsDealt;
    setNextState(drawHand.replacementsDealt < seat->cardsDrawn ? REPLACEMENTS : DRAW_DONE);
    // The card's arrival wakes the script.
    table.dealCard(seat, 1, 0, this, 0, 0, 0);
}

void PokerDrawPlayScript::drawDone(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    const bool human = seat->getKind() == PLAYER_HUMAN;
    const int32_t state = seat->isInHand();
    if (human && (state == IN_HAND_ACTIVE || state == IN_HAND_ALL_IN)) {
        // New cards arrive in dealing order, so a human's hand is sorted again before it is shown.
        seat->sortHand();
        seat->layoutHand();
    }
    seat->layoutHandFacing(human ? 1 : 0);
    // Only an active human's draw in a high game can get a comment from an opponent; an all-in
    // human's draw gets none.
    setNextState(human && state == IN_HAND_ACTIVE && !lowball(table) ? DRAW_REACTION : DRAW_NEXT);
    waitTicks(0);
}

void PokerDrawPlayScript::drawReaction(PokerTable& table) {
    const Player* human = table.getSeat(table.getCurrentSeat());
    Player* opponent = randomActiveComputer(table);
    setNextState(DRAW_NEXT);
    // Silent when no active computer is left, when the human is the dealer, or, below, for a draw
    // of two or three cards, in line with drawClip.
    if (!opponent || table.getCurrentSeat() == table.getDealer()) {
        waitTicks(0);
        return;
    }
    const int32_t n = human->cardsDrawn;
    if (n == 2 || n == 3) {
        waitTicks(0);
        return;
    }
    react(opponent, n == 0 ? CLIP_HUMAN_STANDS_PAT : n == 1 ? CLIP_HUMAN_DRAWS_ONE : CLIP_HUMAN_DRAWS_MANY);
}

void PokerDrawPlayScript::drawNext(PokerTable& table) {
    if (table.getCurrentSeat() == table.getDealer()) {
        setNextState(SECOND_INTERVAL);
    } else {
        table.setCurrentSeat(table.nextSeat());
        setNextState(DRAW_SEAT);
    }
    waitTicks(4);
}

// The redeal of a Jacks or Better hand nobody opened.

void PokerDrawPlayScript::redealClear(PokerTable& table) {
    table.clearTableCards(0);
    // The seats are about to get new cards, so the marks of the interval already analysed are
    // cleared with the deal counters.
    std::fill_n(DrawAiSeatMemory::intervalAnalysed, DRAW_AI_SEATS, int16_t(0));
    drawHand.dealPass = 0;
    drawHand.dealtThisPass = 0;
    table.pot.resetHandCounters();
    setNextState(REDEAL_SHUFFLE);
    waitTicks(0);
}

void PokerDrawPlayScript::redealShuffle(PokerTable& table) {
    if (table.deck)
        table.deck->shuffle();
    // Both branches start from the dealer, so the antes and the deal begin with a seat after it.
    table.setCurrentSeat(table.getDealer());
    if (table.pot.playersAbleToAct() >= 2) {
        // Looks for the first active seat, which posts first. Eight steps go round the table once,
        // so the loop ends even if no seat matches.
        for (int step = 0; step < 8; ++step) {
            table.setCurrentSeat(table.nextSeat());
            const Player* seat = table.getSeat(table.getCurrentSeat());
            if (seat && seat->isInHand() == IN_HAND_ACTIVE)
                break;
        }
        setNextState(REDEAL_ANTES);
    } else {
        // With fewer than two players able to act, no new antes are collected and the redeal
        // begins at once.
        stepToSeat(table, SEATS_PLAYING);
        setNextState(REDEAL_DEAL);
    }
    waitTicks(0);
}

void PokerDrawPlayScript::redealAntes(PokerTable& table) {
    // Doubles with each redeal in a row: from 1 it goes to 2 and then 4, so an ante of 5 becomes
    // 10 and then 20.
    drawHand.anteMultiplier *= 2;
    const Player* seat = table.getSeat(table.getCurrentSeat());
    table.pot.beginAnteRound(table.getAnte() * drawHand.anteMultiplier,
                             static_cast<int16_t>(seat ? seat->getPotIndex() : 0));
    setNextState(REDEAL_CLIP);
    waitTicks(0);
}

void PokerDrawPlayScript::redealClip(PokerTable& table) {
    setNextState(REDEAL_POST);
    if (Player* opponent = randomActiveComputer(table))
        react(opponent, CLIP_REDEAL);
    else
        waitTicks(0);
}

void PokerDrawPlayScript::redealNextAnte(PokerTable&) {
    setNextState(nextAnteSeat(betting, true) ? REDEAL_POST : REDEAL_DEAL);
    waitTicks(0);
}

void PokerDrawPlayScript::redealDeal(PokerTable& table) {
    // The receiving seat is taken before stepToSeat moves on, so the current seat already points
    // to the next receiver when the card is dealt.
    Player* seat = table.getSeat(table.getCurrentSeat());
    stepToSeat(table, SEATS_PLAYING);
    // One pass gives each player in the hand one card. With 4 players the fourth card ends a pass
    // and the twentieth raises dealPass to 5; that last card is still dealt below, and its arrival
    // wakes the script in REDEAL_DONE.
    if (++drawHand.dealtThisPass >= table.pot.playersInHand()) {
        drawHand.dealtThisPass = 0;
        ++drawHand.dealPass;
    }
    setNextState(drawHand.dealPass < 5 ? REDEAL_DEAL : REDEAL_DONE);
    table.dealCard(seat, 1, 0, this, 0, 0, 0);
}

// The showdown, one pot layer at a time.

void PokerDrawPlayScript::showdown(PokerTable& table) {
    hideEveryActionLabel(table);
    // Comes back here after each award. beginShowdown answers whether another layer has to be
    // settled; when none is left, the hand ends.
    setNextState(table.pot.beginShowdown() ? SHOW_NEXT : HAND_END);
    waitTicks(0);
}

void PokerDrawPlayScript::showNext(PokerTable& table) {
    const int16_t potIndex = table.pot.nextToShow();
    // A negative index means all hands of this layer have been shown, and the award can follow.
    if (potIndex < 0) {
        setNextState(AWARD);
        waitTicks(10);
        return;
    }
    Player* seat = table.getSeat(table.seatOfPotIndex(potIndex));
    if (seat) {
        seat->sortAndLayout();
        if (lowball(table)) {
            const HandValue value = lowValue(*seat);
            seat->showHandValue(value);
            // The pot compares the hands entered here, so each one has to be set before AWARD
            // runs.
            table.pot.setHand(potIndex, value);
        } else {
            const HandValue value = highValue(*seat);
            seat->showHandCategory(value);
            table.pot.setHand(potIndex, value);
            // Showdown counts are kept only in high games, by each occupied seat.
            for (int32_t s = 0; s < 8; ++s)
                if (Player* observer = table.getSeat(s); occupied(observer))
                    observer->countDrawShowdown(static_cast<int16_t>(seat->getSeat()),
                                                static_cast<int16_t>(drawTurn.dealtIn));
        }
    }
    setNextState(SHOW_NEXT);
    waitTicks(30);
}

void PokerDrawPlayScript::award(PokerTable& table) {
    BettingTurnState& turn = drawTurn;
    const PotResult r = table.pot.awardPot(lowball(table) ? 0 : 1);
    // The split code is tested before the sign, since the remaining results are either a winner's
    // pot index or a negative value for a layer that cannot be settled.
    if (r == POT_SPLIT) {
        // Stays in force when only humans share the layer, in which case handEnd plays no clip.
        turn.clipClass = HAND_END_NONE;
        bool computerWon = false;
        for (int16_t n = table.pot.nextUnpaidSeat(); n >= 0; n = table.pot.nextUnpaidSeat()) {
            Player* seat = table.getSeat(table.seatOfPotIndex(n));
            if (!seat)
                continue;
            payWinner(table, *seat, table.pot.amountWon(n));
            if (seat->getKind() != PLAYER_COMPUTER)
                continue;
            turn.clipClass = HAND_END_SPLIT;
            // The first computer is always taken and each later one replaces it with an even
            // chance. Among three, the first and second end up chosen one time in four each and
            // the third one time in two.
            if (!computerWon || randomBelow(2) == 0)
                turn.clipSeat = seat->getSeat();
            computerWon = true;
        }
    } else if (r >= 0) {
        Player* seat = table.getSeat(table.seatOfPotIndex(r));
        const int32_t won = table.pot.amountWon(r);
        if (seat) {
            payWinner(table, *seat, won);
            turn.clipSeat = seat->getSeat();
        }
        // Layers after the first are not rated by size. Each layer overwrites the clip class, so
        // the last one settled decides the clip at the end of the hand.
        if (!turn.firstLayer)
            turn.clipClass = HAND_END_WIN;
        else if (drawBigPot(table, turn, won))
            turn.clipClass = HAND_END_BIG_POT;
        else if (smallPot(table, won))
            turn.clipClass = HAND_END_SMALL_POT;
        else
            turn.clipClass = HAND_END_WIN;
    } else {
        // Nobody has shown in this layer: it cannot be settled, and asking again would not end.
        setNextState(HAND_END);
        waitTicks(0);
        return;
    }
    turn.firstLayer = 0;
    setNextState(SHOWDOWN);
    waitTicks(30);
}

// Pays the whole pot to the one player left and rates its size for the closing clip. No hands are
// compared, so the pot is asked for its first live seat instead of a showdown result.
void PokerDrawPlayScript::uncalledWin(PokerTable& table) {
    BettingTurnState& turn = drawTurn;
    const int16_t potIndex = table.pot.firstLiveSeat();
    Player* winner = table.getSeat(table.seatOfPotIndex(potIndex));
    if (winner) {
        // A winner who opened under Jacks or Better has the hand laid out, as at a showdown; other
        // uncalled winners keep theirs as it is.
        if (table.getOpenRule() == OPEN_JACKS_OR_BETTER && winner->openedPot)
            winner->sortAndLayout();
        winner->showBalloon();
        for (int32_t s = 0; s < 8; ++s)
            if (Player* observer = table.getSeat(s); occupied(observer))
                observer->countDrawUncalledWin(static_cast<int16_t>(winner->getSeat()),
                                               static_cast<int16_t>(turn.dealtIn));
        const int32_t total = table.pot.potTotal();
        winner->addMoney(total * table.getChipUnit());
        winner->showMoney();
        if (drawBigPot(table, turn, total))
            turn.clipClass = HAND_END_BIG_POT;
        else if (smallPot(table, total))
            turn.clipClass = HAND_END_SMALL_POT;
        else
            turn.clipClass = HAND_END_UNCALLED;
        turn.clipSeat = winner->getSeat();
    }
    setNextState(HAND_END);
    waitTicks(45);
}

// The end of the hand.

void PokerDrawPlayScript::handEnd(PokerTable& table) {
    BettingTurnState& turn = drawTurn;
    if (table.isTournament()) {
        // The call also fills in the place and the winner's money passed to it; a seat number of 0
        // or more means the tournament is over.
        turn.tournamentWinner = table.checkTournamentEnd(turn.tournamentPlace, turn.winnerMoney);
        if (turn.tournamentWinner >= 0) {
            table.recordHumanResult();
            setNextState(TOURNAMENT_CLIP);
            waitTicks(0);
            return;
        }
        const Player* seat = table.getSeat(turn.clipSeat);
        const int16_t c = turn.clipClass;
        if (seat && seat->getKind() == PLAYER_COMPUTER &&
            (c == HAND_END_WIN || c == HAND_END_SMALL_POT || c == HAND_END_BIG_POT ||
             c == HAND_END_UNCALLED || c == HAND_END_SPLIT)) {
            int16_t place = 0;
            int32_t behind = 0;
            table.getSeatStanding(turn.clipSeat, place, behind);
            // A computer winner in first place, with a negative second value, trades its usual
            // clip for the leader's one time in two.
            if (place == 1 && behind < 0 && randomBelow(2) == 0)
                turn.clipClass = HAND_END_LEADER;
        }
    }
    // Set once for all paths below, each of which has only to arrange its wake by a wait or a
    // clip.
    setNextState(PAUSE);
    const Player* seat = table.getSeat(turn.clipSeat);
    const int16_t c = turn.clipClass;
    if (c == HAND_END_NONE || !seat) {
        waitTicks(1);
        return;
    }
    if (c == HAND_END_LEADER) {
        react(seat, 60);
        return;
    }
    if (seat->getKind() == PLAYER_COMPUTER) {
        // A straight or better earns clip 14 half of the time, for the win, big-pot and small-pot
        // classes only.
        const bool strong = strongHand(*seat) && randomBelow(2) == 0;
        switch (c) {
        case HAND_END_WIN:
            react(seat, strong ? 14 : 12);
            return;
        case HAND_END_BIG_POT:
            react(seat, strong ? 14 : 16);
            return;
        case HAND_END_SMALL_POT:
            react(seat, strong ? 14 : 15);
            return;
        case HAND_END_UNCALLED:
            react(seat, 13);
            return;
        case HAND_END_SPLIT:
            react(seat, 23);
            return;
        default:
            waitTicks(1);
            return;
        }
    }
    // The human won: an opponent still in the hand answers, or else any computer player.
    auto isComputer = [](const Player* p) { return p && p->getKind() == PLAYER_COMPUTER; };
    // r is a computer still active in the hand and q any computer at the table. With no q there is
    // no r either, so the test for q covers both.
    const int active = countSeats(table, activeComputer);
    const Player* r =
        active > 0 ? kthSeat(table, randomBelow(static_cast<int16_t>(active)) + 1, activeComputer) : nullptr;
    const int computers = countSeats(table, isComputer);
    const Player* q = computers > 0
                          ? kthSeat(table, randomBelow(static_cast<int16_t>(computers)) + 1, isComputer)
                          : nullptr;
    if (!q) {
        turn.clipClass = HAND_END_NONE;
        waitTicks(1);
        return;
    }
    const bool humanStrong = strongHand(*seat);
    int32_t clip = -1;
    switch (c) {
    case HAND_END_WIN:
        clip = humanStrong ? 19 : 17;
        break;
    case HAND_END_BIG_POT:
        clip = humanStrong ? 19 : 21;
        break;
    case HAND_END_SMALL_POT:
        clip = 20;
        break;
    case HAND_END_UNCALLED:
        // A win without a call is answered by q, before the choices below that look at an active
        // opponent's cards.
        react(q, 18);
        return;
    default:
        waitTicks(1);
        return;
    }
    if (r) {
        // An active opponent may answer by its own hand. With a straight or better, clip 24 comes
        // half of the time, 22 one time in six, and the clip chosen above in the remaining third.
        // With a pair only 22 can replace it, one time in three.
        const HandCategory category = highValue(*r).category();
        if (category >= HAND_STRAIGHT && randomBelow(2) == 0)
            clip = 24;
        else if (category == HAND_HIGH_CARD && randomBelow(2) == 0)
            clip = 25;
        else if (randomBelow(3) == 0)
            clip = 22;
        react(r, clip);
        return;
    }
    react(q, clip);
}

void PokerDrawPlayScript::tournamentClip(PokerTable& table) {
    setNextState(TOURNAMENT_PANEL);
    const Player* winner = table.getSeat(drawTurn.tournamentWinner);
    if (winner && winner->getKind() == PLAYER_HUMAN) {
        auto isComputer = [](const Player* p) { return p && p->getKind() == PLAYER_COMPUTER; };
        // The loop below draws seats until it meets a computer and would never end without one, so
        // this case has to leave first.
        if (countSeats(table, isComputer) == 0) {
            waitTicks(0);
            return;
        }
        const Player* seat = nullptr;
        while (!isComputer(seat))
            seat = table.getSeat(randomBelow(8));
        react(seat, randomBelow(2) != 0 ? 48 : 49);
        return;
    }
    // A computer champion plays 47 two times in three and 50 otherwise. A null winner falls to the
    // zero wait in react.
    react(winner, randomBelow(3) != 0 ? 47 : 50);
}

void PokerDrawPlayScript::pause(PokerTable& table) {
    const int32_t c = table.casino().cardSpeed();
    setNextState(AFTER_PAUSE);
    // Card speeds 0, 1 and 2 give 1, 2 and 3 seconds; any other value gives 4.
    waitSeconds(c >= 0 && c <= 2 ? c + 1 : 4);
}

void PokerDrawPlayScript::tournamentPanel(PokerTable&) {
    // Set before the panel opens, as this state adds no wait of its own.
    setNextState(FINISH);
    openTournamentWinnerPanel(*this, drawTurn);
}

void PokerDrawPlayScript::finish(PokerTable& table) {
    table.recordHumanResult();
    table.setHandOver();
    if (auto* parent = static_cast<Script*>(client)) {
        // The parent's wake has to be set before its sub-script is cleared, so that it resumes
        // once this hand is gone.
        parent->waitTicks(0);
        // Deletes this script: nothing may follow.
        parent->setSubScript(nullptr);
    }
}
