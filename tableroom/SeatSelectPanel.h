#pragma once

#include "engine/DialogPanel.h"

#include <cstdint>

class PanelServices;
class PictureView;
class PokerTable;
class SeatButtons;
class SeatChoiceButton;
class TextLabel;

// The personality of the human in the seat selection's choices; seated, the human is 11, or 12 when
// "Sex" is 1.
constexpr int32_t CHOICE_HUMAN = 11;
constexpr int32_t CHOICE_NOBODY = -1;

// Where a choice stands in the seat selection and what it seats: its position number, the
// personality it chooses, its radio marker with the width of the name printed beside it, and the
// picture button over its portrait.
struct SeatChoice {
    int32_t position;
    int32_t personality;
    int32_t markerX, markerY, markerWidth;
    int32_t pictureX, pictureY;
};
constexpr int SEAT_CHOICES = 12;
extern const SeatChoice SEAT_CHOICE_TABLE[SEAT_CHOICES];

// Between offline hands, seats one of the ten computer characters, the human, or nobody in the seat
// whose button was clicked. Modal: no hand starts while it is up. OK applies the choice.
class SeatSelectPanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3320;
    static constexpr int PORTRAIT_PICTURE = 3322;
    static constexpr int PORTRAIT_PICTURE_SEX_1 = 3323;
    static constexpr int CHOICE_PICTURE = 3327;
    static constexpr int HELP_CONTEXT = 39;

    // services may be null (the human then sits as personality 11); the seat buttons take the looks
    // of the seats that change.
    SeatSelectPanel(PokerTable& table, PanelServices* services, SeatButtons& seatButtons);
    ~SeatSelectPanel() override = default;

    void onOK() override;
    void onCancel() override;

    void build();
    void open(int32_t seat);
    // The choice of the seat as it is, the portrait and the name.
    void refresh();
    // A choice button's action: its marker is marked and its personality becomes the choice.
    void choose(int32_t position);
    // Seats the choice (a personality 1..11, or CHOICE_NOBODY) in the edited seat.
    void apply(int32_t choice);

    PokerTable& table;
    PanelServices* services;
    SeatButtons& seatButtons;
    SeatChoiceButton* markers[SEAT_CHOICES] = {};
    SeatChoiceButton* pictures[SEAT_CHOICES] = {};
    PictureView* portrait = nullptr;
    TextLabel* nameLabel = nullptr;
    int32_t seat = 0;
    int32_t choice = CHOICE_NOBODY;

private:
    int32_t sex() const;
    // The seat's personality, CHOICE_NOBODY for an empty seat.
    int32_t seatedPersonality(int32_t s) const;
    void markChoice(int32_t personality);
    void emptySeat(int32_t s);
    void moveHumanFrom(int32_t from, int32_t to);
};
