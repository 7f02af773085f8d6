#pragma once

// A human at the real table room who presses, by a seeded random, one of the enabled buttons of the
// panel a hand has open: the action, bet, match-the-pot, draw, declare, dealer's choice or sit-in
// panel, or whatever other panel comes up over the table (help is left alone). The deal panel is the
// caller's: it decides when the next hand is dealt.

#include <random>

class DialogPanel;
class RoomPoker;

namespace tablegame {

// The modal panel that is up, else the first visible panel of the room other than the deal panel;
// null when none is.
DialogPanel* openHandPanel(const RoomPoker& room);

// One enabled button of the open panel, chosen by chooser, acts as if clicked. Answers whether a
// panel was open.
bool pressAnyButton(const RoomPoker& room, std::mt19937& chooser);

} // namespace tablegame
