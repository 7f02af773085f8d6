#pragma once

// The shell's panels on the headless screen with the real game object and its player database in
// the test's folder, over an archive of plain pictures of the panels' sizes built here. Buttons are
// clicked and keys typed as the window procedures deliver them.

#include "support/PanelFixture.h"
#include "support/TextFixtures.h"

#include "casino/NewPlayerPanel.h"
#include "casino/PokerGame.h"
#include "casino/SelectPlayerPanel.h"
#include "casino/SexButtonFirst.h"
#include "casino/SexButtonSecond.h"
#include "engine/IniFile.h"
#include "engine/TextLabel.h"

#include <cstring>
#include <string>
#include <vector>

namespace shell {

using namespace panels;

// A layout record placing a picture's views.
inline std::vector<uint8_t> layoutRecord(int x, int y, int width, int height, int picture) {
    const int16_t record[5] = {int16_t(x), int16_t(y), int16_t(width), int16_t(height), int16_t(picture)};
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(record),
                                reinterpret_cast<const uint8_t*>(record) + sizeof record);
}

inline std::vector<uint8_t> shellArchive() {
    assets::ArchiveWriter writer;
    struct Background {
        int number, width, height;
    };
    for (const Background& b : {Background{8325, 200, 210}, Background{8328, 170, 100},
                                Background{8345, 240, 140}, Background{8360, 500, 300}})
        writer.add("TEX ", b.number, solid(b.width, b.height, 3));
    struct Control {
        int number, width, height;
    };
    for (const Control& c :
         {Control{8313, 15, 15}, Control{3327, 72, 70}, Control{8315, 16, 16}, Control{8316, 16, 16},
          Control{8317, 14, 14}, Control{8318, 14, 14}, Control{8319, 14, 10}, Control{8326, 50, 20},
          Control{8327, 50, 20}, Control{8362, 200, 15}, Control{8363, 80, 15}, Control{8364, 200, 15}})
        writer.add("TEX ", c.number, fourCels(c.width, c.height));
    // Delete and New have no place of their own: their layouts put them under the name.
    writer.add("CW  ", 8326, layoutRecord(10, 150, 50, 20, 8326));
    writer.add("CW  ", 8327, layoutRecord(50, 150, 50, 20, 8327));
    // The fonts the panels ask for, so that a label's font is the one it was given.
    for (int font : {2, 7, 8, 10})
        text::addFont(writer, text::plainFont(font));
    return writer.bytes();
}

class ShellPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        delete hooks.library;
        hooks.library = memory.library({archive(), buttonArchive(), shellArchive()});
    }

    // The main window, the game object over the settings given, and a room for the panels.
    PokerGame& openGame(const std::string& settings = "") {
        writeFile("POKER.INI", "[Settings]\n" + settings);
        app->mainWindow = new MainWindow;
        app->mainWindow->create();
        game = new PokerGame;
        theGame = game;
        at(100);
        room = enter(new Room);
        return *game;
    }

    // The player selection and the new-player panel as the table room makes them.
    void makeSelection() {
        select = SelectPlayerPanel::makeWithNewPlayerPanel();
        ASSERT_NE(select, nullptr);
        naming = select->newPlayerPanel;
    }

    // Players stored in the given order, each with the sex given.
    void addPlayers(const std::vector<std::pair<const char*, int>>& players) {
        for (const auto& [name, sex] : players)
            ASSERT_GE(game->playerDatabase.addPlayer(name, sex), 0) << name;
    }

    // A left click in the middle of a view of the panel.
    void click(Plane* panel, const DisplayObject* view) {
        ASSERT_NE(view, nullptr);
        const int x = view->x() + view->width() / 2;
        const int y = view->y() + view->height() / 2;
        send(EVENT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON, panel);
        send(EVENT_MOUSE_UP, x, y, MOD_LEFT_BUTTON, panel);
    }
    void type(const std::string& text) {
        for (char c : text)
            typeKey(static_cast<unsigned char>(c));
    }

    std::string setting(const char* key) {
        char value[64];
        app->settings->getString(key, "(none)", value, sizeof value);
        return value;
    }
    std::string shown() const { return select->nameLabel->text(); }
    // Which sex radio is marked: 0, 1, or -1 for neither (2 when both are).
    int markedSex() const {
        const bool first = select->firstSexRadio && static_cast<Button*>(select->firstSexRadio)->cels[0] == 2;
        const bool second =
            select->secondSexRadio && static_cast<Button*>(select->secondSexRadio)->cels[0] == 2;
        return first && second ? 2 : first ? 0 : second ? 1 : -1;
    }

    PokerGame* game = nullptr;
    SelectPlayerPanel* select = nullptr;
    NewPlayerPanel* naming = nullptr;
};

} // namespace shell
