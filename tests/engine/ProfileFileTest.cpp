/*
 * Writes settings to an INI file through IniFile and reads them back, covering number conversion,
 * defaults, truncation and a path too long to use. A key that is absent gives the caller's
 * default, while one that is present but not a number gives 0.
 */
#include "support/EngineTest.h"

#include "engine/IniFile.h"

#include <string>

namespace {

class ProfileFileTest : public EngineTest {};

TEST_F(ProfileFileTest, IntegersReadLikeTheLibraryConversionOfTheFirstThirtyCharacters) {
    struct Case {
        const char* stored;
        int value;
    };
    IniFile settings(path("POKER.INI").c_str(), "Settings");
    // In the row of thirty zeros the "12" lies past the characters that are converted, so it reads
    // 0. Numbers too large for an int stop at its limits.
    for (const Case& c : {Case{"9008", 9008}, Case{"9008abc", 9008}, Case{" -12", -12}, Case{"+7", 7},
                          Case{"abc", 0}, Case{"", 0},
                          Case{"000000000000000000000000000000"
                               "12",
                               0},
                          Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        settings.writeString("Room", c.stored);
        EXPECT_EQ(settings.getInt("Room", 5), c.value) << '"' << c.stored << '"';
    }
    EXPECT_EQ(settings.getInt("Missing", -3), -3);
    settings.writeInt("CD Drive", 'd');
    // Keys match in either case, and the 'd' was stored as its character code, 100.
    EXPECT_EQ(settings.getInt("cd drive", 0), 100);
    char text[4];
    settings.getString("Room", "", text, sizeof text);
    // Three characters and the NUL fill the four bytes; the value is the last one the loop stored.
    EXPECT_STREQ(text, "-99"); // cut to the buffer
}

TEST_F(ProfileFileTest, ANameThatDoesNotFitReadsDefaultsAndWritesNothing) {
    const std::string deep = folder + "/" + std::string(ProfileFile::FILE_NAME_SIZE, 'a') + "/POKER.INI";
    IniFile settings(deep.c_str(), "Settings");
    EXPECT_FALSE(settings.isUsable());
    settings.writeInt("Room", 9008);
    EXPECT_EQ(settings.getInt("Room", 4), 4);
    // The write above was dropped without creating a file or folder.
    EXPECT_TRUE(platform::findFiles(folder + "/*").empty());
}

} // namespace
