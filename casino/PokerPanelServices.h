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

    // Through network play when it is linked in; offline nobody is master and nothing is sent.
    int32_t netGameMaster() const override;
    void sendAnteChoice(int32_t sitIn) override;
    void sendRemovePlayer(int32_t player) override;
    void sendBet(int32_t choice, int32_t amount) override;

private:
    PokerGame& game;
};
