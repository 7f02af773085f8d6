#include "support/ScreenFixture.h"

#include "engine/Script.h"
#include "tableroom/CharacterView.h"

#include <gtest/gtest.h>

namespace {

// What a script saw of itself after handing its view on.
struct Seen {
    bool gone = false;
    bool aliveAfterHandover = false;
    int stateAfterHandover = -1;
};

// A script that hands its view to a successor and then still reads its own state, as a clip
// script's last step does.
class HandingOn : public Script {
public:
    HandingOn(CharacterView& view, Seen& seen) : view(view), seen(seen) {}
    ~HandingOn() override { seen.gone = true; }
    void run(int newState) override {
        Script::run(newState);
        view.replaceScript(new Script);
        seen.aliveAfterHandover = !seen.gone;
        seen.stateAfterHandover = state();
    }

private:
    CharacterView& view;
    Seen& seen;
};

class CharacterViewTest : public screen::ScreenTest {};

// The script stays whole until its own step has returned, then goes; a script replaced from
// outside a step goes at once.
TEST_F(CharacterViewTest, AScriptReplacedDuringItsStepGoesOnceTheStepIsOver) {
    open();
    at(200);
    CharacterView view;
    Seen seen;
    auto* script = new HandingOn(view, seen);
    view.setScript(script);
    view.doit();
    EXPECT_TRUE(seen.aliveAfterHandover);
    EXPECT_EQ(seen.stateAfterHandover, 0);
    EXPECT_TRUE(seen.gone) << "deleted once the step returned";
    ASSERT_NE(view.script, nullptr);
    EXPECT_EQ(dynamic_cast<HandingOn*>(view.script), nullptr);

    Seen outside;
    view.setScript(new HandingOn(view, outside));
    view.replaceScript(nullptr);
    EXPECT_TRUE(outside.gone);
    EXPECT_EQ(view.script, nullptr);
}

} // namespace
