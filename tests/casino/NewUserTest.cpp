// The real program on the generated archive, started by a new user: it asks for a player, takes a
// new one by keys and clicks, goes on to the table, and finds him again at the next start.

#include "casino/NewPlayerPanel.h"
#include "casino/PokerGame.h"
#include "casino/SelectPlayerPanel.h"
#include "engine/DialogPanel.h"
#include "engine/IniFile.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelOkButton.h"
#include "engine/RoomBase.h"
#include "engine/TextField.h"
#include "engine/TextLabel.h"
#include "support/EngineTest.h"

#include "platform/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::MessageBoxAnswer;

class NewUserTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy_file(YARLO_POKER_ARCHIVE, path("poker.prf"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The panel up on the table, as the player sees it.
    template <typename P> static P* panelUp() {
        RoomBase* room = currentGameRoom();
        return room ? dynamic_cast<P*>(room->modal()) : nullptr;
    }
    // A click in the middle of a button of a panel that is up, as the mouse gives it.
    void clickOn(const DialogPanel& panel, const DisplayObject& button) {
        const int x = panel.bounds.left + button.x() + button.width() / 2;
        const int y = panel.bounds.top + button.y() + button.height() / 2 + platform::menuBarHeight();
        backend().click(backend().now + 50, x, y, platform::BUTTON_LEFT);
    }
    void type(uint64_t at, const std::string& text) {
        for (char c : text)
            backend().character(at += 20, static_cast<unsigned char>(c));
    }
    // Closes the window at the time, answers Yes and cuts the exit room short.
    void quitAt(uint64_t at) {
        backend().closeWindow(at);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
        backend().character(at + 500, 27);
    }
    std::string lastPlayer() const {
        IniFile settings(path("POKER.INI").c_str(), "Settings");
        char value[32];
        settings.getString("LastPlayer", "(none)", value, sizeof value);
        return value;
    }
};

TEST_F(NewUserTest, ANewUserIsAskedForAPlayerAndTheNextStartFindsHimWithHisCash) {
    // First start: no settings, no players. The movie room passes on to the table, which asks.
    ASSERT_FALSE(std::filesystem::exists(path("POKER.INI")));
    const uint64_t start = backend().now;
    struct Seen {
        std::string askedName = "(not asked)";
        bool cancelOffered = true;
        std::string typed;
        std::string backWith;
        std::string chosen;
        int roomAfter = 0;
        bool panelAfter = true;
    } seen;
    backend().scheduleCall(start + 1500, [&] {
        if (SelectPlayerPanel* select = panelUp<SelectPlayerPanel>()) {
            seen.askedName = select->nameLabel->text();
            seen.cancelOffered = select->cancelButton->isEnabled();
        }
    });
    backend().character(start + 1600, 'n');
    type(start + 1800, "Big Jim");
    backend().scheduleCall(start + 2500, [&] {
        if (NewPlayerPanel* naming = panelUp<NewPlayerPanel>()) {
            seen.typed = naming->nameField->text();
            clickOn(*naming, *naming->okButton);
        }
    });
    backend().scheduleCall(start + 3000, [&] {
        if (SelectPlayerPanel* select = panelUp<SelectPlayerPanel>()) {
            seen.backWith = select->nameLabel->text();
            clickOn(*select, *select->okButton);
        }
    });
    backend().scheduleCall(start + 3500, [&] {
        PokerGame* game = currentPokerGame();
        seen.chosen = game ? game->currentPlayerName : "";
        seen.roomAfter = theGame->currentRoomId();
        seen.panelAfter = currentGameRoom()->modal() != nullptr;
    });
    quitAt(start + 4000);
    EXPECT_EQ(WinMain("", PokerGame::create), 0);

    EXPECT_EQ(seen.askedName, "You");
    EXPECT_FALSE(seen.cancelOffered);
    EXPECT_EQ(seen.typed, "Big Jim");
    EXPECT_EQ(seen.backWith, "Big Jim");
    EXPECT_EQ(seen.chosen, "Big Jim");
    EXPECT_EQ(seen.roomAfter, ROOM_POKER);
    EXPECT_FALSE(seen.panelAfter) << "the table goes on";
    EXPECT_EQ(platform::shownMessageBoxes().size(), 1u) << "only the quit question";
    EXPECT_TRUE(std::filesystem::exists(path("Big_J1.QVK")));
    EXPECT_EQ(lastPlayer(), "Big Jim");

    // Between the starts he has won a little.
    {
        PlayerDatabase players;
        players.scanFiles();
        const int16_t slot = players.findPlayer("Big Jim");
        ASSERT_GE(slot, 0);
        players.setCash(slot, 123456, WINNINGS_CASINO);
        ASSERT_EQ(players.saveAll(), DB_OK);
    }

    // Second start: he is offered at once; Enter chooses him, with his cash.
    restartPlatform();
    const uint64_t again = backend().now;
    std::string offered = "(not asked)";
    std::string chosen;
    int32_t cash = 0;
    backend().scheduleCall(again + 1500, [&] {
        if (SelectPlayerPanel* select = panelUp<SelectPlayerPanel>())
            offered = select->nameLabel->text();
    });
    backend().character(again + 1600, 13);
    backend().scheduleCall(again + 2500, [&] {
        PokerGame* game = currentPokerGame();
        chosen = game->currentPlayerName;
        cash = game->playerDatabase.getCash(game->currentPlayer);
    });
    quitAt(again + 3000);
    EXPECT_EQ(WinMain("", PokerGame::create), 0);

    EXPECT_EQ(offered, "Big Jim");
    EXPECT_EQ(chosen, "Big Jim");
    EXPECT_EQ(cash, 123456);
    EXPECT_FALSE(std::filesystem::exists(path("Big_J2.QVK"))) << "the same player, not a second one";
}

} // namespace
