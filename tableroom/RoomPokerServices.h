#pragma once

#include "table/TableServices.h"
#include "tableroom/TableScreen.h"

class RoomPoker;

// What the table asks of the table room: the room's state, menus, sound and cursor, the screen
// that shows the table's texts, pictures and cards, the seats' buttons, characters and sit-in
// panels, and the table's panels.
class RoomPokerServices : public TableRoomServices {
public:
    explicit RoomPokerServices(RoomPoker& room) : room(room) {}
    ~RoomPokerServices() override = default;

    bool isOnline() const override;
    int16_t colorScheme() const override;
    void startDealScript(GameFamily family) override;
    void applyMenuMarks(const MenuMarks& marks) override;
    void playSound(int32_t sound) override;
    void setWaitCursor(bool on) override;

    void updateText(DisplayText& text) override { screen.updateText(text); }
    void updatePicture(DisplayPicture& picture) override { screen.updatePicture(picture); }
    void updateCard(PlayingCard& card) override { screen.updateCard(card); }
    void pictureSize(int32_t picture, int32_t& width, int32_t& height) override {
        screen.pictureSize(picture, width, height);
    }
    CardMotion* beginCardMotion(Script* script) override { return screen.beginCardMotion(script); }
    void moveCard(CardMotion* motion, PlayingCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                  int32_t toY, int32_t stepInterval) override {
        screen.moveCard(motion, card, fromX, fromY, toX, toY, stepInterval);
    }

    SeatCharacter* makeCharacter(int32_t seat, int32_t personality) override;
    void openSitOutPanel(int32_t seat, Script* script) override;
    void makeSeatButton(int32_t seat, int32_t x, int32_t y) override;
    void setSeatButtonCels(int32_t seat, int32_t up, int32_t down, int32_t over, int32_t disabled) override;
    void showSeatButton(int32_t seat) override;

    void buildPanels() override;
    void openDealPanel() override;
    void hideDealPanel() override;
    void setDealPanelTitle(const char* title) override;
    void setDealPanelVenue(const char* venue) override;
    void setDealPanelLimits(const char* limits) override;
    void setDealPanelAtm(bool enabled) override;
    void openDealersChoicePanel() override;
    void showHighScorePanel(const HighScoreRows& rows) override;

    RoomPoker& room;
    TableScreen screen;

private:
    // Wait cursors asked for and not yet given back, and the cursor from before the first.
    int waitDepth = 0;
    int cursorBefore = 0;
};
