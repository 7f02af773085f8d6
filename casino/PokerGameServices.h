/*
 * Gives the table model one interface to settings, players, saved tables and network play, so that
 * it can work without knowing the game class behind them.
 */
#pragma once

#include "table/TableServices.h"

// Declared only, because PokerGame.h includes this header to hold the services as a member.
class PokerGame;

// What the table model asks of the game object and its player database.
class PokerGameServices : public CasinoServices {
public:
    // Runs while the game object is still under construction, so it may bind the reference but not
    // use the game.
    explicit PokerGameServices(PokerGame& owner) : game(owner) {}
    ~PokerGameServices() override = default;

    ProfileFile* settings() override;

    int16_t currentPlayer() const override;
    const char* currentPlayerName() const override;
    SavedTableRecord* takeResumeTable() override;
    bool takeBackFromAtm() override;
    int32_t cardSpeed() const override;
    int32_t attitude() const override;

    int32_t getCash(int16_t slot) override;
    void setCash(int16_t slot, int32_t cents, int32_t category) override;
    int16_t saveAll() override;
    SavedTableRecord* takeSavedGame(int16_t slot) override;
    void savedTableAccepted(const SavedTableRecord& record) override;

    // Network play, when it is linked in (offline otherwise).
    bool netGameExists() const override;
    int32_t netMyPlayer() const override;
    const char* netPlayerName(int32_t place) const override;
    int32_t networkStartingStake() const override;
    int32_t myChips() const override;
    void setMyChips(int32_t chips) override;

private:
    // Not owned. The game contains this object, so the reference holds for as long as the services
    // exist.
    PokerGame& game;
};
