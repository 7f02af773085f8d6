#include "net/ChatBox.h"

#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "engine/TextLabel.h"
#include "net/PokerZARN.h"
#include "platform/AsciiCase.h"

#include <cstdio>
#include <cstring>

ChatBox* theChatBox = nullptr;

namespace {

constexpr int LABEL_FONT = 12;
constexpr int LABEL_WIDTH = 420;
constexpr int LABEL_HEIGHT = 22;
constexpr int CHAT_PRIORITY = 999;
constexpr int LINE_SPACING = 14;

TextLabel* makeLabel() {
    auto* label = new TextLabel;
    label->setFont(LABEL_FONT);
    label->setWidth(LABEL_WIDTH);
    label->setHeight(LABEL_HEIGHT);
    label->setPriority(CHAT_PRIORITY);
    label->setText("");
    return label;
}

} // namespace

ChatBox::ChatBox() : Button(0, 0) {
    setPriority(CHAT_PRIORITY);
    inputLabel = makeLabel();
    for (auto& label : history)
        label = makeLabel();
    inputLabel->moveTo(110, 130);
    for (int i = 0; i < HISTORY; ++i)
        history[i]->moveTo(110, 50 + LINE_SPACING * i);
    setScript(new ChatScrollScript(*this));
    theChatBox = this;
}

ChatBox::~ChatBox() {
    if (theChatBox == this)
        theChatBox = nullptr;
    // The labels live on the chat box's plane: when the plane is being taken down it may have
    // deleted them already, and only those still among its views are the chat box's to delete.
    auto release = [this](TextLabel* label) {
        if (label && (!initialised || !plane || plane->views.contains(label)))
            delete label;
    };
    release(inputLabel);
    for (auto* label : history)
        release(label);
}

void ChatBox::init() {
    Button::init();
    inputLabel->init();
    inputLabel->show();
    for (auto* label : history) {
        label->init();
        label->show();
    }
}

void ChatBox::show() {
    Button::show();
    inputLabel->show();
    for (auto* label : history)
        label->show();
}

void ChatBox::hide() {
    Button::hide();
    inputLabel->hide();
    for (auto* label : history)
        label->hide();
}

void ChatBox::place(int x, int y) {
    for (int i = 0; i < HISTORY; ++i)
        history[i]->moveTo(x, y + LINE_SPACING * i);
    inputLabel->moveTo(x, y + 80);
}

const char* ChatBox::line(int i) const {
    return i >= 0 && i < HISTORY ? history[i]->text() : "";
}

const char* ChatBox::input() const {
    return inputLabel->text();
}

void ChatBox::showInput() {
    inputLabel->setText(typing ? typed.c_str() : "");
}

int ChatBox::handleEvent(InputEvent& event) {
    if (event.type != EVENT_KEY || !enabled || hidden || event.handled)
        return 0;
    const char typedKey = platform::lowerAscii(char(event.key));
    if ((hotkey1 && typedKey == hotkey1) || (hotkey2 && typedKey == hotkey2)) {
        event.handled = 1;
        primaryAction(0);
        return 1;
    }
    if (!typing)
        return 0;
    const size_t promptLength = std::strlen(PROMPT);
    if (event.key == 8) {
        if (typed.size() > promptLength)
            typed.pop_back();
    } else if (event.key == 27) {
        typed = PROMPT;
    } else if (event.key >= 32 && event.key != 127 && typed.size() < size_t(INPUT_MAX)) {
        typed += char(event.key);
    }
    showInput();
    event.handled = 1;
    return 1;
}

void ChatBox::primaryAction(int) {
    if (!typing) {
        typing = 1;
        typed = PROMPT;
        showInput();
        return;
    }
    const size_t promptLength = std::strlen(PROMPT);
    if (typed.size() > promptLength) {
        const std::string text = typed.substr(promptLength);
        if (auto* game = dynamic_cast<PokerZARN*>(theNetGame)) {
            char lineText[NetGame::NAME_RECORD + ChatBox::INPUT_MAX + 4];
            std::snprintf(lineText, sizeof lineText, "%s: %s", game->playerName(game->myPlayer),
                          text.c_str());
            game->sendChat(lineText);
            addLine(lineText);
        } else {
            addLine(text.c_str());
        }
    }
    typing = 0;
    typed.clear();
    showInput();
}

void ChatBox::addLine(const char* text) {
    if (count == HISTORY) {
        for (int i = 1; i < HISTORY; ++i)
            history[i - 1]->setText(history[i]->text());
        count = HISTORY - 1;
    }
    history[count]->setText(text);
    ++count;
    if (script) {
        script->setNextState(1);
        script->waitSeconds(SCROLL_SECONDS);
    }
}

void ChatBox::scrollOne() {
    if (count == 0)
        return;
    for (int i = 1; i < count; ++i)
        history[i - 1]->setText(history[i]->text());
    history[count - 1]->setText("");
    --count;
}

void ChatScrollScript::run(int newState) {
    Script::run(newState);
    if (newState == 1)
        box.scrollOne();
    setNextState(1);
    waitSeconds(ChatBox::SCROLL_SECONDS);
}
