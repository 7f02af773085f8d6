/*
 * Shows the current seat's five cards and lets the human mark which to discard. open fills the
 * panel from the seat's hand and the advice, and each card press then goes through toggle, which
 * enforces the draw limit. The marks live in the buttons' discardFlag, with discardCount kept
 * beside them as their total. Panel positions run opposite to the hand list: position 0 shows
 * entry 4.
 */
#include "tableroom/DrawPanel.h"

#include "cards/PlayingCard.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DrawCardButton.h"
#include "tableroom/PanelControls.h"

namespace {

constexpr int CARD_X[DrawPanel::CARDS] = {14, 75, 136, 197, 258};
constexpr int CARD_Y = 33, LABEL_Y = 118;
constexpr int LABEL_FONT = 2, LABEL_WIDTH = 55, LABEL_HEIGHT = 25;
// The marks lie one priority above the cards.
constexpr int MARK_PRIORITY = 2;

} // namespace

DrawPanel::DrawPanel(PokerTable& table) : DialogPanel(0, 0), table(table) {}

void DrawPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK);
    for (int k = 0; k < CARDS; ++k) {
        // The keys follow the positions, from '1' for k = 0 to '5' for k = 4.
        cardButtons[k] = addKeyedControl(*this, new DrawCardButton(*this, k), EMPTY_CARD_PICTURE, CARD_X[k],
                                         CARD_Y, char('1' + k));
        holdLabels[k] = addLabel(*this, LABEL_FONT, LABEL_WIDTH, LABEL_HEIGHT, ALIGN_HCENTER | ALIGN_VCENTER,
                                 CARD_X[k], LABEL_Y);
        if (holdLabels[k])
            holdLabels[k]->setText("Hold");
        auto* mark = new PictureView;
        if (mark) {
            mark->setPicture(DISCARD_MARK_PICTURE);
            mark->moveTo(CARD_X[k], CARD_Y);
            addChild(mark, 0);
            mark->setPriority(MARK_PRIORITY);
        }
        discardMarks[k] = mark;
    }
}

bool DrawPanel::open(int32_t limit, const int32_t* advice) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    // Everything is checked before anything changes, so a failed open leaves the panel as it was.
    // The card loop below relies on these checks when it uses cardAt without a test.
    if (!seat || seat->cardCount() != CARDS)
        return false;
    for (int k = 0; k < CARDS; ++k)
        if (!seat->cardAt(CARDS - 1 - k))
            return false;
    drawLimit = limit;
    discardCount = 0;
    for (int k = 0; k < CARDS; ++k) {
        if (cardButtons[k])
            cardButtons[k]->setPicture(seat->cardAt(CARDS - 1 - k)->facePicture());
        // advice is in hand-list order, so it is reversed like the cards: a nonzero advice[4]
        // marks position 0. Advised marks are counted but not held to the limit.
        const bool marked = advice && advice[CARDS - 1 - k] != 0;
        setMarked(k, marked);
        if (marked)
            ++discardCount;
    }
    show();
    return true;
}

void DrawPanel::toggle(int position) {
    if (position < 0 || position >= CARDS)
        return;
    if (isMarked(position)) {
        // Taking a mark off is allowed even at the limit. With a limit of 3 and three marks, a
        // fourth card is refused until one of them is held again.
        setMarked(position, false);
        --discardCount;
    } else if (discardCount < drawLimit) {
        setMarked(position, true);
        ++discardCount;
    }
    // The result is set even when the limit refused the mark; adding 1 keeps position 0 from
    // reporting 0.
    setResult(position + 1);
}

int32_t DrawPanel::isMarked(int position) const {
    return cardButtons[position] ? cardButtons[position]->discardFlag : 0;
}

// Updates flag, label and picture together but not discardCount, which the caller must adjust.
void DrawPanel::setMarked(int position, bool marked) {
    if (cardButtons[position])
        cardButtons[position]->discardFlag = marked ? 1 : 0;
    if (holdLabels[position])
        holdLabels[position]->setText(marked ? "Discard" : "Hold");
    if (PictureView* mark = discardMarks[position]) {
        if (marked)
            mark->show();
        else
            mark->hide();
    }
}
