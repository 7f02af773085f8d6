#include "tableroom/TablePanelCalls.h"

#include "engine/Trace.h"
#include "table/TableServices.h"

// The panels are built in files of their own beside the room; until they are part of the build the
// room goes without them, and the calls below do nothing.
#if __has_include("tableroom/DealPanel.h") &&                                                                \
                  __has_include(                                                                             \
                      "tableroom/SitOutPanel.h") &&                                                          \
                      __has_include(                                                                         \
                          "tableroom/SeatButton.h") &&                                                       \
                          __has_include(                                                                     \
                              "tableroom/SeatSelectPanel.h") &&                                              \
                              __has_include(                                                                 \
                                  "tableroom/TournamentPanel.h") &&                                          \
                                  __has_include("tableroom/HighScorePanel.h") &&                             \
                                                __has_include("tableroom/CardBackPanel.h") &&                \
                                                              __has_include("tableroom/ControlsPanel.h")

#include "tableroom/CardBackPanel.h"
#include "tableroom/ControlsPanel.h"
#include "tableroom/DealPanel.h"
#include "tableroom/HighScorePanel.h"
#include "tableroom/MakePanel.h"
#include "tableroom/SeatButton.h"
#include "tableroom/SeatSelectPanel.h"
#include "tableroom/SitOutPanel.h"
#include "tableroom/TournamentPanel.h"

namespace {

constexpr int SEAT_BUTTON_PRIORITY = 100;

} // namespace

DialogPanel* makeDealPanel() {
    return makePanel<DealPanel>(267, 193);
}

DialogPanel* makeTournamentPanel() {
    return makePanel<TournamentPanel>(147, 56);
}

DialogPanel* makeSeatSelectPanel() {
    return makePanel<SeatSelectPanel>(130, 30);
}

DialogPanel* makeSitOutPanel() {
    return makePanel<SitOutPanel>(268, 191);
}

DialogPanel* makeCardBackPanel() {
    return makePanel<CardBackPanel>(140, 140);
}

DialogPanel* makeHighScorePanel() {
    return makePanel<HighScorePanel>(155, 130);
}

DialogPanel* makeControlsPanel() {
    return makePanel<ControlsPanel>(211, 95);
}

Button* makeSeatButton(int32_t seat, int32_t x, int32_t y) {
    auto* button = new SeatButton(seat);
    if (!button)
        return nullptr;
    button->moveTo(x, y);
    button->setPriority(SEAT_BUTTON_PRIORITY);
    button->init();
    return button;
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

void openSitOutPanel(DialogPanel* panel, Script* script) {
    if (panel)
        static_cast<SitOutPanel*>(panel)->open(script);
}

void openTournamentPanel(DialogPanel* panel) {
    if (panel)
        static_cast<TournamentPanel*>(panel)->open();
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

#else

namespace {

DialogPanel* noPanel(const char* name) {
    trace("The %s is not part of this build.\n", name);
    return nullptr;
}

} // namespace

DialogPanel* makeDealPanel() {
    return noPanel("deal panel");
}

DialogPanel* makeTournamentPanel() {
    return noPanel("tournament panel");
}

DialogPanel* makeSeatSelectPanel() {
    return noPanel("seat selection panel");
}

DialogPanel* makeSitOutPanel() {
    return noPanel("sit-in panel");
}

DialogPanel* makeCardBackPanel() {
    return noPanel("card-back panel");
}

DialogPanel* makeHighScorePanel() {
    return noPanel("high-score panel");
}

DialogPanel* makeControlsPanel() {
    return noPanel("controls panel");
}

Button* makeSeatButton(int32_t, int32_t, int32_t) {
    return nullptr;
}

void openDealPanel(DialogPanel*) {}
void setDealPanelTitle(DialogPanel*, const char*) {}
void setDealPanelVenue(DialogPanel*, const char*) {}
void setDealPanelLimits(DialogPanel*, const char*) {}
void setDealPanelAtm(DialogPanel*, bool) {}
void pressDealButton(DialogPanel*) {}
void openSitOutPanel(DialogPanel*, Script*) {}
void openTournamentPanel(DialogPanel*) {}
void openCardBackPanel(DialogPanel*) {}
void openControlsPanel(DialogPanel*) {}
void fillHighScorePanel(DialogPanel*, const HighScoreRows&) {}
void openHighScorePanel(DialogPanel*) {}

#endif
