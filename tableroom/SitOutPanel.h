#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class PanelServices;
class PokerTable;
class Script;
class SitInButton;
class SitOutButton;

// The results of the sit-in panel.
constexpr int32_t SIT_IN_RESULT = 1;
constexpr int32_t SIT_OUT_RESULT = 2;

// Before each network hand, asks the local player whether to play it or sit it out; every seat
// has one. Not modal: the hand cycle polls the seats' decisions while it is up.
class SitOutPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3310;
    static constexpr int SIT_IN_PICTURE = 3311;
    static constexpr int SIT_OUT_PICTURE = 3312;

    // services may be null offline (nothing is then sent).
    SitOutPanel(PokerTable& table, PanelServices* services);
    ~SitOutPanel() override = default;

    void build();
    // Shows the panel; its answer wakes the script.
    void open(Script* script);
    // The answer of the seat whose turn it is: SIT_IN_RESULT or SIT_OUT_RESULT.
    void answer(int32_t choice);

    PokerTable& table;
    PanelServices* services;
    SitInButton* sitInButton = nullptr;
    SitOutButton* sitOutButton = nullptr;
    Script* scriptToWake = nullptr;
};
