/*
 * Loads one picture through the library and copies the part a repaint touches into the window's
 * back buffer. init does the placing: it fills drawRect, copies that to left, top, right and
 * bottom, and limits cel_ and loop to what the picture has. Later changes to a visible view mark
 * drawRect dirty and leave the pixels to the next draw.
 */
#include "engine/PictureView.h"

#include "engine/DibBitmap.h"
#include "engine/MainWindow.h"
#include "engine/Plane.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"

#include <cstring>

PictureView::PictureView() : library(defaultResourceLibrary()) {}

PictureView::~PictureView() {
    releasePicture();
}

void PictureView::releasePicture() {
    if (picture && library)
        library->release(picture);
    // With the pointer cleared, init, a failed load and the destructor can each call this without
    // releasing the picture twice.
    picture = nullptr;
}

void PictureView::markDirty(const platform::Rect& rect) const {
    if (plane && plane->window)
        plane->window->invalidate(rect);
}

void PictureView::init() {
    DisplayObject::init();
    releasePicture();
    if (pictureId_ != 0 && library) {
        Resource* layout = library->get(RESOURCE_LAYOUT, pictureId_);
        // A missing layout, or one shorter than the record's five 16-bit fields, leads to the
        // bitmap with the view's own number instead.
        if (layout && layout->data() && layout->size >= static_cast<int>(sizeof(LayoutRecord))) {
            LayoutRecord record;
            std::memcpy(&record, layout->data(), sizeof record);
            // One nonzero coordinate is enough for both to be replaced: a view at (0, 5) sets the
            // record's x to 0. Only a view at (0, 0) takes the record's position.
            if (left != 0 || top != 0) {
                // The view's own position wins, and is kept in the cached record.
                record.x = static_cast<int16_t>(left);
                record.y = static_cast<int16_t>(top);
                std::memcpy(layout->data(), &record, sizeof record);
            }
            drawRect = {record.x, record.y, record.x + record.width, record.y + record.height};
            if (record.pictureId != 0)
                picture = static_cast<DibBitmap*>(library->get(RESOURCE_BITMAP, record.pictureId));
        } else {
            picture = static_cast<DibBitmap*>(library->get(RESOURCE_BITMAP, pictureId_));
            if (picture && picture->data())
                drawRect = {left, top, left + picture->width(), top + picture->height()};
            else
                drawRect = {left, top, right, bottom};
        }
        if (layout)
            library->release(layout);
        // A picture that no archive holds is no picture.
        if (picture && !picture->data())
            releasePicture();
        left = drawRect.left;
        top = drawRect.top;
        right = drawRect.right;
        bottom = drawRect.bottom;
    }
    if (picture) {
        lastLoop = picture->loopCount() - 1;
        lastCel_ = picture->celCount() - 1;
    }
    if (cel_ > lastCel_)
        cel_ = lastCel_;
    // The lower limit comes last: a picture without cels gives lastCel_ -1, and cel_ still ends at
    // 0.
    if (cel_ < 0)
        cel_ = 0;
    if (loop > lastLoop)
        loop = lastLoop;
    if (loop < 0)
        loop = 0;
    if (picture) {
        picture->setCel(cel_);
        picture->setLoop(loop);
    }
}

void PictureView::setPicture(int id) {
    const int changed = id != pictureId_;
    pictureId_ = id;
    if (!changed || !initialised)
        return;
    // init overwrites drawRect, so the old area must be marked before it and the new one after.
    markDirty(drawRect);
    init();
    if (isVisible())
        markDirty(drawRect);
}

void PictureView::setCel(int newCel) {
    // Before init the number is stored unchecked, as lastCel_ is not known yet; init limits it.
    if (newCel != cel_ && initialised) {
        if (newCel > lastCel_)
            newCel = lastCel_;
        if (newCel < 0)
            newCel = 0;
        markDirty(drawRect);
    }
    cel_ = newCel;
}

void PictureView::hide() {
    if (hidden)
        return;
    hidden = 1;
    if (initialised)
        markDirty(drawRect);
}

void PictureView::show() {
    if (!hidden)
        return;
    hidden = 0;
    if (initialised)
        markDirty(drawRect);
}

void PictureView::moveTo(int x, int y) {
    const bool shown = initialised && isVisible();
    if (shown)
        markDirty(drawRect);
    DisplayObject::moveTo(x, y);
    drawRect = {left, top, right, bottom};
    if (shown)
        markDirty(drawRect);
}

void PictureView::draw(const platform::Rect& rect) {
    if (picture) {
        picture->setLoop(loop);
        picture->setCel(cel_);
    }
    const platform::Rect inside = intersectionOf(drawRect, rect);
    if (!picture || !plane || hidden || !plane->window || inside.isEmpty())
        return;
    // Window coordinates become picture coordinates: with drawRect.left 100 and a repaint starting
    // at 130, copying starts at column 30 of the cel.
    const platform::Rect source = {inside.left - drawRect.left, inside.top - drawRect.top,
                                   inside.right - drawRect.left, inside.bottom - drawRect.top};
    picture->copyRect(plane->window->backBuffer, inside, source, 1);
}
