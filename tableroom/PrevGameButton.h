#pragma once

#include "engine/Button.h"

class TournamentPanel;

// The tournament panel's previous game (Left arrow key); from the first game to the last.
class PrevGameButton : public Button {
public:
    explicit PrevGameButton(TournamentPanel& panel);
    ~PrevGameButton() override = default;

    void primaryAction(int argument) override;

    TournamentPanel& panel;
};
