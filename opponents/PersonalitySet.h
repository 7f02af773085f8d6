#pragma once

#include <cstddef>
#include <cstdint>

// The ten playing styles; every personality number maps to one of them.
constexpr int16_t STYLE_COUNT = 10;
// The character whose style a human seat borrows when the table names none.
constexpr int32_t DEFAULT_TUTORIAL_CHARACTER = 5;

// The style of a personality number. Numbers of 11 and up (the human and network seats) borrow the
// table's tutorial character; a tutorial character outside 1..10 counts as the default one.
int16_t styleForPersonality(int32_t personality, int32_t tutorialCharacter);

// The column of a style in the tables of constants: styles outside 1..10 read style 1, as the
// style mapping gives every unknown number.
constexpr int16_t styleColumn(int16_t style) {
    return style >= 1 && style <= STYLE_COUNT ? static_cast<int16_t>(style - 1) : 0;
}

// One row of a family's constants: the field it fills and its value in each style 1..10.
struct StyleRow {
    int16_t field;
    int16_t byStyle[STYLE_COUNT];
};

// Stores each row's value for the style into values[row.field].
void loadStyleRows(int16_t* values, int16_t valueCount, const StyleRow* rows, int16_t rowCount,
                   int16_t style);

// A block of signed 16-bit personality values of one game family, filled for one style by the
// family's loader. Every stored value is 0 or more.
template <int16_t COUNT> struct PersonalitySet {
    static constexpr int16_t VALUE_COUNT = COUNT;

    int16_t values[COUNT] = {};

    int16_t operator[](int16_t field) const { return values[field]; }

    // Fills the values from a family's table of rows for one style.
    template <size_t ROW_COUNT> void loadRows(const StyleRow (&rows)[ROW_COUNT], int16_t style) {
        loadStyleRows(values, COUNT, rows, static_cast<int16_t>(ROW_COUNT), style);
    }
};

// The slot of a value kept per grade, stored grade 3 first: grade 1, 2 or 3, any other reads grade 3.
constexpr int16_t gradeSlot(int16_t grade3Field, int16_t grade) {
    return grade == 1 || grade == 2 ? static_cast<int16_t>(grade3Field + 3 - grade) : grade3Field;
}
