#pragma once

#include "engine/Button.h"
#include "engine/Script.h"

#include <string>

class TextLabel;

// The chat line of a network table: Enter starts and ends typing a line after the "Chat: " prompt;
// a line sent goes to every other player and into the history of the last five lines, which lose
// their oldest line 30 seconds after the last one came, then one every 30 seconds.
class ChatBox : public Button {
public:
    static constexpr int HISTORY = 5;
    static constexpr int INPUT_MAX = 68;
    static constexpr int SCROLL_SECONDS = 30;
    static constexpr const char* PROMPT = "Chat: ";

    ChatBox();
    ~ChatBox() override;

    void init() override;
    void show() override;
    void hide() override;
    void place(int x, int y);
    int handleEvent(InputEvent& event) override;
    // Enter: starts typing, or ends it and sends what was typed. Answers whether typing goes on.
    void primaryAction(int argument) override;
    void addLine(const char* text);
    // The oldest line goes.
    void scrollOne();

    int isTyping() const { return typing; }
    int lineCount() const { return count; }
    const char* line(int i) const;
    const char* input() const;

private:
    int typing = 0;
    int count = 0;
    TextLabel* inputLabel = nullptr;
    TextLabel* history[HISTORY] = {};
    std::string typed;
    void showInput();
};

// Wakes SCROLL_SECONDS after the last line and takes the oldest line away, again and again.
class ChatScrollScript : public Script {
public:
    explicit ChatScrollScript(ChatBox& box) : box(box) {}
    void run(int newState) override;

private:
    ChatBox& box;
};

// The table's chat box, null offline.
extern ChatBox* theChatBox;
