#pragma once

#include "assets/PanelLayouts.h"

#include <vector>

namespace assets {

// Where the play panels stand and where their code lays their views and labels: the measure their
// pictures are drawn to, and what the mock-ups and the tests lay over them. Sizes the layout leaves
// open are ours and are chosen here.
namespace playlayout {

// Action panel 3300: four keys in a column, 25 apart; the call and raise labels lie 2 in from the
// Call and Raise keys' corners, so a key is the label and 2 pixels all round. Short enough that the
// panel, at its tutorial place (360,100), ends above the first hint line's text (y 268).
constexpr int ACTION_WIDTH = 100, ACTION_HEIGHT = 167;
constexpr int ACTION_KEY_WIDTH = 88, ACTION_KEY_HEIGHT = 23;
// The advice frame lies 2 pixels round a key, in the 2-pixel gaps between the keys.
constexpr int ADVICE_FRAME_WIDTH = ACTION_KEY_WIDTH + 4, ADVICE_FRAME_HEIGHT = ACTION_KEY_HEIGHT + 4;

// Match-pot panel 3330: Match and Fold (the action panel's) 24 apart.
constexpr int MATCH_WIDTH = 100, MATCH_HEIGHT = 82;

// Bet panel 3400, 3405, 3500, 3505: eight chips in two rows on the left, the amounts and keys on
// the right.
constexpr int BET_WIDTH = 264, BET_HEIGHT = 179;
constexpr int CHIP_WIDTH = 40, CHIP_HEIGHT = 54;
constexpr int CLEAR_WIDTH = 45, CLEAR_HEIGHT = 23; // Clear and Help side by side above Bet
constexpr int BET_KEY_WIDTH = 92, BET_KEY_HEIGHT = 28;
constexpr int CANCEL_KEY_HEIGHT = 24;

// Draw panel 3802: five cards 61 apart with their Hold / Discard labels under them, OK below.
constexpr int DRAW_WIDTH = 327, DRAW_HEIGHT = 182;
constexpr int DRAW_CARD_X[5] = {14, 75, 136, 197, 258};
constexpr int DRAW_CARD_Y = 33, DRAW_LABEL_Y = 118;

// Declare panel 3816: High, Low and Both, the cross's column and row with their radios, OK and Help.
constexpr int DECLARE_WIDTH = 170, DECLARE_HEIGHT = 234;
constexpr int COLUMN_WIDTH = 31, COLUMN_HEIGHT = 65; // 3815 at (25,101), centred over its radio
constexpr int ROW_WIDTH = 62, ROW_HEIGHT = 36;       // 3817 at (81,128), centred over its radio
constexpr int RADIO_SIZE = 15;                       // picture 8313, the panels' one radio
constexpr int RADIO_FRAME_SIZE = RADIO_SIZE + 4;     // 3308 round a radio

// Dealer's choice panel 3806: fifteen radios 16 apart, the games' names beside them, OK below.
constexpr int CHOICE_WIDTH = 184, CHOICE_HEIGHT = 316;
constexpr int CHOICE_X = 13, CHOICE_TOP = 34, CHOICE_PITCH = 16, CHOICE_HIT_WIDTH = 150;

} // namespace playlayout

// Every play panel in the states the mock-ups show.
const std::vector<PanelLayout>& playPanelLayouts();

// The games of the dealer's choice panel, top to bottom.
extern const char* const DEALERS_CHOICE_GAMES[15];

} // namespace assets
