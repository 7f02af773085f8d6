/*
 * Shows one tournament's best results and offers to clear them. build lays out the title and rows
 * with placeholder texts, and showRows later overwrites them and opens the panel. OK closes it,
 * while the button in Cancel's place fills in the clear question and hands it to the confirmation,
 * so no score is cleared here.
 */
#include "tableroom/HighScorePanel.h"

#include "engine/PanelCancelButton.h"
#include "engine/TextLabel.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"
#include "table/TableServices.h"
#include "tableroom/ConfirmQuestion.h"
#include "tableroom/PanelControls.h"

#include <cstdio>

namespace {

constexpr int FONT = 2;
constexpr int ROW_HEIGHT = 18;
constexpr int FIRST_ROW_Y = 34; // + 29 for each place
constexpr int ROW_PITCH = 29;

} // namespace

HighScorePanel::HighScorePanel(ConfirmAsker* confirmation) : DialogPanel(0, 1), confirmation(confirmation) {
    // The question points back to this panel, so a copied panel's question would still refer to
    // the old one.
    clearQuestion.highScorePanel = this;
}

void HighScorePanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL);
    // The clear button keeps Cancel's Escape.
    if (cancelButton)
        cancelButton->setPicture(CLEAR_PICTURE);
    titleLabel = addLabel(*this, FONT, 335, ROW_HEIGHT, ALIGN_HCENTER | ALIGN_VCENTER, 0, 33);
    for (int n = 1; n <= HIGH_SCORE_PLACES; ++n) {
        // Place 1 lies at 34 + 29 = 63 and place 5 at 34 + 145 = 179.
        const int y = FIRST_ROW_Y + ROW_PITCH * n;
        nameLabels[n - 1] = addLabel(*this, FONT, 150, ROW_HEIGHT, ALIGN_LEFT | ALIGN_VCENTER, 43, y);
        amountLabels[n - 1] = addLabel(*this, FONT, 90, ROW_HEIGHT, ALIGN_RIGHT | ALIGN_VCENTER, 225, y);
        setRow(n, "Empty", "$0");
    }
}

void HighScorePanel::setTitle(const char* gameName, const char* second) {
    // A longer title is cut to 159 characters and stays terminated.
    char title[160];
    if (second)
        std::snprintf(title, sizeof title, "%s -- %s", gameName ? gameName : "", second);
    else
        std::snprintf(title, sizeof title, "%s", gameName ? gameName : "");
    if (titleLabel)
        titleLabel->setText(title);
}

void HighScorePanel::setRow(int n, const char* name, const char* amount) {
    // Places count from 1 and the arrays from 0; a place outside the range is ignored.
    if (n < 1 || n > HIGH_SCORE_PLACES)
        return;
    if (nameLabels[n - 1])
        nameLabels[n - 1]->setText(name);
    if (amountLabels[n - 1])
        amountLabels[n - 1]->setText(amount);
}

void HighScorePanel::showRows(const HighScoreRows& rows) {
    // An empty buy-in text is passed as null, which keeps the dashes out of the title.
    setTitle(rows.title, rows.buyInText[0] ? rows.buyInText : nullptr);
    for (int n = 1; n <= HIGH_SCORE_PLACES; ++n)
        setRow(n, rows.names[n - 1], rows.amounts[n - 1]);
    open();
}

void HighScorePanel::onOK() {
    setResult(PANEL_OK);
    hide();
}

void HighScorePanel::onCancel() {
    setResult(PANEL_CANCEL);
    // Without a confirmation or a table, the button merely closes the panel.
    if (confirmation && theTable) {
        std::snprintf(clearQuestion.title, sizeof clearQuestion.title, "%s", "Clear High Scores");
        std::snprintf(clearQuestion.lines[0], sizeof clearQuestion.lines[0], "%s",
                      "Are you sure you want to\nclear the high scores for\nthis tournament?");
        clearQuestion.lines[1][0] = clearQuestion.lines[2][0] = '\0';
        // The question is a member, so it outlives this call, as a local would not.
        confirmation->ask(clearQuestion);
    }
    hide();
}
