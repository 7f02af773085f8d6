#pragma once

#include <cstdint>

// The seats of the table as the network game's messages change them; the table room's when it is
// built, a fake in tests.
class NetSeats {
public:
    virtual ~NetSeats() = default;

    // The table is built: the roster changes may touch its seats.
    virtual bool ready() const = 0;
    virtual bool hasSeat(int seat) const = 0;
    virtual int32_t money(int seat) const = 0;
    virtual void setMoney(int seat, int32_t money, bool show) = 0;
    // The seat's sit-in (true) or sit-out choice: in or out of the hand, the action text, decided.
    virtual void anteChoice(int seat, bool in) = 0;
    // The seat's player has left: its turns fold and its discard is skipped; its button goes.
    virtual void markLeft(int seat) = 0;
    // A newcomer's seat: a remote player with no money, out of the hand until the next one.
    virtual void seatNewcomer(int seat) = 0;
    virtual int32_t dealer() const = 0;
    // The seat is dealt into the hand now being played.
    virtual bool playsThisHand(int seat) const = 0;
    // Wakes the hand cycle (the deal message, the join state).
    virtual void wakeTable() = 0;
};
