#include "engine/ScreenFixture.h"

#include "engine/Help.h"
#include "engine/Startup.h"
#include "platform/HelpViewer.h"
#include "platform/Message.h"
#include "platform/Window.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

class HelpTest : public screen::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::HelpFile help;
        help.add({platform::HELP_TOPIC_CONTENTS, "Contents", "All of it."});
        help.add({115, "The Action Panel", "Fold, check, call or raise."});
        std::string error;
        ASSERT_TRUE(help.save("poker.hlp", error)) << error;
        std::strcpy(helpFilePath, "poker.hlp");
    }
    void TearDown() override {
        closeHelpWindow();
        ScreenTest::TearDown();
    }
};

TEST_F(HelpTest, OpensTheTopicOfAContextAndNothingForContextZero) {
    openHelp(0);
    EXPECT_FALSE(platform::helpViewer().isOpen());
    openHelp(115);
    ASSERT_TRUE(platform::helpViewer().isOpen());
    EXPECT_EQ(platform::helpViewer().topic().title, "The Action Panel");
    closeHelpWindow();
    EXPECT_FALSE(platform::helpViewer().isOpen());
}

TEST_F(HelpTest, F1OpensTheContentsAndTheMainWindowClosesTheHelpAsItGoes) {
    open();
    platform::Message f1;
    f1.kind = platform::MessageKind::NavigationKey;
    f1.code = HELP_KEY_CODE;
    f1.window = platform::mainWindow();
    platform::dispatchMessage(f1);
    ASSERT_TRUE(platform::helpViewer().isOpen());
    EXPECT_EQ(platform::helpViewer().topic().context, platform::HELP_TOPIC_CONTENTS);
    delete app->mainWindow;
    app->mainWindow = nullptr;
    EXPECT_FALSE(platform::helpViewer().isOpen());
}

} // namespace
