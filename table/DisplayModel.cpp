/*
 * Fills in the plain records that describe the table's labels and pictures, leaving view, and
 * whatever text or cel was already set, untouched.
 */
#include "table/DisplayModel.h"

#include <cstdio>

void DisplayText::setText(const char* newText) {
    // Text beyond 47 characters is cut to leave room for the terminator; the fixed format keeps
    // percent signs literal.
    std::snprintf(text, CAPACITY, "%s", newText ? newText : "");
}

void makeText(DisplayText& text, int32_t x, int32_t y, int32_t width, int32_t font, int32_t priority) {
    text.x = x;
    text.y = y;
    text.width = width;
    text.height = 20;
    text.font = font;
    text.priority = priority;
    text.align = ALIGN_HCENTER | ALIGN_VCENTER;
    text.shown = false;
    text.made = true;
}

void makePicture(DisplayPicture& picture, int32_t number, int32_t x, int32_t y, int32_t priority) {
    picture.picture = number;
    picture.x = x;
    picture.y = y;
    picture.priority = priority;
    picture.shown = false;
    picture.made = true;
}
