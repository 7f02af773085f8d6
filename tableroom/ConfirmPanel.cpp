/*
 * Shows a two-answer question and passes the answer on. Both forms of ask set the mode and the
 * question, then fill the labels and show the panel through one shared helper. OK and Cancel go to
 * the question asked last, so build has to run first for the texts to have labels.
 */
#include "tableroom/ConfirmPanel.h"

#include "engine/TextLabel.h"

namespace {

constexpr int TITLE_FONT = 7;
constexpr int LINE_X = 10;
constexpr int LINE_Y[ConfirmPanel::LINES] = {36, 56, 76};
constexpr int LINE_WIDTH = 210;

TextLabel* makeLabel(int x, int y, int width, int height, int alignment) {
    auto* label = new TextLabel;
    if (!label)
        return nullptr;
    label->setWidth(width);
    label->setHeight(height);
    label->setAlignment(alignment);
    label->moveTo(x, y);
    return label;
}

} // namespace

ConfirmPanel::ConfirmPanel() : DialogPanel(0, 1) {}

void ConfirmPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL);
    titleLabel = makeLabel(11, 9, LINE_WIDTH, 18, ALIGN_LEFT | ALIGN_TOP);
    if (titleLabel) {
        titleLabel->setFont(TITLE_FONT);
        addChild(titleLabel, 1);
    }
    for (int i = 0; i < LINES; ++i) {
        // The boxes overlap: each is 72 high but they start 20 apart, so the first covers 36 to
        // 108 while the second begins at 56.
        lineLabels[i] = makeLabel(LINE_X, LINE_Y[i], LINE_WIDTH, 72, ALIGN_TOP | ALIGN_HCENTER);
        addChild(lineLabels[i], 1);
    }
}

void ConfirmPanel::showQuestion(const char* title, const char* const (&lines)[LINES]) {
    setResult(0);
    if (titleLabel)
        titleLabel->setText(title);
    for (int i = 0; i < LINES; ++i)
        if (lineLabels[i])
            lineLabels[i]->setText(lines[i]);
    show();
}

void ConfirmPanel::ask(const char* text, int newMode, const char* caption) {
    mode = newMode;
    // With another mode there is no question object, and OK or Cancel does only what the base
    // panel does.
    question = newMode == CONFIRM_CLEAR_HIGH_SCORES ? &clearHighScores : nullptr;
    const char* const lines[LINES] = {text, "", ""};
    showQuestion(caption, lines);
}

void ConfirmPanel::ask(ConfirmQuestion& asked) {
    mode = asked.mode;
    // Only a pointer is kept, so the asker's question must live until it is answered.
    question = &asked;
    const char* const lines[LINES] = {asked.lines[0], asked.lines[1], asked.lines[2]};
    showQuestion(asked.title, lines);
}

void ConfirmPanel::onOK() {
    // The base panel finishes first, because an answer may open another panel.
    DialogPanel::onOK();
    if (ConfirmQuestion* answered = question)
        answered->yes();
}

void ConfirmPanel::onCancel() {
    DialogPanel::onCancel();
    if (ConfirmQuestion* answered = question)
        answered->no();
}
