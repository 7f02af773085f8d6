#pragma once

#include <cstdint>

class Button;
class DialogPanel;
class Script;
struct HighScoreRows;

// The table's own panels and seat buttons (deal, sit-in, seat selection, tournament, high scores,
// card backs, controls): the table room makes, opens and fills them through these calls only. Each
// panel is made in the current room (which deletes it), placed where the room puts it, hidden and
// built; null when it cannot be made. Calls on a null panel do nothing.

DialogPanel* makeDealPanel();
DialogPanel* makeTournamentPanel();
DialogPanel* makeSeatSelectPanel();
DialogPanel* makeSitOutPanel();
DialogPanel* makeCardBackPanel();
DialogPanel* makeHighScorePanel();
DialogPanel* makeControlsPanel();
// The seat's button over its place on the room's plane, priority 100.
Button* makeSeatButton(int32_t seat, int32_t x, int32_t y);

void openDealPanel(DialogPanel* panel);
void setDealPanelTitle(DialogPanel* panel, const char* title);
void setDealPanelVenue(DialogPanel* panel, const char* venue);
void setDealPanelLimits(DialogPanel* panel, const char* limits);
void setDealPanelAtm(DialogPanel* panel, bool enabled);
// The Deal button's action, as if it was pressed.
void pressDealButton(DialogPanel* panel);
void openSitOutPanel(DialogPanel* panel, Script* script);
void openTournamentPanel(DialogPanel* panel);
void openCardBackPanel(DialogPanel* panel);
void openControlsPanel(DialogPanel* panel);
void fillHighScorePanel(DialogPanel* panel, const HighScoreRows& rows);
void openHighScorePanel(DialogPanel* panel);
