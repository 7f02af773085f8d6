#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class MatchPotButton;
class PictureView;

// The answers of the match-pot panel.
constexpr int32_t MATCH_POT_MATCH = 1;
constexpr int32_t MATCH_POT_FOLD = 2;

// Asks the human, in the stud games, whether to match the pot or fold, with the tutorial's advice
// marker. Not modal: the stud play script polls its result.
class MatchPotPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3330;
    static constexpr int MATCH_PICTURE = 3331;
    static constexpr int FOLD_PICTURE = 3305;
    static constexpr int ADVICE_PICTURE = 3307;
    static constexpr int PANEL_X = 340, PANEL_Y = 185;

    MatchPotPanel();
    ~MatchPotPanel() override = default;

    void build();
    // advice: MATCH_POT_MATCH or MATCH_POT_FOLD marks that button; any other value none.
    void open(int16_t advice);
    // A button's action: the panel goes and holds the answer until the next opening.
    void answer(int32_t choice);

    MatchPotButton* matchButton = nullptr;
    MatchPotButton* foldButton = nullptr;
    PictureView* adviceMarker = nullptr;
};
