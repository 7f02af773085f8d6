#include "casino/NewPlayerPanel.h"

#include "casino/PanelControls.h"
#include "casino/PlayerDatabase.h"
#include "casino/SelectPlayerPanel.h"
#include "engine/TextField.h"

#include <algorithm>
#include <cstring>

NewPlayerPanel::NewPlayerPanel() : DialogPanel(0, 1) {}

void NewPlayerPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL);
    // Added after the buttons, the field is in front of them: a typed space joins the name rather
    // than pressing OK.
    nameField = addLabel(*this, new TextField, 2, 14, 38, 138, 18, ALIGN_HCENTER | ALIGN_VCENTER, 1);
    if (nameField)
        nameField->setMaxLength(NAME_LENGTH);
}

void NewPlayerPanel::open(Script* script, int mustChooseFlag, int atTableFlag) {
    scriptToWake = script;
    mustChoose = mustChooseFlag;
    atTable = atTableFlag;
    setResult(0);
    show();
}

void NewPlayerPanel::onOK() {
    const char* typed = nameField ? nameField->text() : "";
    // Blanks around a name would not survive the settings file, which trims what it reads back.
    size_t start = 0, end = std::strlen(typed);
    while (start < end && typed[start] == ' ')
        ++start;
    while (end > start && typed[end - 1] == ' ')
        --end;
    if (start == end)
        return;
    char name[PlayerDatabase::NAME_SIZE] = {};
    std::memcpy(name, typed + start, std::min<size_t>(end - start, PlayerDatabase::NAME_SIZE - 1));
    DialogPanel::onOK();
    if (selectPanel)
        selectPanel->showName(name);
    backToSelection();
}

void NewPlayerPanel::onCancel() {
    DialogPanel::onCancel();
    backToSelection();
}

void NewPlayerPanel::backToSelection() {
    if (nameField)
        nameField->setText("");
    if (selectPanel)
        selectPanel->open(scriptToWake, mustChoose, atTable);
}
