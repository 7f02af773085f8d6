#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class DrawCardButton;
class PictureView;
class PokerTable;
class TextLabel;

// Where the human of a draw game marks the cards to throw away: the current seat's five cards in
// the order they lie on the table, each toggling between Hold and Discard up to the draw limit, and
// OK. Not modal: the play script polls PANEL_OK and reads the buttons' discard flags.
class DrawPanel : public DialogPanel {
public:
    static constexpr int CARDS = 5;
    static constexpr int BACKGROUND = 3802;
    static constexpr int EMPTY_CARD_PICTURE = 2105;
    static constexpr int DISCARD_MARK_PICTURE = 3800;
    static constexpr int PANEL_X = 165, PANEL_Y = 140;

    explicit DrawPanel(PokerTable& table);
    ~DrawPanel() override = default;

    void build();
    // advice is null or five flags by hand-list index (0: the newest card), marked whatever the
    // limit. The panel opens only on a hand of five cards; false (and nothing shown) otherwise.
    bool open(int32_t limit, const int32_t* advice);
    // A card's action: marks or unmarks the card at a position (0 left), and the position's number
    // 1 to 5 becomes the result.
    void toggle(int position);
    // Whether the card at a position (0 left) is marked for discard.
    int32_t isMarked(int position) const;

    PokerTable& table;
    DrawCardButton* cardButtons[CARDS] = {};
    TextLabel* holdLabels[CARDS] = {};
    PictureView* discardMarks[CARDS] = {};
    int32_t drawLimit = 0;
    int32_t discardCount = 0;

private:
    void setMarked(int position, bool marked);
};
