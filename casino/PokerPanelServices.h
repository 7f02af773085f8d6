#pragma once

#include "tableroom/PanelServices.h"

class PokerGame;

// What the table's panels ask of the game object (the settings they change) and of the network
// game.
class PokerPanelServices : public PanelServices {
public:
    explicit PokerPanelServices(PokerGame& owner) : game(owner) {}
    ~PokerPanelServices() override = default;

    ProfileFile* settings() override;
    int32_t sex() const override;
    void setCardSpeed(int32_t speed) override;
    void setAttitude(int32_t attitude) override;

    // No network game exists yet: nobody is master and nothing is sent.
    int32_t netGameMaster() const override { return 8; }
    void sendAnteChoice(int32_t) override {}
    void sendRemovePlayer(int32_t) override {}
    void sendBet(int32_t, int32_t) override {}

private:
    PokerGame& game;
};
