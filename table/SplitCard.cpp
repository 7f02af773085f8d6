/*
 * Places the marker over Cincinnati's split card and reads the suit and the high or low half from
 * its face.
 */
#include "table/SplitCard.h"

SplitMarkerPoint splitMarkerPoint(int32_t splitCard, int32_t boardX, int32_t boardY) {
    SplitMarkerPoint point;
    point.x = boardX + 13 * splitCard + 73;
    point.y = boardY - 92;
    return point;
}

SuitCode splitSuitOf(const PlayingCard& card) {
    return card.cardCode().suit();
}

int32_t isSplitHigh(const PlayingCard& card) {
    const CardCode code = card.cardCode();
    // NO_CARD answers 0, just as a low card does, before any rank is read.
    if (code == NO_CARD)
        return 0;
    return code.rank() >= CARD_RANK_EIGHT ? 1 : 0;
}
