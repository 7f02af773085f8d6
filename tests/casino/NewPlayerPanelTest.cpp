/*
 * Types names into the naming panel and follows each one back to the selection panel, into the
 * player database and out to the player's file and the settings. A test opens the game, makes the
 * selection, opens it and presses N to reach the naming panel. Accepting there only hands the name
 * back to the selection, whose own OK creates or chooses the player. Two Enter keys in a row
 * therefore answer two different panels.
 */
#include "ShellPanelsFixture.h"

#include "casino/NewPlayerButton.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelOkButton.h"
#include "engine/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using namespace shell;

class NewPlayerPanelTest : public ShellPanelTest {
protected:
    // The files of the program's folder and of the folder above it, by name.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        // The folder above is searched too, so that a name such as "../../x" can't put a file one
        // level up unnoticed.
        for (const std::string& dir : {folder, root})
            for (const auto& entry : std::filesystem::directory_iterator(dir))
                if (entry.is_regular_file())
                    names.push_back(entry.path().filename().string());
        // The directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> settingsLines() const {
        std::vector<std::string> lines;
        // Binary mode leaves a carriage return at the end of a line, where the tests can see it.
        std::ifstream in(path("POKER.INI"), std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(NewPlayerPanelTest, ATypedNameGoesBackToTheSelectionAndIsStoredOnlyByItsOk) {
    openGame();
    makeSelection();
    // With 1 as the second argument the selection offers no Cancel; with 0, as in the next test,
    // it does.
    select->open(nullptr, 1, 0);
    typeKey('n');
    ASSERT_EQ(naming->visible, 1);
    EXPECT_EQ(naming->nameField->maxLength, 10);
    EXPECT_EQ(naming->nameField->x(), 14);
    EXPECT_EQ(naming->nameField->y(), 38);
    // The space belongs to the name, not to OK.
    type("Big Jim");
    EXPECT_STREQ(naming->nameField->text(), "Big Jim");
    EXPECT_EQ(naming->visible, 1);
    click(naming, naming->okButton);
    EXPECT_EQ(naming->result(), PANEL_OK);
    EXPECT_EQ(naming->visible, 0);
    EXPECT_STREQ(naming->nameField->text(), "") << "the field is emptied for the next time";
    EXPECT_EQ(select->visible, 1);
    EXPECT_EQ(room->modal(), select);
    EXPECT_EQ(shown(), "Big Jim");
    EXPECT_FALSE(select->cancelButton->isEnabled()) << "the selection's arguments came back with it";
    EXPECT_EQ(game->playerDatabase.findPlayer("Big Jim"), DB_NOT_FOUND) << "not stored yet";

    click(select, select->okButton);
    EXPECT_EQ(game->playerDatabase.findPlayer("Big Jim"), 0);
    EXPECT_STREQ(game->currentPlayerName, "Big Jim");
    EXPECT_EQ(game->playerDatabase.saveAll(), DB_OK);
    // The file name takes the first five characters, "Big J", turns the space into an underscore
    // and adds a number.
    EXPECT_TRUE(std::filesystem::exists(path("Big_J1.QVK")));
}

TEST_F(NewPlayerPanelTest, AnEmptyNameIsRefusedAndCancelGoesBackWithTheNameShownBefore) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 1}});
    makeSelection();
    select->open(nullptr, 0, 0);
    typeKey('n');
    // A name of blanks only counts as empty: Enter leaves the panel open with result 0, and the
    // selection stays hidden.
    for (const char* blank : {"", "   "}) {
        type(blank);
        typeKey(KEY_ENTER);
        EXPECT_EQ(naming->visible, 1) << '"' << blank << '"';
        EXPECT_EQ(naming->result(), 0);
        EXPECT_EQ(select->visible, 0);
    }
    type("Sam");
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(naming->result(), PANEL_CANCEL);
    EXPECT_EQ(naming->visible, 0);
    EXPECT_STREQ(naming->nameField->text(), "");
    EXPECT_EQ(select->visible, 1);
    EXPECT_EQ(shown(), "Bob");
    EXPECT_TRUE(select->cancelButton->isEnabled());

    // A name typed and then the selection cancelled: nobody is made.
    typeKey('n');
    type("Sam");
    typeKey(KEY_ENTER);
    EXPECT_EQ(shown(), "Sam");
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(select->result(), PANEL_CANCEL);
    // The accepted name lived only in the selection, so cancelling that panel drops it and the
    // stored player is shown again.
    EXPECT_EQ(game->playerDatabase.findPlayer("Sam"), DB_NOT_FOUND);
    EXPECT_EQ(shown(), "Bob");
}

// What a typed name becomes: the field keeps printable bytes up to ten, the blanks around it go;
// the file name is made of ASCII letters and digits only and stays in the program's folder; the
// settings file gets the name on one line.
TEST_F(NewPlayerPanelTest, TypedNamesBecomeSafeFileNamesAndOneSettingsLine) {
    struct Case {
        std::string typed;
        std::string name;
        std::string file;
    };
    // The file name is built from the first five bytes of the cleaned name. "../../x" gives
    // "../.." and so five underscores, while the two bytes of the accented letter before "mile"
    // become two underscores and leave room for "mil" only.
    const Case cases[] = {
        {"a/b", "a/b", "a_b1.QVK"},
        {"../../x", "../../x", "_____1.QVK"},
        {"..", "..", "__1.QVK"},
        {"C:\\x", "C:\\x", "C__x1.QVK"},
        {"Ti\x01m\x7f\ty\nz", "Timyz", "Timyz1.QVK"},
        {"Zo\xEB", "Zo\xEB", "Zo_1.QVK"},
        {"\xC3\xA9mile", "\xC3\xA9mile", "__mil1.QVK"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJ", "ABCDE1.QVK"},
        {"  Sam  ", "Sam", "Sam1.QVK"},
        {"Lef%t", "Left", "Left1.QVK"}, // "%" is the Left arrow's code: the field leaves it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        openGame();
        makeSelection();
        select->open(nullptr, 1, 0);
        typeKey('n');
        type(c.typed);
        typeKey(KEY_ENTER);
        ASSERT_EQ(select->visible, 1);
        EXPECT_EQ(shown(), c.name);
        typeKey(KEY_ENTER);
        EXPECT_EQ(std::string(game->currentPlayerName), c.name);
        EXPECT_EQ(setting("LastPlayer"), c.name);
        // The game goes before the main window, and the pointers are cleared so that nothing
        // reaches the deleted objects before the next openGame sets up new ones.
        delete game;
        game = nullptr;
        theGame = nullptr;
        delete app->mainWindow;
        app->mainWindow = nullptr;

        EXPECT_TRUE(std::filesystem::exists(path(c.file)));
        std::vector<std::string> expected = {"POKER.INI", c.file};
        std::sort(expected.begin(), expected.end());
        // Comparing the whole list also catches a stray file, not just a missing one.
        EXPECT_EQ(files(), expected);
        const std::vector<std::string> lines = settingsLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "LastPlayer=" + c.name), 1);
        // Bytes are compared as unsigned because 0xEB would be negative in a signed char and look
        // like a control byte.
        for (const std::string& line : lines)
            for (char ch : line)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 32) << "a control byte in the settings";
        // The next case expects its own player file alone, numbered 1.
        std::filesystem::remove(path(c.file));
    }
}

TEST_F(NewPlayerPanelTest, AnExistingNameInAnotherCaseChoosesTheStoredPlayer) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 0}, {"Carl", 1}});
    makeSelection();
    select->open(nullptr, 0, 0);
    typeKey('n');
    type("cARL");
    typeKey(KEY_ENTER);
    typeKey(KEY_ENTER);
    // Carl was added second, so he has slot 1; the typed spelling is replaced by the stored one in
    // the game and in the settings.
    EXPECT_EQ(game->currentPlayer, 1);
    EXPECT_STREQ(game->currentPlayerName, "Carl");
    EXPECT_EQ(setting("LastPlayer"), "Carl");
    // Rows of ten characters and a closing zero, filled from the front, so row 2 would hold a
    // third player.
    char names[21][11];
    game->playerDatabase.listNames(&names[0][0]);
    EXPECT_STREQ(names[2], "") << "no second Carl";
}

} // namespace
