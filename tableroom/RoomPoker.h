#pragma once

#include "tableroom/RoomCasino.h"
#include "tableroom/RoomConfirmAsker.h"
#include "tableroom/RoomPokerServices.h"

#include <cstdint>

class ActionPanel;
class BetPanel;
class ConfirmPanel;
class DealersChoicePanel;
class DeclarePanel;
class DrawPanel;
class MatchPotPanel;
class DialogPanel;
class HallNoticePanel;
class PokerTable;
class Script;
class ShellServices;
class TableClickCatcher;
class TablePanels;
class TournamentWinnerPanel;

// Room 9008, where the hands are played: the table with its seats and panels, the table's colour
// scheme and menu bar, and the hand cycle as the room's script. currentPokerRoom points to it while
// it exists. Panels built elsewhere are held as plain panels and reached through their calls.
class RoomPoker : public RoomCasino {
public:
    static constexpr int ROOM_NUMBER = 9008;
    static constexpr int16_t SCHEMES = 4;
    static constexpr int BACKGROUND_BASE = 3100;
    // "&Green Felt" + the scheme.
    static constexpr int SCHEME_MENU_BASE = 48002;
    static constexpr int CASH_CHIPS_SCHEME = 2;
    static constexpr int TABLE_MENU = 15104;
    static constexpr int NETWORK_MENU = 118;
    static constexpr int SEATS = 8;

    // The scheme comes clamped to 0..3 from the room factory.
    RoomPoker(int16_t scheme, ShellServices& shell);
    // The table goes first: it writes its settings and the human's player file. The panels go with
    // the room's planes.
    ~RoomPoker() override;

    void init() override;
    // Once, in the hand cycle, after a player is chosen.
    void buildTable();
    void setupSeats();
    void setColorScheme(int16_t scheme);
    int16_t colorScheme() const { return colorScheme_; }
    void openSelectPlayerPanel(Script* script, int mustChoose, int atTable);

    // The room's panels, in the order the room holds them.
    ActionPanel* actionPanel = nullptr;
    MatchPotPanel* matchPotPanel = nullptr;
    BetPanel* betPanel = nullptr;
    DrawPanel* drawPanel = nullptr;
    DealersChoicePanel* dealersChoicePanel = nullptr;
    DeclarePanel* declarePanel = nullptr;
    DialogPanel* highScorePanel = nullptr;
    ConfirmPanel* confirmPanel = nullptr;
    DialogPanel* cardBackPanel = nullptr;
    PokerTable* table = nullptr;
    int networkMode = 0;
    DialogPanel* selectPlayerPanel = nullptr;
    HallNoticePanel* hallNoticePanel = nullptr;
    DialogPanel* newPlayerPanel = nullptr;
    DialogPanel* resetPlayerPanel = nullptr;
    int16_t colorScheme_ = 0;

    // What the table has the room make for it: the deal, tournament, seat selection and tournament
    // winner panels, the seats' buttons and sit-in panels, and the catcher of clicks on the felt.
    TablePanels* tablePanels = nullptr;
    DialogPanel* dealPanel = nullptr;
    DialogPanel* tournamentPanel = nullptr;
    DialogPanel* seatSelectPanel = nullptr;
    TournamentWinnerPanel* tournamentWinnerPanel = nullptr;
    TableClickCatcher* clickCatcher = nullptr;

    ShellServices& shell;
    RoomPokerServices services{*this};
    RoomConfirmAsker confirmation{*this};

private:
    void preloadPictures();
    void applyChipStyle();
    void applyBetColourSet();
};
