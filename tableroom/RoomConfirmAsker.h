#pragma once

#include "tableroom/ConfirmQuestion.h"

class RoomPoker;

// The table room's confirmation panel as the reset-player panel asks it: the panel is made with
// the table, after the reset-player panel, and questions go to it once it exists.
class RoomConfirmAsker : public ConfirmAsker {
public:
    explicit RoomConfirmAsker(RoomPoker& room) : room(room) {}
    ~RoomConfirmAsker() override = default;

    void ask(ConfirmQuestion& question) override;

    RoomPoker& room;
};
