#pragma once

#include "engine/TextLabel.h"

#include <cstdint>

// What one text label or picture of the table shows. The table model decides the texts, pictures,
// places, fonts and priorities, and sets made once it has created the object; the table room's
// screen makes a view for it the first time it is told about it (view still null) and follows every
// later change.

struct DisplayText {
    static constexpr int CAPACITY = 48;

    char text[CAPACITY] = {};
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 20;
    int32_t font = 1;
    int32_t priority = 0;
    int32_t align = ALIGN_HCENTER | ALIGN_VCENTER; // the text label's alignment flags
    bool shown = false;
    bool made = false;
    void* view = nullptr; // the screen's own object, never touched here

    void setText(const char* newText);
};

struct DisplayPicture {
    int32_t picture = 0;
    int32_t cel = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    bool shown = false;
    bool made = false;
    void* view = nullptr;
};

// Set a label or picture up in its place, hidden, and mark it made; labels are 20 high and centred.
void makeText(DisplayText& text, int32_t x, int32_t y, int32_t width, int32_t font, int32_t priority);
void makePicture(DisplayPicture& picture, int32_t number, int32_t x, int32_t y, int32_t priority);
