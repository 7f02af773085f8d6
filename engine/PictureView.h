#pragma once

#include "engine/DisplayObject.h"

class DibBitmap;
class ResourceLibrary;

// One cel of one loop of a picture from a resource library, placed by a "CW  " layout record of
// the same number when there is one, else at the view's own position.
class PictureView : public DisplayObject {
public:
    PictureView();
    // Gives the picture back to its library.
    ~PictureView() override;

    // Joins the plane, then loads the picture and places the view.
    void init() override;
    void hide() override;
    void show() override;
    // Copies the part of the picture inside the rectangle into the window's back buffer.
    void draw(const platform::Rect& rect) override;
    void moveTo(int x, int y) override;

    void setPicture(int id);
    void setCel(int newCel);
    int cel() const { return cel_; }
    int pictureId() const { return pictureId_; }
    int lastCel() const { return lastCel_; }
    // Marks a rectangle dirty in the plane's window.
    void markDirty(const platform::Rect& rect) const;

    ResourceLibrary* library = nullptr;
    int pictureId_ = 0;
    int loop = 0;
    int cel_ = 0;
    DibBitmap* picture = nullptr;
    platform::Rect drawRect;
    int lastCel_ = 0;
    int lastLoop = 0;

protected:
    void releasePicture();
};

// The "CW  " layout record: where a view goes and which picture it shows.
struct LayoutRecord {
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    int16_t pictureId;
};
