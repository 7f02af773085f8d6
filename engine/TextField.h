#pragma once

#include "engine/TextLabel.h"

#include <cstddef>
#include <cstdint>

class View;

// Says whether a typed character may join a field's text.
using TextFieldFilter = bool (*)(uint8_t character);

// A one-line entry field: typed characters are appended up to the field's maximum length,
// Backspace takes the last one away, and a blinking text cursor stands after the text.
class TextField : public TextLabel {
public:
    TextField();
    // Deletes the cursor view.
    ~TextField() override;

    // Renders, then puts the cursor after the text on the field's plane and starts its blink.
    void init() override;
    int handleEvent(InputEvent& event) override;
    void moveTo(int x, int y) override;
    void render() override;

    void setMaxLength(int n) { maxLength = n; }
    // Which characters typing may add; the default takes every byte but the control codes.
    void setCharacterFilter(TextFieldFilter filter) { accepts = filter ? filter : acceptsPrintable; }
    static bool acceptsPrintable(uint8_t character);

    // The most characters any field takes.
    static constexpr int MAX_TEXT_LENGTH = 254;
    static constexpr int TEXT_CURSOR_PICTURE = 2;

    View* cursorView = nullptr;
    // Owners set their own; until then the field takes as many as any field does.
    int maxLength = MAX_TEXT_LENGTH;
    TextFieldFilter accepts = acceptsPrintable;

private:
    // The cursor moves to the pen and its blink starts again, shown.
    void placeCursor();
    // The first keep characters of the text, then the added one (0 for none).
    void replaceText(size_t keep, char added);
    friend class TextCursorView;
};
