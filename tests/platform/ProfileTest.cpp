/*
 * These tests read and write settings in INI files, mostly by comparing the complete file text
 * after a write. That shows what was changed and also that comments, order and line endings around
 * it were left alone. Later tests turn to awkward input: line breaks in names and values, names no
 * line can hold, damaged data and a folder in place of the file.
 */
#include "support/HeadlessTest.h"

#include "platform/Profile.h"

#include <filesystem>

namespace {

using platform::readProfileString;
using platform::writeProfileString;

class ProfileTest : public HeadlessTest {
protected:
    std::string file() const { return path("settings.ini"); }
    // The fallback "default" occurs in none of the test files, so getting it back means the key
    // was not found, whereas an empty string means a key without a value.
    std::string read(const char* key, const char* section = "Settings") const {
        return readProfileString(file(), section, key, "default");
    }
};

TEST_F(ProfileTest, ReadsSectionsAndKeysIgnoringCaseWithTrimmedValues) {
    // The file mixes both kinds of line ending. "  room  =  9008  " ends in a carriage return,
    // which must be trimmed along with the spaces. Room occurs in two sections, so a search that
    // ignored sections would find 1.
    writeFile("settings.ini", "[Other]\nRoom=1\n\n[ settings ]\r\n  room  =  9008  \r\nSound=\nlast=a=b\n");
    EXPECT_EQ(read("ROOM"), "9008");
    EXPECT_EQ(read("Room", "OTHER"), "1");
    EXPECT_EQ(read("Sound"), "");   // present but empty: not the default
    EXPECT_EQ(read("Last"), "a=b"); // only the first "=" separates
    EXPECT_EQ(read("Missing"), "default");
    EXPECT_EQ(read("Room", "Nowhere"), "default");
    EXPECT_EQ(readProfileString(path("none.ini"), "Settings", "Room", "x"), "x");
}

TEST_F(ProfileTest, WritesReplaceInPlaceAppendToTheSectionOrAddIt) {
    writeFile("settings.ini", "; kept\n[Settings]\nRoom=9002\nSound=On\n\n[Other]\nKey=1\n");
    // The line is replaced where it stands and takes the caller's spelling, room, while the
    // section header keeps its own.
    EXPECT_TRUE(writeProfileString(file(), "SETTINGS", "room", "9008"));
    // A new key goes behind the section's last entry, before the blank line that parts it from the
    // next section.
    EXPECT_TRUE(writeProfileString(file(), "Settings", "CardSpeed", "3"));
    EXPECT_TRUE(writeProfileString(file(), "Ident", "PatchVersion", "1.2"));
    EXPECT_EQ(readFile("settings.ini"),
              "; kept\n[Settings]\nroom=9008\nSound=On\nCardSpeed=3\n\n[Other]\nKey=1\n"
              "[Ident]\nPatchVersion=1.2\n");
}

TEST_F(ProfileTest, CreatesTheFileKeepsItsLineEndingsAndLeavesNoTemporaryFile) {
    EXPECT_TRUE(writeProfileString(file(), "Settings", "Room", "9008"));
    EXPECT_EQ(readFile("settings.ini"), "[Settings]\nRoom=9008\n");

    // The added line has to end in a carriage return and line feed like the rest of this file.
    writeFile("dos.ini", "[Settings]\r\nRoom=1\r\n");
    EXPECT_TRUE(writeProfileString(path("dos.ini"), "Settings", "Sex", "0"));
    EXPECT_EQ(readFile("dos.ini"), "[Settings]\r\nRoom=1\r\nSex=0\r\n");

    // Just settings.ini and dos.ini; a third name would be a file left over from writing.
    EXPECT_EQ(platform::findFiles(folder + "/*").size(), 2u);
}

TEST_F(ProfileTest, FindsAnExistingFileWhateverTheCaseOfItsName) {
    writeFile("poker.ini", "[Settings]\nRoom=9026\n");
    EXPECT_EQ(readProfileString(path("POKER.INI"), "Settings", "Room", ""), "9026");
    EXPECT_TRUE(writeProfileString(path("POKER.INI"), "Settings", "Room", "9004"));
    EXPECT_EQ(readFile("poker.ini"), "[Settings]\nRoom=9004\n");
    // The write went to the existing file; a second one spelled in capitals would show up here.
    EXPECT_EQ(platform::findFiles(folder + "/*.ini"), std::vector<std::string>{"poker.ini"});
}

TEST_F(ProfileTest, ALineBreakInAValueCannotMakeALineOfItsOwn) {
    // The value is cut at its first line break, so only "Ann" is stored and the text after it
    // cannot become a section or a key.
    EXPECT_TRUE(writeProfileString(file(), "Settings", "LastPlayer", "Ann\n[Settings]\nRoom=1"));
    EXPECT_EQ(read("LastPlayer"), "Ann");
    EXPECT_EQ(read("Room"), "default");
    // An "=" in the key would split the line in the wrong place, and a "]" would end the section
    // name early, so both writes are refused.
    EXPECT_FALSE(writeProfileString(file(), "Settings", "a=b", "1"));
    EXPECT_FALSE(writeProfileString(file(), "Set]tings", "a", "1"));
}

TEST_F(ProfileTest, NamesAreTakenAlikeWhenWrittenAndWhenRead) {
    struct Case {
        const char* section;
        const char* key;
    };
    // Each pair comes down to Settings and Room: blanks and tabs around a name are dropped, and a
    // name ends at its first line break.
    for (const Case& c : {Case{"Settings", "Room "}, Case{" Settings\t", "\tRoom"},
                          Case{"Settings", "Room\nSex"}, Case{"Settings\r\n[Other]", "Room"}}) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // Emptied for each case, so that an entry from the case before cannot satisfy the read.
        writeFile("settings.ini", "");
        EXPECT_TRUE(writeProfileString(file(), c.section, c.key, "9008"));
        EXPECT_EQ(readProfileString(file(), c.section, c.key, "default"), "9008");
        EXPECT_EQ(read("Room"), "9008");
        EXPECT_EQ(readFile("settings.ini"), "[Settings]\nRoom=9008\n");
    }
    // Names that no line could hold find nothing, as they write nothing.
    writeFile("settings.ini", "[Settings]\na=b=1\n[Set]tings]\nx=1\n");
    // Read from the file, that line means key a with value "b=1", so asking for "a=b" finds
    // nothing.
    EXPECT_EQ(read("a=b"), "default");
    EXPECT_EQ(read("x", "Set]tings"), "default");
    EXPECT_EQ(read(" "), "default");
}

TEST_F(ProfileTest, ADamagedFileIsReadAsFarAsItMakesSense) {
    std::string junk;
    // 7919 is odd, so every 256 steps in a row produce each byte value once, including zero, line
    // breaks, brackets and equals signs.
    for (int i = 0; i < 3000; ++i)
        junk += static_cast<char>((i * 7919) & 0xFF);
    const std::string overlong(100000, 'x');
    // The length of 10 is given because the last piece contains a zero byte, at which a plain
    // literal would end.
    writeFile("settings.ini", junk + "\n[Settings]\nno equals sign here\n" + overlong + "\nRoom=9022\nLong=" +
                                  overlong + "\n[Settings\nSound=Off\n" + std::string("Nul\0Key=1\n", 10));
    EXPECT_EQ(read("Room"), "9022");
    EXPECT_EQ(read("Long").size(), overlong.size());
    EXPECT_EQ(read("Sound"), "Off"); // an unclosed section header still names its section
    EXPECT_EQ(read("no equals sign here"), "default");

    // Writing keeps every byte that was there.
    const std::string before = readFile("settings.ini");
    EXPECT_TRUE(writeProfileString(file(), "Settings", "Room", "9008"));
    const std::string after = readFile("settings.ini");
    // 9022 and 9008 are equally long, so the size stays the same only if nothing else was lost or
    // added.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(read("Room"), "9008");
}

TEST_F(ProfileTest, AFileThatIsAFolderReadsDefaultsAndRefusesWrites) {
    // A folder now has the name of the settings file. Reading falls back to the default, and the
    // refused write must leave the folder in place.
    std::filesystem::create_directory(file());
    EXPECT_EQ(read("Room"), "default");
    EXPECT_FALSE(writeProfileString(file(), "Settings", "Room", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

} // namespace
