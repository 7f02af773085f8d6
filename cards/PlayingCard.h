#pragma once

#include "cards/CardCode.h"
#include "cards/CardGlobals.h"
#include "engine/BaseObject.h"

#include <cstdint>

class PlayingCardView;

// Face pictures are 2800 + 13 x suit index + face index (suit index 0 spades, 1 clubs, 2 diamonds,
// 3 hearts; face index 0 the ace, 1..9 deuce to ten, 10 jack, 11 queen, 12 king). Back pictures are
// numbered from 2910 up.
constexpr int32_t FIRST_FACE_PICTURE = 2800;
constexpr int32_t FIRST_BACK_PICTURE = 2910;
constexpr int32_t DECK_SIZE = 52;

constexpr int32_t CARD_FACE_PRIORITY = 100;
constexpr int32_t CARD_RAISED_BACK_PRIORITY = 100;
constexpr int32_t CARD_LOW_BACK_PRIORITY = 9;
// A card sliding across the table passes above every other card and label.
constexpr int32_t CARD_MOVING_PRIORITY = 1005;

// The backs the card-back panel offers: four sets of five.
bool isCardBackPicture(int32_t picture);

// One of the 52 cards on the table. The card keeps what its view is to draw (its look) as its own
// state, so the table can lay out and judge cards that have no view yet; once the view exists,
// every change of the look goes straight on to it.
class PlayingCard : public BaseObject {
public:
    // What the card's view draws: its picture, cel and priority, and whether it is shown.
    struct Look {
        int32_t picture = 0;
        int32_t cel = 0;
        int32_t priority = 0;
        bool shown = false;
        // Where the card lies on the table (its view's top left).
        int32_t x = 0;
        int32_t y = 0;
    };

    PlayingCard() = default;
    // A copy is the same card without a view: a view has one owner.
    PlayingCard(const PlayingCard& other)
        : BaseObject(), rankOrder_(other.rankOrder_), facePicture_(other.facePicture_), look_(other.look_) {}
    PlayingCard& operator=(const PlayingCard&) = delete;
    // Deletes the view, which leaves its plane.
    ~PlayingCard() override;

    // Makes the view on first use and places it on the current room's plane, showing the look.
    // Called before the card is first dealt.
    void createView();
    PlayingCardView* view = nullptr;

    void showFace();
    // A raised back lies above the other cards, as a card being dealt.
    void showBack(int32_t raised);
    void hide();
    void moveTo(int32_t x, int32_t y);
    void setPriority(int32_t priority);
    void show();
    // A card showing its back takes the current back picture; a card showing its face stays.
    void refreshBack();
    bool showsBack() const { return look_.picture >= FIRST_BACK_PICTURE; }

    void setFacePicture(int32_t id) { facePicture_ = id; }
    int32_t facePicture() const { return facePicture_; }
    // Sorting rank: 1 for the deuce up to 12 for the king, 13 for the ace.
    void setRankOrder(int32_t order) { rankOrder_ = order; }
    int32_t rankOrder() const { return rankOrder_; }

    // The card code of a face picture; NO_CARD for a picture that is no face.
    static CardCode cardCodeOfFace(int32_t picture);
    CardCode cardCode() const { return cardCodeOfFace(facePicture_); }

    const Look& look() const { return look_; }

private:
    int32_t rankOrder_ = 0;
    int32_t facePicture_ = 0;
    Look look_;
};
