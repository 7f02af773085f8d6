/*
 * Holds no panel pointer itself, so one object can serve one room after another.
 */
#pragma once

#include "tableroom/DrawChoice.h"

// The table room's draw panel.
class RoomDrawChoice : public DrawChoice {
public:
    ~RoomDrawChoice() override = default;

    bool open(int32_t drawLimit, const int32_t* advice) override;
    int32_t result() override;
    int32_t discardFlag(int position) override;
    void clearResult() override;
};
