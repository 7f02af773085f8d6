#pragma once

#include "engine/Button.h"

class TournamentPanel;

// The tournament panel's next game (Right arrow key); from the last game to the first.
class NextGameButton : public Button {
public:
    explicit NextGameButton(TournamentPanel& panel);
    ~NextGameButton() override = default;

    void primaryAction(int argument) override;

    TournamentPanel& panel;
};
