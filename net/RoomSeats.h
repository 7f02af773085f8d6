#pragma once

#include "net/NetSeats.h"

// The seats of the table room on screen (none before its table is built).
class RoomSeats : public NetSeats {
public:
    bool ready() const override;
    bool hasSeat(int seat) const override;
    int32_t money(int seat) const override;
    void setMoney(int seat, int32_t money, bool show) override;
    void anteChoice(int seat, bool in) override;
    void markLeft(int seat) override;
    void seatNewcomer(int seat) override;
    int32_t dealer() const override;
    bool playsThisHand(int seat) const override;
    void wakeTable() override;
};
