/*
 * Turns a personality number into a style and copies that style's column of constants into a set.
 */
#include "opponents/PersonalitySet.h"

int16_t styleForPersonality(int32_t personality, int32_t tutorialCharacter) {
    // Character number to style; index 0 stands for every number outside 1..10.
    static const int16_t STYLE_OF_CHARACTER[11] = {1, 2, 7, 6, 5, 1, 3, 4, 8, 9, 10};
    int32_t character = personality;
    // Personality 12 with tutorial character 3 reads index 3, which is style 6.
    if (character >= 11)
        character = tutorialCharacter >= 1 && tutorialCharacter <= 10 ? tutorialCharacter
                                                                      : DEFAULT_TUTORIAL_CHARACTER;
    return STYLE_OF_CHARACTER[character >= 1 && character <= 10 ? character : 0];
}

void loadStyleRows(int16_t* values, int16_t valueCount, const StyleRow* rows, int16_t rowCount,
                   int16_t style) {
    int16_t column = styleColumn(style);
    for (int16_t i = 0; i < rowCount; ++i) {
        // Rows naming a field outside the set are skipped; fields without a row keep their value.
        if (rows[i].field >= 0 && rows[i].field < valueCount)
            values[rows[i].field] = rows[i].byStyle[column];
    }
}
