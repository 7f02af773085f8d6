/*
 * Records every change of a card's look in look_ first and passes it on to the view only when
 * there is one. Calls made before createView are therefore kept, and createView replays the whole
 * look onto the view. Card codes are worked out from the face picture number alone, whatever the
 * card is showing.
 */
#include "cards/PlayingCard.h"

#include "cards/PlayingCardView.h"

bool isCardBackPicture(int32_t picture) {
    // Accepts 2910 to 2914, 2920 to 2924, 2930 to 2934 and 2940 to 2944; the numbers between the
    // sets, such as 2915, are refused.
    for (int32_t set = 0; set < 4; ++set) {
        const int32_t first = FIRST_BACK_PICTURE + 10 * set;
        if (picture >= first && picture <= first + 4)
            return true;
    }
    return false;
}

PlayingCard::~PlayingCard() {
    delete view;
    view = nullptr;
}

// A repeated call makes no second view but applies the stored look again.
void PlayingCard::createView() {
    if (!view) {
        view = new PlayingCardView;
        if (!view)
            return; // out of memory, already told
        view->hide();
        view->setPicture(facePicture_);
        view->setCel(0);
        view->init();
    }
    // The look may have changed before there was a view to follow it; a card never shown yet keeps
    // its face.
    if (look_.picture != 0)
        view->setPicture(look_.picture);
    view->setCel(look_.cel);
    view->setPriority(look_.priority);
    view->moveTo(look_.x, look_.y);
    if (look_.shown)
        view->show();
    else
        view->hide();
}

// Face and back: a new picture, cel and priority, shown.
static void showPicture(PlayingCardView* view, const PlayingCard::Look& look) {
    if (!view)
        return;
    view->setPicture(look.picture);
    view->setPriority(look.priority);
    view->setCel(look.cel);
    view->show();
}

// Takes facePicture_ afresh: setFacePicture alone leaves an already turned card's look unchanged.
void PlayingCard::showFace() {
    look_.picture = facePicture_;
    look_.priority = CARD_FACE_PRIORITY;
    look_.cel = 0;
    look_.shown = true;
    showPicture(view, look_);
}

void PlayingCard::showBack(int32_t raised) {
    look_.picture = cardBackPicture;
    look_.priority = raised ? CARD_RAISED_BACK_PRIORITY : CARD_LOW_BACK_PRIORITY;
    look_.cel = 0;
    look_.shown = true;
    showPicture(view, look_);
}

// Picture, cel, priority and place stay in look_, so show brings the card back as it was.
void PlayingCard::hide() {
    look_.shown = false;
    if (view)
        view->hide();
}

void PlayingCard::show() {
    look_.shown = true;
    if (view)
        view->show();
}

void PlayingCard::moveTo(int32_t x, int32_t y) {
    look_.x = x;
    look_.y = y;
    if (view)
        view->moveTo(x, y);
}

void PlayingCard::setPriority(int32_t priority) {
    look_.priority = priority;
    if (view)
        view->setPriority(priority);
}

void PlayingCard::refreshBack() {
    // Goes by the picture, not by whether the card is shown, so a hidden back is renewed too.
    if (!showsBack())
        return;
    look_.picture = cardBackPicture;
    if (view)
        view->setPicture(cardBackPicture);
}

CardCode PlayingCard::cardCodeOfFace(int32_t picture) {
    const int32_t index = picture - FIRST_FACE_PICTURE;
    if (index < 0 || index >= DECK_SIZE)
        return CardCode(NO_CARD);
    // The suit of each suit index of the face pictures.
    static constexpr uint8_t SUITS[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    // Face index 0 is the ace, so the others move down by one. Picture 2825 has index 25: face 12
    // gives rank 11, and 25 / 13 = 1 gives clubs.
    const int32_t face = index % 13;
    const uint8_t rank = face == 0 ? CARD_RANK_ACE : uint8_t(face - 1);
    return CardCode::compose(RankCode(rank), SuitCode(SUITS[index / 13]));
}
