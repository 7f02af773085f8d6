#include "support/PokerScreenTest.h"

#include "cards/CardMotion.h"
#include "cards/Deck.h"
#include "cards/PlayingCard.h"
#include "cards/PlayingCardView.h"
#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "support/SerialOf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pokerscreen::PokerScreenTest;

class CardViewTest : public PokerScreenTest {
protected:
    void TearDown() override {
        cardBackPicture = FIRST_BACK_PICTURE;
        PokerScreenTest::TearDown();
    }
};

// A card dealt from the dealer's corner to a seat: one step every stepInterval ticks along the
// straight line, above everything while it moves, then at its place, at its own priority again,
// and the waiting script is woken in the frame it lands.
TEST_F(CardViewTest, ACardDealtToASeatSlidesAboveEverythingAndWakesTheScriptOnArrival) {
    RoomBase* room = openTable();
    auto* label = new PictureView; // a label-like picture that sits above the resting cards
    label->setPicture(3115);
    label->setPriority(490);
    label->moveTo(300, 300);
    label->init();
    label->show();

    PlayingCard card;
    card.setFacePicture(2800 + 13 * 3 + 12); // king of hearts
    card.showBack(0);
    card.createView();
    PlayingCardView* view = card.view;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->picture, nullptr) << "the back picture comes from the archive";
    EXPECT_EQ(view->width(), 55);
    EXPECT_EQ(view->height(), 72);

    Script waiting; // sleeps without a wake tick until something wakes it
    EXPECT_EQ(waiting.wakeTick, 0);
    const int fromX = 60, fromY = -40, toX = 310, toY = 60; // 250 across, 100 down: ten steps
    view->stepInterval = 3;
    view->moveTo(fromX, fromY);
    auto* motion = new CardMotion(&waiting);
    motion->setTarget(toX, toY);
    view->setMover(motion);
    EXPECT_EQ(view->priority(), CARD_MOVING_PRIORITY);
    EXPECT_EQ(motion->savedPriority, CARD_LOW_BACK_PRIORITY);
    EXPECT_EQ(room->plane->views.at<DisplayObject>(0), view) << "the moving card is in front of all";

    int steps = 0;
    int lastX = fromX, lastY = fromY;
    for (int tick = 101; tick <= 160 && motion->active; ++tick) {
        frame(tick);
        const bool stepped = view->x() != lastX || view->y() != lastY;
        EXPECT_EQ(stepped, (tick - 100) % 3 == 0) << tick;
        if (!stepped)
            continue;
        ++steps;
        // On the line from the origin to the target, 25 pixels along it each time.
        EXPECT_NEAR(view->x() - fromX, 25 * steps, 1) << tick;
        EXPECT_NEAR(double(view->y() - fromY) / (view->x() - fromX), double(toY - fromY) / (toX - fromX),
                    0.02)
            << tick;
        lastX = view->x();
        lastY = view->y();
        if (motion->active) {
            EXPECT_EQ(view->priority(), CARD_MOVING_PRIORITY) << tick;
            EXPECT_EQ(waiting.wakeTick, 0) << "woken before the card arrived, at " << tick;
        } else {
            EXPECT_EQ(waiting.wakeTick, tick) << "woken in the frame the card arrived";
        }
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(view->x(), toX);
    EXPECT_EQ(view->y(), toY);
    EXPECT_EQ(view->priority(), CARD_LOW_BACK_PRIORITY);
    // Back at its own priority it lies under the picture at 490 again.
    EXPECT_EQ(room->plane->views.at<DisplayObject>(0), label);
}

// The look the card asks for reaches its view, whether it was set before the view existed or after.
TEST_F(CardViewTest, FacesAndBacksReachTheView) {
    openTable();
    PlayingCard card;
    card.setFacePicture(2813); // ace of clubs
    card.createView();
    ASSERT_NE(card.view, nullptr);
    EXPECT_EQ(card.view->pictureId(), 2813) << "a new view holds the face";
    EXPECT_FALSE(card.view->isVisible()) << "and is hidden until the card is shown";

    struct Step {
        const char* what;
        void (*act)(PlayingCard&);
        int picture;
        int priority;
        bool visible;
    };
    const Step steps[] = {
        {"face", [](PlayingCard& c) { c.showFace(); }, 2813, CARD_FACE_PRIORITY, true},
        {"low back", [](PlayingCard& c) { c.showBack(0); }, 2910, CARD_LOW_BACK_PRIORITY, true},
        {"raised back", [](PlayingCard& c) { c.showBack(1); }, 2910, CARD_RAISED_BACK_PRIORITY, true},
        {"hidden", [](PlayingCard& c) { c.hide(); }, 2910, CARD_RAISED_BACK_PRIORITY, false},
        {"priority", [](PlayingCard& c) { c.setPriority(90); }, 2910, 90, false},
        {"shown", [](PlayingCard& c) { c.show(); }, 2910, 90, true},
    };
    for (const Step& step : steps) {
        step.act(card);
        EXPECT_EQ(card.view->pictureId(), step.picture) << step.what;
        EXPECT_EQ(card.view->priority(), step.priority) << step.what;
        EXPECT_EQ(card.view->isVisible() != 0, step.visible) << step.what;
        EXPECT_EQ(card.view->cel(), 0) << step.what;
    }
    card.moveTo(200, 150);
    EXPECT_EQ(card.view->x(), 200);
    EXPECT_EQ(card.view->y(), 150);

    // A card laid out before its view exists: the view starts from that look.
    PlayingCard early;
    early.setFacePicture(2851);
    early.showFace();
    early.moveTo(40, 50);
    early.createView();
    EXPECT_EQ(early.view->pictureId(), 2851);
    EXPECT_TRUE(early.view->isVisible());
    EXPECT_EQ(early.view->priority(), CARD_FACE_PRIORITY);
    EXPECT_EQ(early.view->x(), 40);
    EXPECT_EQ(early.view->y(), 50);
    const int32_t first = serialOf(early.view);
    early.createView();
    EXPECT_EQ(serialOf(early.view), first) << "one view for the card's whole life";
}

TEST_F(CardViewTest, ANewCardBackTurnsOnlyTheCardsLyingFaceDown) {
    openTable();
    Deck deck;
    for (int i = 0; i < 4; ++i)
        deck.cardAt(i)->createView();
    deck.cardAt(0)->showBack(0);
    deck.cardAt(1)->showBack(1);
    deck.cardAt(2)->showFace();
    // Card 3 has a view but has never been shown: it holds its face and stays so.

    deck.setCardBack(2920);
    EXPECT_EQ(deck.cardAt(0)->view->pictureId(), 2920);
    EXPECT_EQ(deck.cardAt(1)->view->pictureId(), 2920);
    EXPECT_EQ(deck.cardAt(2)->view->pictureId(), deck.cardAt(2)->facePicture());
    EXPECT_EQ(deck.cardAt(3)->view->pictureId(), deck.cardAt(3)->facePicture());
    EXPECT_EQ(deck.cardAt(4)->view, nullptr) << "cards not dealt yet get no view";
    ASSERT_NE(deck.cardAt(0)->view->picture, nullptr);

    deck.cardAt(4)->showBack(0);
    deck.cardAt(4)->createView();
    EXPECT_EQ(deck.cardAt(4)->view->pictureId(), 2920) << "dealt face down afterwards";
}

// A card never takes input, and its view goes with it.
TEST_F(CardViewTest, ACardTakesNoInputAndItsViewLeavesThePlaneWithIt) {
    RoomBase* room = openTable();
    const int before = room->plane->views.count();
    auto* card = new PlayingCard;
    card->setFacePicture(2800);
    card->showFace();
    card->moveTo(100, 100);
    card->createView();
    EXPECT_EQ(room->plane->views.count(), before + 1);
    EXPECT_EQ(card->view->mover, nullptr) << "made without a mover";

    InputEvent click;
    click.type = EVENT_MOUSE_DOWN;
    click.x = 120;
    click.y = 120;
    ASSERT_TRUE(card->view->containsEvent(click));
    EXPECT_EQ(card->view->handleEvent(click), 0);

    delete card;
    EXPECT_EQ(room->plane->views.count(), before);
    EXPECT_EQ(room->plane->animated.count(), 0);
}

} // namespace
