#include "table/DisplayModel.h"

#include <cstdio>

void DisplayText::setText(const char* newText) {
    std::snprintf(text, CAPACITY, "%s", newText ? newText : "");
}
