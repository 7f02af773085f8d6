#include "cards/PlayingCard.h"

int32_t cardBackPicture = FIRST_BACK_PICTURE;

bool isCardBackPicture(int32_t picture) {
    for (int32_t set = 0; set < 4; ++set) {
        const int32_t first = FIRST_BACK_PICTURE + 10 * set;
        if (picture >= first && picture <= first + 4)
            return true;
    }
    return false;
}

void PlayingCard::showFace() {
    look_.picture = facePicture_;
    look_.priority = CARD_FACE_PRIORITY;
    look_.cel = 0;
    look_.shown = true;
}

void PlayingCard::showBack(int32_t raised) {
    look_.picture = cardBackPicture;
    look_.priority = raised ? CARD_RAISED_BACK_PRIORITY : CARD_LOW_BACK_PRIORITY;
    look_.cel = 0;
    look_.shown = true;
}

void PlayingCard::hide() {
    look_.shown = false;
}

void PlayingCard::refreshBack() {
    if (showsBack())
        look_.picture = cardBackPicture;
}

CardCode PlayingCard::cardCodeOfFace(int32_t picture) {
    const int32_t index = picture - FIRST_FACE_PICTURE;
    if (index < 0 || index >= DECK_SIZE)
        return CardCode(NO_CARD);
    static constexpr uint8_t SUITS[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    const int32_t face = index % 13;
    const uint8_t rank = face == 0 ? CARD_RANK_ACE : uint8_t(face - 1);
    return CardCode::compose(RankCode(rank), SuitCode(SUITS[index / 13]));
}
