#pragma once

#include "cards/CardCode.h"
#include "cards/CardList.h"
#include "cards/HandValue.h"
#include "engine/ObjectList.h"
#include "opponents/SeatPersonality.h"
#include "table/DisplayModel.h"
#include "table/PlayerKind.h"

#include <cstdint>

class PlayingCard;
class SeatCharacter;
class PokerTable;
class Script;

// One seat of the table: who sits there, the money on the table and set aside, the seat's part in
// the current hand, its cards and their places on the felt, its character and its labels. Seat -1
// is the board seat, which holds only the community cards. The personality, mood, bet style and
// observations of the seat are its personality side, which reads the table through the overrides.
class Player : public SeatPersonality {
public:
    static constexpr int MARKERS = 7;

    Player(PokerTable& table);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    // Writes the local human's bankroll when offline.
    ~Player() override;

    void newHand(int cardsOnly);

    int32_t getMoney() const { return money; }
    void setMoney(int32_t n) { money = n; }
    int32_t getReserve() const { return reserve; }
    void setReserve(int32_t n) { reserve = n; }
    int32_t addMoney(int32_t n);
    int32_t subtractMoney(int32_t n);
    PlayerKind getKind() const { return kind; }
    void setKind(PlayerKind newKind);
    // 1 (or more: the hand cycle may keep its own states) while the seat takes part in the hand.
    int32_t isInHand() const { return inHand; }
    void setInHand(int32_t flag) { inHand = flag; }
    int32_t getPotIndex() const { return potIndex; }
    void setPotIndex(int32_t n) { potIndex = n; }
    int32_t getAutoAnte() const { return autoAnte; }
    void setAutoAnte(int32_t flag) { autoAnte = flag; }
    int32_t getSeat() const { return seat; }
    void setSeat(int32_t newSeat);
    int32_t getRaiseAmount() const { return raiseAmount; }
    void setRaiseAmount(int32_t n) { raiseAmount = n; }
    void countHand() { ++handsDealt; }
    int32_t getHandsDealt() const { return handsDealt; }
    int32_t seatX() const { return x; }
    int32_t seatY() const { return y; }
    // Seats -1, 0, 1, 6 and 7 lie on the left of the table; the cards and labels open to the right.
    bool onLeftSide() const { return seat < 2 || seat > 5; }

    int canAffordAnte() const;
    int anteDecision(Script* script);

    // Cards.
    void hideCards();
    void clearCards();
    void sortHand();
    void layoutHand();
    void sortAndLayout();
    void layoutHandFacing(int raised);
    void markCards(CardList cards, int mode);
    void hideMarkers();
    CardList handCards() const;
    CardList allCards() const;
    CardList handCardsQueenWild() const;
    CardList upCards() const;
    CardList upCardsWild() const;
    CardList holeCards() const;
    CardList crissCrossLineCards(int row, int turned) const;
    CardList cincinnatiTurnedCards(int turned) const;
    PlayingCard* cardAt(int index) const { return hand ? hand->at<PlayingCard>(index) : nullptr; }
    int cardCount() const { return hand ? hand->count() : 0; }

    static CardCode evalCard(const PlayingCard& card);
    static CardCode evalCardThreesNinesWild(const PlayingCard& card);
    static CardCode evalCardQueenWild(const PlayingCard& card);

    // Labels and pictures.
    void setLabelScheme(int16_t scheme);
    void createNameLabel();
    void createMoneyLabel();
    void showMoney();
    void hideSeat();
    void showSeat();
    void createHandLabels();
    void showHandCategory(HandCategory category);
    void showHandCategory(HandValue value) { showHandCategory(value.category()); }
    void showHandValue(HandValue value);
    void showLowHandValue(HandValue value);
    void hideHandName();
    void hideHandNames();
    void showBalloon();
    void hideBalloon();
    void setBalloon(int32_t n);
    void hideNumberedBalloon();
    void showBalloon2();
    void hideBalloon2();
    void createActionLabels();
    void showAction(int32_t code, int32_t amount);
    void hideActionLabels();

    // What the personality side reads of the table.
    int32_t tableTutorialCharacter() const override;
    bool tableTournamentRunning() const override;
    TournamentStanding tableTournamentStanding() const override;

    // Fields, in the order the seat keeps them.
    ObjectList* hand = nullptr;
    ObjectList* secondList = nullptr;
    SeatCharacter* character = nullptr;
    int32_t x = 0; // the seat's screen position
    int32_t y = 0;
    int32_t anteDecided = 0;
    int32_t online = 0;
    int32_t departed = 0;
    DisplayPicture namePlate;
    DisplayText nameLabel;
    DisplayText moneyLabel;
    DisplayText handNameLabel1;
    DisplayText handNameLabel2;
    DisplayText actionLine1;
    DisplayText actionLine2;
    DisplayPicture balloon;
    DisplayPicture numberedBalloon;
    DisplayPicture balloon2;
    DisplayPicture markers[MARKERS];
    int16_t labelScheme = 0;
    int32_t handsDealt = 0;
    int32_t money = 0;
    int32_t reserve = 0;
    PlayerKind kind = PLAYER_HUMAN;
    int32_t inHand = 1;
    int32_t potIndex = -1;
    int32_t autoAnte = 0;
    int32_t seat = 0;
    int32_t raiseAmount = 0;
    // The draw games' notes: cards discarded at the draw (-1 none yet, 0 stood pat) and whether the
    // seat opened a Jacks or Better pot.
    int32_t cardsDrawn = -1;
    int32_t openedPot = 0;

private:
    PokerTable& table;

    void updateText(DisplayText& text);
    void updatePicture(DisplayPicture& picture);
    void updateCard(PlayingCard& card);
    int32_t labelFont() const { return labelScheme == 3 ? 5 : 1; }
    int32_t sortValue(const PlayingCard& card) const;
    // The card that was dealt at position n of the hand (0 the first), null past the end.
    PlayingCard* dealtCard(int n) const;
    void addDealtRange(CardList& out, int first, int last, CardCode (*convert)(const PlayingCard&)) const;
    CardList handCardsAs(CardCode (*convert)(const PlayingCard&)) const;
    // Labels and pictures not made yet are left alone.
    void showText(DisplayText& text, bool shown);
    void showLabelText(DisplayText& label, const char* text);
    void showPicture(DisplayPicture& picture, bool shown);
};

struct SeatPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a seat (-1 the board, 0 to 7) sits on the table: its name plate's top left; (0, 0) for
// any other number.
SeatPoint seatPosition(int32_t seat);

// The local human's bankroll after the table: the table money and reserve in cents, plus the odd cents
// the player already had.
int32_t bankrollCents(int32_t money, int32_t reserve, int32_t oldCashCents);
