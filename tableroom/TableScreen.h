#pragma once

#include <cstdint>

class CardMotion;
class PlayingCard;
class Script;
struct DisplayPicture;
struct DisplayText;

// The table model's texts, pictures and cards as views on the current room's plane: the table room
// hands its screen calls here. A text becomes a TextLabel and a picture a PictureView the first
// time the screen hears of it; both belong to the plane from then on and follow every later change.
// A card's view is the card's own (PlayingCard::createView).
class TableScreen {
public:
    TableScreen() = default;
    TableScreen(const TableScreen&) = delete;
    TableScreen& operator=(const TableScreen&) = delete;
    // Deletes the motion of a deal that moved no card.
    ~TableScreen();

    void updateText(DisplayText& text);
    void updatePicture(DisplayPicture& picture);
    // Gives the card its view when it has none; afterwards the view follows the card by itself.
    void updateCard(PlayingCard& card);
    // The size of a picture of the default library; 0 by 0 when no archive holds it.
    void pictureSize(int32_t picture, int32_t& width, int32_t& height) const;

    // One deal call: the script is woken once, when the last of its cards arrives.
    CardMotion* beginCardMotion(Script* script);
    // The card's view jumps to the origin and slides to the target, one step every stepInterval
    // ticks. Each card moves under a CardMotion of its own, which its view owns; of the cards of one
    // deal, the one with the most steps to go carries the deal's wake-up.
    void moveCard(CardMotion* motion, PlayingCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                  int32_t toY, int32_t stepInterval);

private:
    // The handle of the deal under way and the motion made for it that no card has taken yet.
    CardMotion* deal_ = nullptr;
    CardMotion* unclaimed_ = nullptr;
    Script* dealScript_ = nullptr;
    // The motion of the deal that wakes its script, and its number of steps.
    CardMotion* waker_ = nullptr;
    int wakerSteps_ = 0;
};
