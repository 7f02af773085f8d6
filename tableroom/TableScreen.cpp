/*
 * Mirrors the table model on the room's plane and slides cards during a deal. The update calls
 * make a view on first use, store it in the model's record and afterwards push changes into it. A
 * deal starts with beginCardMotion, whose result is passed to moveCard for each card; the members
 * remember which motion currently carries the script's wake-up, so that it can pass to a slower
 * card.
 */
#include "tableroom/TableScreen.h"

#include "cards/CardMotion.h"
#include "cards/PlayingCard.h"
#include "cards/PlayingCardView.h"
#include "engine/DibBitmap.h"
#include "engine/PictureView.h"
#include "engine/Resource.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/TextLabel.h"
#include "table/DisplayModel.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The number of steps a mover takes from one point to another, as ViewMover::start counts them.
int stepsOfMove(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t stepInterval) {
    if (stepInterval == 0)
        return 1;
    // The longer axis decides, at 25 pixels a step with the remainder dropped: a move of 110
    // across and 60 down takes 110 / 25 = 4 steps, and one of 10 pixels still takes 1.
    const int32_t longest = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
    return std::max(1, static_cast<int>(longest / 25));
}

// A position of (0, 0) leaves a view where its layout record put it.
void placeView(DisplayObject& view, int32_t x, int32_t y) {
    if ((x != 0 || y != 0) && (view.x() != x || view.y() != y))
        view.moveTo(x, y);
}

void setShown(DisplayObject& view, bool shown) {
    if (shown)
        view.show();
    else
        view.hide();
}

} // namespace

TableScreen::~TableScreen() {
    delete unclaimed_;
}

void TableScreen::updateText(DisplayText& text) {
    if (!text.made)
        return;
    auto* label = static_cast<TextLabel*>(text.view);
    if (!label) {
        // A new label is set up while hidden and then falls through to the common update below,
        // which gives it its text and shows it if wanted.
        label = new TextLabel;
        if (!label)
            return;
        label->setFont(text.font);
        label->setAlignment(text.align);
        label->setWidth(text.width);
        label->setHeight(text.height);
        label->moveTo(text.x, text.y);
        label->setPriority(text.priority);
        label->hide();
        label->init();
        text.view = label;
    }
    label->setFont(text.font);
    if (label->alignment() != text.align)
        label->setAlignment(text.align);
    if (label->labelWidth != text.width)
        label->setWidth(text.width);
    if (label->labelHeight != text.height)
        label->setHeight(text.height);
    // Unlike a picture's, a text's position of (0, 0) is taken literally.
    if (label->x() != text.x || label->y() != text.y)
        label->moveTo(text.x, text.y);
    if (label->priority() != text.priority)
        label->setPriority(text.priority);
    label->setText(text.text);
    setShown(*label, text.shown);
}

void TableScreen::updatePicture(DisplayPicture& picture) {
    if (!picture.made)
        return;
    auto* view = static_cast<PictureView*>(picture.view);
    if (!view) {
        view = new PictureView;
        if (!view)
            return;
        view->setPicture(picture.picture);
        view->setCel(picture.cel);
        view->hide();
        view->setPriority(picture.priority);
        placeView(*view, picture.x, picture.y);
        view->init();
        picture.view = view;
    }
    view->setPicture(picture.picture);
    view->setCel(picture.cel);
    if (view->priority() != picture.priority)
        view->setPriority(picture.priority);
    placeView(*view, picture.x, picture.y);
    setShown(*view, picture.shown);
}

void TableScreen::updateCard(PlayingCard& card) {
    if (!card.view)
        card.createView();
}

void TableScreen::pictureSize(int32_t picture, int32_t& width, int32_t& height) const {
    // Zeroed first, so that the early returns below leave a size of 0 by 0.
    width = 0;
    height = 0;
    ResourceLibrary* library = defaultResourceLibrary();
    if (!library)
        return;
    auto* bitmap = static_cast<DibBitmap*>(library->get(RESOURCE_BITMAP, picture));
    if (!bitmap)
        return;
    if (bitmap->data()) {
        width = bitmap->width();
        height = bitmap->height();
    }
    // Balances the get above, also when the bitmap has no data.
    library->release(bitmap);
}

CardMotion* TableScreen::beginCardMotion(Script* script) {
    // A deal that moved nothing leaves its motion here: no view took it.
    delete unclaimed_;
    unclaimed_ = new CardMotion(script);
    // From here on deal_ serves as a handle that moveCard compares with; it stays the deal's mark
    // after a view has taken the motion.
    deal_ = unclaimed_;
    dealScript_ = script;
    waker_ = nullptr;
    wakerSteps_ = 0;
    return deal_;
}

void TableScreen::moveCard(CardMotion* motion, PlayingCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                           int32_t toY, int32_t stepInterval) {
    if (!card.view)
        card.createView();
    // Without a view the card leaves before claiming anything, so the deal's first motion stays
    // free for the next card.
    PlayingCardView* view = card.view;
    if (!view)
        return;
    const int steps = stepsOfMove(fromX, fromY, toX, toY, stepInterval);
    CardMotion* own = nullptr;
    if (motion && motion == unclaimed_) {
        // The first card of the deal takes the motion made for it, and with it the wake-up.
        own = unclaimed_;
        unclaimed_ = nullptr;
        waker_ = own;
        wakerSteps_ = steps;
    } else {
        // A card moved with a null handle, or one from an earlier deal, also gets a motion here,
        // but one that wakes no script.
        own = new CardMotion;
        if (!own)
            return;
        // A card that arrives later than the one carrying the wake-up takes it over.
        if (motion && motion == deal_ && waker_ && steps >= wakerSteps_) {
            // The script moves from one motion to the other, so that it isn't woken twice. If the
            // first card needs 4 steps and the next 6, the second takes over; a third with 5
            // changes nothing, while one with 6 would, since a tie goes to the later card.
            own->scriptToCue = dealScript_;
            waker_->scriptToCue = nullptr;
            waker_ = own;
            wakerSteps_ = steps;
        }
    }
    view->stepInterval = stepInterval;
    // The view stands at its origin and the motion knows its target before the two are joined.
    view->moveTo(fromX, fromY);
    own->setTarget(toX, toY);
    view->setMover(own);
}
