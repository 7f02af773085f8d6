#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class CallButton;
class FoldButton;
class PanelServices;
class PictureView;
class PokerTable;
class RaiseButton;
class TextLabel;

// The human's betting decision, left as the action panel's result.
enum ActionChoice : int32_t {
    CHOICE_NONE = 0,
    CHOICE_CHECK_CALL = 1,
    CHOICE_BET_RAISE = 2,
    CHOICE_FOLD = 3,
};

// Where the human checks or calls, bets, opens or raises, or folds, with the amount owed, the
// seat's money and the tutorial's advice marker. Not modal: the play scripts poll its result.
class ActionPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3300;
    static constexpr int CALL_PICTURE = 3301;
    static constexpr int CHECK_PICTURE = 3302;
    static constexpr int RAISE_PICTURE = 3303;
    static constexpr int OPEN_PICTURE = 3304;
    static constexpr int FOLD_PICTURE = 3305;
    static constexpr int HELP_PICTURE = 3306;
    static constexpr int ADVICE_PICTURE = 3307;
    static constexpr int HELP_CONTEXT = 115;
    static constexpr int LABEL_FONT = 6;
    static constexpr int DISABLED_LABEL_FONT = 13;
    static constexpr int MONEY_FONT = 2;

    // The raise amounts that carry no amount: a spread-limit table (raising needs the minimum bet
    // left after the call), the network table (whenever the pot allows), or no raise while owing.
    static constexpr int32_t RAISE_SPREAD = -1;
    static constexpr int32_t RAISE_NETWORK = -2;
    static constexpr int32_t RAISE_NONE = 0;

    // The places the table room gives it.
    static constexpr int TUTORIAL_X = 360, TUTORIAL_Y = 100;
    static constexpr int PANEL_X = 340, PANEL_Y = 200;

    // services may be null offline (nothing is then sent).
    ActionPanel(PokerTable& table, PanelServices* services);
    ~ActionPanel() override = default;

    void build();
    // raiseAmount: dollars shown on the Raise label (above 0) or one of the RAISE_ modes;
    // firstRound keeps "Raise" when nothing is owed; openingBarred bars opening; advice is an
    // ActionChoice (any other value: none).
    void open(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred, int32_t advice);
    // A button's action: the panel goes and the choice is its result; a call or fold is told to
    // the other players in network play.
    void choose(ActionChoice choice);

    PokerTable& table;
    PanelServices* services;
    CallButton* callButton = nullptr;
    RaiseButton* raiseButton = nullptr;
    FoldButton* foldButton = nullptr;
    TextLabel* callLabel = nullptr;
    TextLabel* moneyLabel = nullptr;
    TextLabel* raiseLabel = nullptr;
    PictureView* adviceMarker = nullptr;
};
