#pragma once

#include <cstdint>

class ConfirmAsker;
class DialogPanel;
class PanelServices;
class PokerTable;
class Script;
struct HighScoreRows;

// The table's own panels and seat buttons (deal, sit-in, seat selection, tournament, high scores,
// card backs, controls) are built in files of their own: the table room makes, opens and fills them
// through these calls only. Each panel is made in the current room (which deletes it), placed where
// the room puts it, hidden and built; null when it cannot be made. Calls on null do nothing.
// services may be null offline, where no message is sent.

// The seat buttons and the panels that the table asks for as it is built (deal, tournament, seat
// selection, the seats' sit-in panels), kept for one table room.
class TablePanels;
TablePanels* makeTablePanels(PokerTable& table, PanelServices* services);
void deleteTablePanels(TablePanels* panels);
DialogPanel* dealPanelOf(TablePanels* panels);
DialogPanel* tournamentPanelOf(TablePanels* panels);
DialogPanel* seatSelectPanelOf(TablePanels* panels);

// The seat's button over its place on the room's plane, priority 100, hidden until shown.
void makeSeatButton(TablePanels* panels, int32_t seat, int32_t x, int32_t y);
// In the table's order: up (normal), down (pressed), over (hover), disabled.
void setSeatButtonCels(TablePanels* panels, int32_t seat, int32_t up, int32_t down, int32_t over,
                       int32_t disabled);
void showSeatButton(TablePanels* panels, int32_t seat);
void hideSeatButton(TablePanels* panels, int32_t seat);
// The seat's sit-in panel (made on first use) asks; its answer wakes the script.
void openSitOutPanel(TablePanels* panels, int32_t seat, Script* script);

void openDealPanel(DialogPanel* panel);
void setDealPanelTitle(DialogPanel* panel, const char* title);
void setDealPanelVenue(DialogPanel* panel, const char* venue);
void setDealPanelLimits(DialogPanel* panel, const char* limits);
void setDealPanelAtm(DialogPanel* panel, bool enabled);
// The Deal button's action, as if it was pressed.
void pressDealButton(DialogPanel* panel);
void openTournamentPanel(DialogPanel* panel);

// Made by the table room once its table stands; the high-score panel's clear button asks the
// confirmation, and the controls panel serves any casino room.
DialogPanel* makeCardBackPanel(PokerTable& table);
DialogPanel* makeHighScorePanel(ConfirmAsker* confirmation);
DialogPanel* makeControlsPanel(PanelServices* services);
void openCardBackPanel(DialogPanel* panel);
void openControlsPanel(DialogPanel* panel);
void fillHighScorePanel(DialogPanel* panel, const HighScoreRows& rows);
void openHighScorePanel(DialogPanel* panel);
