#include "support/PokerScreenTest.h"
#include "support/ScreenRoom.h"
#include "support/TableFakes.h"

#include "cards/PlayingCardView.h"
#include "engine/Plane.h"
#include "engine/TextLabel.h"
#include "engine/ViewMover.h"
#include "support/SerialOf.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using pokerscreen::PokerScreenTest;

class TableScreenTest : public PokerScreenTest {
protected:
    void TearDown() override {
        // The table's cards own their views: the table goes before the room and its plane.
        delete table;
        table = nullptr;
        PokerScreenTest::TearDown();
    }

    PokerTable& buildTable() {
        room = openTable();
        table = new PokerTable(screenRoom, casino);
        table->init();
        return *table;
    }

    // Frames until every card has landed (or a second has passed); answers the last tick.
    int settle(int from) {
        int tick = from;
        for (; tick < from + 60; ++tick) {
            frame(tick);
            if (!anyCardMoving())
                break;
        }
        return tick;
    }

    bool anyCardMoving() const {
        for (int i = 0; table->deck && i < table->deck->count(); ++i) {
            const PlayingCardView* view = table->deck->cardAt(i)->view;
            if (view && view->mover && view->mover->active)
                return true;
        }
        return false;
    }

    // Whether the screen shows the view's own pixel at (x, y) from its top left.
    bool drawnAt(PictureView& view, int x, int y) const {
        return view.picture && screenAt(view.x() + x, view.y() + y) == view.picture->getPixel(x, y);
    }

    static PictureView* viewOf(const DisplayPicture& picture) {
        return static_cast<PictureView*>(picture.view);
    }

    RoomBase* room = nullptr;
    ScreenRoom screenRoom;
    FakeCasino casino;
    PokerTable* table = nullptr;
};

// Three cards of one deal fly together from the dealer's corner to their places in the seat's
// fan; the waiting script is woken in the frame the last of them lands, not before.
TEST_F(TableScreenTest, ADealOfThreeCardsLandsInTheFanAndWakesTheScriptWithTheLast) {
    PokerTable& t = buildTable();
    const int32_t dealers[] = {0, 3};
    for (int32_t dealer : dealers) {
        SCOPED_TRACE(dealer);
        t.clearTableCards(1);
        t.setDealer(dealer);
        Player& seat = *t.getSeat(4); // right side: the fan opens to the left of the seat
        Script waiting;
        frame(200);
        t.dealCard(&seat, 3, 0, &waiting, 0, 0, 0);
        ASSERT_EQ(seat.cardCount(), 3);

        int landed = 0;
        for (int tick = 201; tick < 300 && anyCardMoving(); ++tick) {
            frame(tick);
            if (anyCardMoving()) {
                EXPECT_EQ(waiting.wakeTick, 0) << "woken while a card still moves, at " << tick;
                for (int i = 0; i < 3; ++i) {
                    const PlayingCardView* view = seat.cardAt(i)->view;
                    if (view->mover->active) {
                        EXPECT_EQ(view->priority(), CARD_MOVING_PRIORITY);
                    }
                    // Steps fall on the card speed's ticks only.
                    EXPECT_EQ(view->mover->lastStepTick % casino.cardSpeed(), 0);
                }
            } else {
                landed = tick;
            }
        }
        ASSERT_GT(landed, 201);
        EXPECT_EQ(waiting.wakeTick, landed);
        for (int i = 0; i < 3; ++i) {
            // Index 0 is the newest card, the third from the seat's left edge.
            const int n = 3 - i;
            PlayingCard* card = seat.cardAt(i);
            EXPECT_EQ(card->view->x(), n * 13 + seat.seatX() - 88) << i;
            EXPECT_EQ(card->view->y(), seat.seatY() - 77) << i;
            EXPECT_EQ(card->view->x(), card->look().x);
            EXPECT_EQ(card->view->priority(), CARD_LOW_BACK_PRIORITY) << i;
            EXPECT_EQ(card->view->pictureId(), FIRST_BACK_PICTURE) << i;
            EXPECT_TRUE(card->view->isVisible());
        }
    }
}

TEST_F(TableScreenTest, CardsDealtFaceUpShowTheirFacesAndABackChangeLeavesThemAlone) {
    PokerTable& t = buildTable();
    Player& human = *t.getSeat(5);
    Player& other = *t.getSeat(1);
    Script waiting;
    frame(300);
    t.dealCard(&human, 2, 1, &waiting, 0, 0, 0);
    t.dealCard(&other, 2, 0, &waiting, 1, 0, 0);
    settle(301);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(human.cardAt(i)->view->pictureId(), human.cardAt(i)->facePicture());
        EXPECT_EQ(human.cardAt(i)->view->priority(), CARD_FACE_PRIORITY);
        EXPECT_EQ(other.cardAt(i)->view->pictureId(), FIRST_BACK_PICTURE);
        EXPECT_EQ(other.cardAt(i)->view->priority(), CARD_RAISED_BACK_PRIORITY);
    }
    t.deck->setCardBack(2934);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(human.cardAt(i)->view->pictureId(), human.cardAt(i)->facePicture());
        EXPECT_EQ(other.cardAt(i)->view->pictureId(), 2934);
    }
    // Between hands the cards are hidden, and so are their views.
    t.clearTableCards(1);
    EXPECT_FALSE(t.deck->cardAt(0)->view->isVisible());
}

// The pot label reads the pot, and each bet throws a chip of its value into the pot area; clearing
// the pot hides them, and the next bets reuse the same pictures.
TEST_F(TableScreenTest, ThePotLabelAndItsChips) {
    PokerTable& t = buildTable();
    auto* label = static_cast<TextLabel*>(t.potLabel.view);
    ASSERT_NE(label, nullptr) << "the pot label is made with the table";
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->x(), 0);
    EXPECT_EQ(label->y(), 160);
    EXPECT_EQ(label->labelWidth, 640);
    EXPECT_EQ(label->priority(), 4);

    struct Bet {
        int32_t amount;
        int32_t picture;
    };
    const Bet bets[] = {{3, 3415},    {5, 3425},    {25, 3435},    {100, 3445}, {999, 3455},
                        {1000, 3465}, {5000, 3485}, {25000, 3495}, {0, 0}};
    t.pot.beginHand(2);
    t.pot.beginRound(0, 50);
    int32_t total = 0;
    for (const Bet& bet : bets) {
        if (bet.amount > 0) {
            t.pot.bet(bet.amount);
            t.pot.call();
            total += 2 * bet.amount;
        } else {
            t.pot.check();
        }
        t.updatePot(bet.amount);
    }
    EXPECT_EQ(t.pot.potTotal(), total);
    EXPECT_STREQ(label->text(), "Pot $64,264");
    EXPECT_TRUE(label->isVisible());
    ASSERT_EQ(t.potChipCount, 8) << "the check threw nothing";
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        PictureView* chip = viewOf(t.potChips[i]);
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->pictureId(), bets[i].picture);
        ASSERT_NE(chip->picture, nullptr);
        EXPECT_TRUE(chip->isVisible());
        EXPECT_EQ(chip->priority(), 2);
        // Inside the plain chips' area of a game without a board.
        EXPECT_GE(chip->x(), 275);
        EXPECT_LE(chip->x() + chip->width(), 358);
        EXPECT_GE(chip->y(), 193);
        EXPECT_LE(chip->y() + chip->height(), 276);
    }
    const int32_t first = serialOf(viewOf(t.potChips[0]));

    t.clearPotChips();
    EXPECT_FALSE(label->isVisible());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(viewOf(t.potChips[i])->isVisible()) << i;

    t.addPotChips(100);
    PictureView* again = viewOf(t.potChips[0]);
    ASSERT_EQ(serialOf(again), first) << "the picture is reused";
    EXPECT_EQ(again->pictureId(), 3445);
    EXPECT_TRUE(again->isVisible());
    EXPECT_FALSE(viewOf(t.potChips[1])->isVisible());
}

// The screen makes a view only for what the table has made, and a picture placed at (0, 0) goes
// where its layout record puts it.
TEST_F(TableScreenTest, PicturesGetViewsOnceMadeAndFollowTheirModel) {
    openTable();
    TableScreen screen;
    DisplayPicture picture;
    picture.picture = screen::RED;
    screen.updatePicture(picture);
    EXPECT_EQ(picture.view, nullptr) << "not made yet";

    picture.made = true;
    picture.x = 30;
    picture.y = 40;
    picture.priority = 7;
    screen.updatePicture(picture);
    PictureView* view = viewOf(picture);
    ASSERT_NE(view, nullptr);
    const int32_t made = view->serial;
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->x(), 30);
    EXPECT_EQ(view->width(), 20);

    picture.picture = screen::BLUE;
    picture.x = 50;
    picture.priority = 9;
    picture.shown = true;
    screen.updatePicture(picture);
    view = viewOf(picture);
    ASSERT_EQ(serialOf(view), made);
    EXPECT_EQ(view->pictureId(), screen::BLUE);
    EXPECT_EQ(view->x(), 50);
    EXPECT_EQ(view->y(), 40);
    EXPECT_EQ(view->priority(), 9);
    EXPECT_TRUE(view->isVisible());

    DisplayPicture placed;
    placed.picture = screen::PLACED;
    placed.made = true;
    screen.updatePicture(placed);
    EXPECT_EQ(viewOf(placed)->x(), 300);
    EXPECT_EQ(viewOf(placed)->y(), 200);

    int32_t width = -1, height = -1;
    screen.pictureSize(2800, width, height);
    EXPECT_EQ(width, 55);
    EXPECT_EQ(height, 72);
    screen.pictureSize(4999, width, height);
    EXPECT_EQ(width, 0) << "no archive holds it";
    EXPECT_EQ(height, 0);
}

// A picture of the table at the end of a deal, saved for a person to look at: a fanned hand face
// up, face-down hands at two seats, the pot with its label and chips on the green felt.
TEST_F(TableScreenTest, AFrameOfTheTableIsSavedAsPng) {
    PokerTable& t = buildTable();
    Player& human = *t.getSeat(5);
    Script waiting;
    frame(400);
    t.deck->shuffle();
    t.dealCard(&human, 5, 1, &waiting, 0, 0, 0);
    t.dealCard(t.getSeat(1), 5, 0, &waiting, 0, 0, 0);
    t.dealCard(t.getSeat(3), 5, 0, &waiting, 0, 0, 0);
    const int done = settle(401);
    human.sortAndLayout();
    t.getSeat(1)->layoutHandFacing(0);
    t.getSeat(3)->layoutHandFacing(0);
    t.pot.beginHand(2);
    t.pot.beginRound(0, 50);
    for (int32_t amount : {5, 25, 100, 25, 5, 500, 100, 1000}) {
        t.pot.bet(amount);
        t.updatePot(amount);
    }
    frame(done + 1);
    ASSERT_TRUE(savePng("table-cards.png"));

    // Each card of the fan shows its index strip, the top card all of itself, and the chips and the
    // pot label are drawn where they lie.
    for (int i = 0; i < 5; ++i) {
        PlayingCardView* view = human.cardAt(i)->view;
        const int x = i == 0 ? 40 : 6;
        EXPECT_TRUE(drawnAt(*view, x, 36)) << i;
    }
    EXPECT_TRUE(drawnAt(*viewOf(t.potChips[t.potChipCount - 1]), 12, 9)) << "the last chip lies on top";
    auto* label = static_cast<TextLabel*>(t.potLabel.view);
    int ink = 0;
    for (int y = 0; y < label->height(); ++y)
        for (int x = 280; x < 360; ++x)
            if (label->picture->getPixel(x, y) != 0) {
                ++ink;
                EXPECT_TRUE(drawnAt(*label, x, y)) << x << "," << y;
            }
    EXPECT_GT(ink, 40) << "the label has text";
}

} // namespace
