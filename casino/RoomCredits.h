#pragma once

#include "tableroom/RoomCasino.h"

class CreditsHotSpot;

// The credits rise behind a still frame to their own music until a click or a key returns to the
// table.
class RoomCredits : public RoomCasino {
public:
    static constexpr int BACKGROUND = 8178;
    static constexpr int MUSIC = 8178;

    RoomCredits();
    ~RoomCredits() override;

    void init() override;

    CreditsHotSpot* hotSpot = nullptr;
};
