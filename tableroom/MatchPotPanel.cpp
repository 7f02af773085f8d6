/*
 * Offers Match and Fold and keeps the answer for polling. Both buttons call answer, which hides
 * the panel and stores their value as the result; open clears that result and places the advice
 * marker before showing the panel again.
 */
#include "tableroom/MatchPotPanel.h"

#include "engine/PictureView.h"
#include "tableroom/MatchPotButton.h"
#include "tableroom/PanelControls.h"

namespace {

constexpr int KEY_X = 6, MATCH_Y = 29, FOLD_Y = 53;

} // namespace

MatchPotPanel::MatchPotPanel() : DialogPanel(0, 0) {}

void MatchPotPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(0);
    matchButton = addKeyedControl(*this, new MatchPotButton(*this, MATCH_POT_MATCH), MATCH_PICTURE, KEY_X,
                                  MATCH_Y, 'm');
    foldButton =
        addKeyedControl(*this, new MatchPotButton(*this, MATCH_POT_FOLD), FOLD_PICTURE, KEY_X, FOLD_Y, 'f');
    adviceMarker = new PictureView;
    if (adviceMarker) {
        adviceMarker->setPicture(ADVICE_PICTURE);
        addChild(adviceMarker, 1);
    }
}

void MatchPotPanel::open(int16_t advice) {
    // Cleared before the panel shows, so a poll cannot take the previous answer for a new one.
    setResult(0);
    MatchPotButton* advised = advice == MATCH_POT_MATCH  ? matchButton
                              : advice == MATCH_POT_FOLD ? foldButton
                                                         : nullptr;
    placeAdviceMarker(adviceMarker, advised);
    show();
}

void MatchPotPanel::answer(int32_t choice) {
    hide();
    setResult(choice);
}
