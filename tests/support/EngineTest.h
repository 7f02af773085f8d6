#pragma once

// A headless test of the engine: the start-up globals as a fresh program has them, and no
// application or game object left over from another test.

#include "support/HeadlessTest.h"

#include "engine/Application.h"
#include "engine/Game.h"
#include "engine/Memory.h"
#include "engine/PokerApp.h"
#include "engine/Startup.h"

#include <cstring>

class EngineTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        std::strcpy(helpFilePath, "poker.hlp");
        noLocalHelpFile = 1;
        isWin32s = 0;
        waveOutputBits = 0;
        lowMemory = 0;
        cdDriveLetter = 0;
        netPokerLaunch = 0;
        std::strcpy(patchVersion, "0.0.0.0");
        cachePurgeLimit = 8 * 1024 * 1024;
        theApp = nullptr;
        theGame = nullptr;
        setCachePurgeHook(nullptr, nullptr);
    }

    void TearDown() override {
        setCachePurgeHook(nullptr, nullptr);
        EXPECT_EQ(theApp, nullptr) << "a test left its application behind";
        EXPECT_EQ(theGame, nullptr) << "a test left its game object behind";
        EXPECT_EQ(platform::scriptedAnswersLeft(), 0) << "a scripted answer was never asked for";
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
