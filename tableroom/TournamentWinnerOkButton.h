#pragma once

#include "engine/Button.h"

class TournamentWinnerPanel;

// The tournament winner's OK (space, Enter): the prize is paid and the tournament ends.
class TournamentWinnerOkButton : public Button {
public:
    explicit TournamentWinnerOkButton(TournamentWinnerPanel* panel);
    ~TournamentWinnerOkButton() override = default;

    void primaryAction(int argument) override;

    TournamentWinnerPanel* panel;
};
