/*
 * Gives the table room access to one PokerGame through the ShellServices interface. Questions
 * about money, loans and results go by player slot, while saved tables are handed over as records.
 * Panels come in two steps: a make call returns one, and the matching open call later receives it
 * back as a DialogPanel. Nothing is stored here except the reference to the game, so all state
 * lives elsewhere.
 */
#pragma once

#include "tableroom/ShellServices.h"

class PokerGame;

// What the table room asks of the game object, its player database and its panels.
class PokerShellServices : public ShellServices {
public:
    // Only a reference is kept, so the owner must outlive this object.
    explicit PokerShellServices(PokerGame& owner) : game(owner) {}
    ~PokerShellServices() override = default;

    CasinoServices& casino() override;
    // The network game while one exists (offline without network play).
    TableNetwork* network() override;
    PanelServices* panelServices() override;

    int32_t getBank(int16_t slot) override;
    int16_t getLoanCount(int16_t slot) override;
    int16_t checkFameOrShame(int16_t slot) override;
    int64_t hallAmount(int16_t slot) override;
    int16_t retirePlayer(int16_t slot, int16_t kind) override;
    int16_t resetPlayer(int16_t slot) override;
    void addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index) override;
    void countTournamentResult(int16_t slot, int32_t won, int32_t index) override;

    void keepResumeTable(SavedTableRecord* record, int fromAtm) override;
    void keepExitSavedGame(SavedTableRecord* record) override;

    DialogPanel* makeSelectPlayerPanel() override;
    DialogPanel* makeNewPlayerPanel(DialogPanel* selectPlayerPanel) override;
    DialogPanel* makeResetPlayerPanel(ConfirmAsker* confirmation) override;
    DialogPanel* makeStatisticsPanel() override;
    void openSelectPlayerPanel(DialogPanel* panel, Script* script, int mustChoose, int atTable) override;
    void openResetPlayerPanel(DialogPanel* panel) override;
    void openStatisticsPanel(DialogPanel* panel, int kind) override;

private:
    PokerGame& game;
};
