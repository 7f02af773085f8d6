/*
 * Hands the room's drawing, picture-measuring and card-motion calls to a TableScreen that it owns,
 * so a test built on FakeRoom runs the real view code for these calls.
 */
#pragma once

#include "support/TableFakes.h"

#include "tableroom/TableScreen.h"

// The fake table room with its card and pot parts on real views.
class ScreenRoom : public FakeRoom {
public:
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
    // Public and held by value, so a test can set up or inspect the same object that the overrides
    // draw through.
    TableScreen screen;
};
