/*
 * Forwards plain function calls from the table room to the concrete panel classes, so that callers
 * can work with DialogPanel and an opaque TablePanels without the panels' own headers. Panels come
 * out of the make functions and the getters on TablePanels, and go back into the open, set and
 * fill functions, which cast them to their real class. That cast is unchecked, so a pointer has to
 * go to the functions of its own kind. The deal, tournament and seat-selection panels are built
 * together, a seat's sit-in panel when it is first opened.
 */
#include "tableroom/TablePanelCalls.h"

#include "engine/Trace.h"
#include "table/TableServices.h"

#include "tableroom/CardBackPanel.h"
#include "tableroom/ControlsPanel.h"
#include "tableroom/DealPanel.h"
#include "tableroom/HighScorePanel.h"
#include "tableroom/SeatButton.h"
#include "tableroom/SeatButtons.h"
#include "tableroom/SeatSelectPanel.h"
#include "tableroom/SitOutPanel.h"
#include "tableroom/TournamentPanel.h"

namespace {

constexpr int SEATS = SeatButtons::SEATS;

// Constructed, placed, hidden at once (a modal panel is the room's modal plane from its
// construction) and then built.
template <typename P> P* placed(P* panel, int x, int y) {
    if (!panel)
        return nullptr;
    panel->placeAt(x, y);
    panel->hide();
    panel->build();
    return panel;
}

} // namespace

// Holds the seat buttons as a member but merely points to the panels, which belong to the room.
class TablePanels {
public:
    TablePanels(PokerTable& table, PanelServices* services) : table(table), services(services) {}

    PokerTable& table;
    PanelServices* services;
    // Handed by reference to the deal and seat-selection panels, so it has to stay at one address;
    // the holder lives on the heap and is passed around by pointer.
    SeatButtons seatButtons;
    DealPanel* deal = nullptr;
    TournamentPanel* tournament = nullptr;
    SeatSelectPanel* seatSelect = nullptr;
    // Indexed by seat number, 0 to SEATS - 1; null until openSitOutPanel first needs the seat's
    // panel.
    SitOutPanel* sitOut[SEATS] = {};
};

TablePanels* makeTablePanels(PokerTable& table, PanelServices* services) {
    auto* panels = new TablePanels(table, services);
    if (!panels)
        return nullptr;
    panels->deal = placed(new DealPanel(table, panels->seatButtons), 267, 193);
    panels->tournament = placed(new TournamentPanel(table), 147, 56);
    panels->seatSelect = placed(new SeatSelectPanel(table, services, panels->seatButtons), 130, 30);
    return panels;
}

void deleteTablePanels(TablePanels* panels) {
    // Frees the holder and its SeatButtons. The panels are left to their room; deleting them here
    // as well would free them twice.
    delete panels;
}

DialogPanel* dealPanelOf(TablePanels* panels) {
    return panels ? panels->deal : nullptr;
}

DialogPanel* tournamentPanelOf(TablePanels* panels) {
    return panels ? panels->tournament : nullptr;
}

DialogPanel* seatSelectPanelOf(TablePanels* panels) {
    return panels ? panels->seatSelect : nullptr;
}

void makeSeatButton(TablePanels* panels, int32_t seat, int32_t x, int32_t y) {
    // make() takes the seat-selection panel by reference, so there can be no button without that
    // panel.
    if (panels && panels->seatSelect)
        panels->seatButtons.make(seat, x, y, panels->table, *panels->seatSelect, panels->services);
}

void setSeatButtonCels(TablePanels* panels, int32_t seat, int32_t up, int32_t down, int32_t over,
                       int32_t disabled) {
    if (panels)
        panels->seatButtons.setCels(seat, up, down, over, disabled);
}

void showSeatButton(TablePanels* panels, int32_t seat) {
    if (panels)
        panels->seatButtons.show(seat);
}

void hideSeatButton(TablePanels* panels, int32_t seat) {
    if (!panels)
        return;
    // A seat may have no button, so the lookup's result is tested before use.
    if (SeatButton* button = panels->seatButtons.at(seat))
        button->hide();
}

void openSitOutPanel(TablePanels* panels, int32_t seat, Script* script) {
    // The range is tested before seat indexes the array. A call turned away here doesn't pass the
    // script on to a panel.
    if (!panels || seat < 0 || seat >= SEATS)
        return;
    // A reference to the slot itself, so that the panel made below is kept there and later calls
    // for the seat reuse it.
    SitOutPanel*& panel = panels->sitOut[seat];
    if (!panel)
        panel = placed(new SitOutPanel(panels->table, panels->services), 268, 191);
    if (panel)
        panel->open(script);
}

void openDealPanel(DialogPanel* panel) {
    if (panel)
        static_cast<DealPanel*>(panel)->open();
}

void setDealPanelTitle(DialogPanel* panel, const char* title) {
    if (panel)
        static_cast<DealPanel*>(panel)->setTitle(title);
}

void setDealPanelVenue(DialogPanel* panel, const char* venue) {
    if (panel)
        static_cast<DealPanel*>(panel)->setVenue(venue);
}

void setDealPanelLimits(DialogPanel* panel, const char* limits) {
    if (panel)
        static_cast<DealPanel*>(panel)->setLimits(limits);
}

void setDealPanelAtm(DialogPanel* panel, bool enabled) {
    if (panel)
        static_cast<DealPanel*>(panel)->setAtmEnabled(enabled);
}

void pressDealButton(DialogPanel* panel) {
    if (panel)
        static_cast<DealPanel*>(panel)->deal();
}

void openTournamentPanel(DialogPanel* panel) {
    if (panel)
        static_cast<TournamentPanel*>(panel)->open();
}

DialogPanel* makeCardBackPanel(PokerTable& table) {
    return placed(new CardBackPanel(table), 140, 140);
}

DialogPanel* makeHighScorePanel(ConfirmAsker* confirmation) {
    return placed(new HighScorePanel(confirmation), 155, 130);
}

DialogPanel* makeControlsPanel(PanelServices* services) {
    // ControlsPanel takes the services by reference, so without them no panel is made; the
    // seat-selection and sit-in panels take a pointer and are made even when it is null.
    return services ? placed(new ControlsPanel(*services), 211, 95) : nullptr;
}

void openCardBackPanel(DialogPanel* panel) {
    if (panel)
        static_cast<CardBackPanel*>(panel)->open();
}

void openControlsPanel(DialogPanel* panel) {
    if (panel)
        static_cast<ControlsPanel*>(panel)->open();
}

void fillHighScorePanel(DialogPanel* panel, const HighScoreRows& rows) {
    if (!panel)
        return;
    // Entries 0 to 4 go to rows 1 to 5, so both arrays of rows need five entries. Opening the
    // panel is a separate call.
    auto* scores = static_cast<HighScorePanel*>(panel);
    scores->setTitle(rows.title, rows.buyInText);
    scores->setRow1(rows.names[0], rows.amounts[0]);
    scores->setRow2(rows.names[1], rows.amounts[1]);
    scores->setRow3(rows.names[2], rows.amounts[2]);
    scores->setRow4(rows.names[3], rows.amounts[3]);
    scores->setRow5(rows.names[4], rows.amounts[4]);
}

void openHighScorePanel(DialogPanel* panel) {
    if (panel)
        static_cast<HighScorePanel*>(panel)->open();
}
