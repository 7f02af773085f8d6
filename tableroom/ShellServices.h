#pragma once

#include <cstdint>

class CasinoServices;
class ConfirmAsker;
class DialogPanel;
class PanelServices;
class SavedTableRecord;
class Script;
class TableNetwork;

// What the table room asks of the casino shell beyond what the table asks: the player database's
// figures and Hall records, the game object's snapshots, the network game, and the shell's panels
// (player selection, new player, reset player, statistics), which the room owns but cannot build
// itself. The game object implements it.
class ShellServices {
public:
    // Kinds of opening of the statistics panel.
    static constexpr int STATS_CURRENT = 0;
    static constexpr int STATS_HALL_OF_FAME = 6;
    static constexpr int STATS_HALL_OF_SHAME = 7;

    virtual ~ShellServices() = default;

    // What the table asks of the game object.
    virtual CasinoServices& casino() = 0;
    // The network game while one exists, else null.
    virtual TableNetwork* network() = 0;
    // What the table's own panels ask of the game object; null without them.
    virtual PanelServices* panelServices() = 0;

    // The player database, by slot.
    virtual int32_t getBank(int16_t slot) = 0;
    virtual int16_t getLoanCount(int16_t slot) = 0;
    // FAME_NONE 0, FAME_BROKE_THE_BANK 1 or FAME_LOST_IT_ALL 2.
    virtual int16_t checkFameOrShame(int16_t slot) = 0;
    // (cash + bank) / 100 - 10000 x loans - 10000, in dollars.
    virtual int64_t hallAmount(int16_t slot) = 0;
    // The database's result codes: 0, or a negative code.
    virtual int16_t retirePlayer(int16_t slot, int16_t kind) = 0;
    virtual int16_t resetPlayer(int16_t slot) = 0;
    // A finished tournament in the player's record: won or lost, and a winner's winnings in dollars.
    virtual void addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index) = 0;
    virtual void countTournamentResult(int16_t slot, int32_t won, int32_t index) = 0;

    // The game object's tables, handed over: the snapshot the next table room restores (fromAtm: it
    // takes the human's money from the cash) and the game saved at the program's end.
    virtual void keepResumeTable(SavedTableRecord* record, int fromAtm) = 0;
    virtual void keepExitSavedGame(SavedTableRecord* record) = 0;

    // The shell's panels, made in the current room (which deletes them), placed, hidden and built;
    // null when one cannot be made.
    virtual DialogPanel* makeSelectPlayerPanel() = 0;
    virtual DialogPanel* makeNewPlayerPanel(DialogPanel* selectPlayerPanel) = 0;
    // Its OK asks the question through the asker.
    virtual DialogPanel* makeResetPlayerPanel(ConfirmAsker* confirmation) = 0;
    virtual DialogPanel* makeStatisticsPanel() = 0;
    // script (or null) is woken by the OK; mustChoose takes Cancel away; atTable makes the OK seat
    // the chosen player at the table.
    virtual void openSelectPlayerPanel(DialogPanel* panel, Script* script, int mustChoose, int atTable) = 0;
    virtual void openResetPlayerPanel(DialogPanel* panel) = 0;
    // Opens the panel with a kind (STATS_*) and shows it.
    virtual void openStatisticsPanel(DialogPanel* panel, int kind) = 0;
};
