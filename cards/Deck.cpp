/*
 * Creates the cards, gives them their standard identities by position and reorders them with draws
 * from the deck's own pool. A shuffle starts from the current order, so repeating a deal needs the
 * same seed and a resetCards beforehand.
 */
#include "cards/Deck.h"

#include "platform/Clock.h"

Deck::Deck() {
    pool = new RandomPool;
    if (pool)
        pool->reseed(platform::randomSeed());
    for (int i = 0; i < DECK_SIZE; ++i) {
        PlayingCard* card = new PlayingCard;
        if (!card)
            break; // out of memory, already told
        const int before = count();
        addHead(card);
        // An unchanged count means the list did not take the card, so it is freed here and the
        // deck stays shorter.
        if (count() == before) {
            delete card;
            break;
        }
    }
    resetCards();
}

Deck::~Deck() {
    for (int i = 0; i < count(); ++i)
        delete cardAt(i);
    removeAll();
    delete pool;
}

void Deck::shuffle() {
    if (shuffleHook)
        shuffleHook(shuffleContext);
    exchangePasses(*this, 0, count());
}

void Deck::exchangePasses(ObjectList& list, int first, int count) {
    if (!pool || count < 2 || first < 0)
        return;
    const uint32_t bound = static_cast<uint32_t>(count - 1);
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        for (int i = 0; i < count; ++i) {
            // A full deck makes 260 draws, five passes of 52.
            const int j = static_cast<int>(pool->next(bound));
            void* card = list.getAt(first + i);
            list.setAt(first + i, list.getAt(first + j));
            list.setAt(first + j, card);
        }
    }
}

void Deck::resetCards() {
    for (int p = 0; p < count(); ++p) {
        PlayingCard* card = cardAt(p);
        const int32_t face = p % 13;
        card->setFacePicture(FIRST_FACE_PICTURE + p);
        // Aces rank above kings: positions 0, 1 and 12 get 13, 1 and 12.
        card->setRankOrder(face == 0 ? 13 : face);
    }
}

void Deck::setCardBack(int32_t picture) {
    cardBackPicture = picture;
    for (int p = 0; p < count(); ++p)
        cardAt(p)->refreshBack();
}
