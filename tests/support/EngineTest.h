#pragma once

// A headless test of the engine: every global as a fresh program has them, and no application or
// game object left over from another test. The reset comes first, before the members of a derived
// fixture install their hooks, and again at the end for the tests that follow without a fixture.

#include "support/HeadlessTest.h"

#include "engine/Application.h"
#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/Memory.h"
#include "engine/PokerApp.h"
#include "engine/Startup.h"

class EngineTest : public HeadlessTest {
protected:
    EngineTest() { resetGlobals(); }

    void TearDown() override {
        EXPECT_EQ(theApp, nullptr) << "a test left its application behind";
        EXPECT_EQ(theGame, nullptr) << "a test left its game object behind";
        EXPECT_EQ(platform::scriptedAnswersLeft(), 0) << "a scripted answer was never asked for";
        resetGlobals();
        HeadlessTest::TearDown();
    }

    // The least archive the start-up checks take for the game's own: a header and an empty directory.
    static std::string emptyArchive() {
        std::string bytes(28, '\0');
        bytes[0] = 1;   // written in this system's byte order
        bytes[16] = 4;  // the directory's size
        bytes[20] = 24; // and where it starts
        return bytes;
    }

    // The archive the start-up checks look for, so that they pass.
    void provideArchive() const { writeFile("poker.prf", emptyArchive()); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : platform::shownMessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};
