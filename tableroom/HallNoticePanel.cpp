/*
 * Shows a Hall notice and passes a waiting script on to the player selection. After build has made
 * the controls, the setters choose background and texts, open stores the script and shows the
 * panel, and acknowledge hides it and hands the script over. The amount's text is made separately
 * by hallAmountText and given to setAmountText.
 */
#include "tableroom/HallNoticePanel.h"

#include "engine/TextLabel.h"
#include "tableroom/HallNoticeOkButton.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableRoomGlobals.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr int FAME_BROKE_THE_BANK = 1;
constexpr int NAME_FONT = 11;
constexpr int LABEL_WIDTH = 275;

TextLabel* makeLabel(int y, int height) {
    auto* label = new TextLabel;
    if (!label)
        return nullptr;
    label->setFont(NAME_FONT);
    label->setWidth(LABEL_WIDTH);
    label->setHeight(height);
    label->setAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
    label->moveTo(0, y);
    label->hide();
    return label;
}

} // namespace

void hallAmountText(int64_t amount, char* buffer, int size) {
    const int64_t magnitude = amount < 0 ? -amount : amount;
    // The leading group is printed unpadded and the later ones with three digits, so -1005 gives
    // $1,005 and 2000045 gives $2,000,045.
    if (magnitude < 1000)
        std::snprintf(buffer, size_t(size), "$%" PRId64, magnitude);
    else if (magnitude < 1000000)
        std::snprintf(buffer, size_t(size), "$%" PRId64 ",%.3" PRId64, magnitude / 1000, magnitude % 1000);
    else
        std::snprintf(buffer, size_t(size), "$%" PRId64 ",%.3" PRId64 ",%.3" PRId64, magnitude / 1000000,
                      magnitude / 1000 % 1000, magnitude % 1000);
}

HallNoticePanel::HallNoticePanel() : DialogPanel(0, 1) {}

void HallNoticePanel::build() {
    setBackground(FAME_BACKGROUND);
    hallOkButton = new HallNoticeOkButton(this);
    if (hallOkButton) {
        hallOkButton->setPicture(OK_PICTURE);
        hallOkButton->setHotkey(13);
        hallOkButton->setHotkey2(' ');
        hallOkButton->moveTo(197, 288);
        hallOkButton->hide();
        hallOkButton->enable();
        hallOkButton->setCels(0, 2, 2, 0);
    }
    nameLabel = makeLabel(100, 30);
    amountLabel = makeLabel(178, 20);
    addChild(hallOkButton, 1);
    addChild(nameLabel, 1);
    addChild(amountLabel, 1);
    scriptToWake = nullptr;
}

// The background from build is the fame one, so a loss needs this call before the panel opens.
void HallNoticePanel::setHall(int16_t fameStatus) {
    setBackground(fameStatus == FAME_BROKE_THE_BANK ? FAME_BACKGROUND : SHAME_BACKGROUND);
}

void HallNoticePanel::setPlayerName(const char* name) {
    if (nameLabel)
        nameLabel->setText(name);
}

void HallNoticePanel::setAmountText(const char* text) {
    if (amountLabel)
        amountLabel->setText(text);
}

void HallNoticePanel::open(Script* script) {
    // The script is just remembered here; acknowledge passes it on.
    scriptToWake = script;
    show();
}

void HallNoticePanel::acknowledge() {
    // This modal panel goes away before the next one opens.
    hide();
    if (currentPokerRoom)
        currentPokerRoom->openSelectPlayerPanel(scriptToWake, 1, 0);
}
