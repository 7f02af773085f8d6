// A "CW  " layout record from the fuzzer's bytes, in an archive of either byte order: a view placed
// by it is drawn into a small back buffer through a larger rectangle, and every pixel of the buffer
// must be the picture's own at the record's place, or untouched.
#include "FuzzSupport.h"

#include "assets/ArchiveWriter.h"
#include "engine/DibBitmap.h"
#include "engine/LittleEndian.h"
#include "engine/MainWindow.h"
#include "engine/PictureView.h"
#include "engine/Plane.h"
#include "engine/SymbolTable.h"
#include "support/ResourceFixtures.h"

namespace {

using namespace fuzz::layout;
using fuzz::require;

constexpr int BUFFER_WIDTH = 80;
constexpr int BUFFER_HEIGHT = 60;
// The buffer is filled with this before drawing, and requireDrawnExactly expects it wherever the
// picture leaves no pixel.
constexpr uint8_t UNTOUCHED = 0xEE;

// Built once. The target adds its record to a copy, so one input's layout never reaches the next.
const assets::ArchiveWriter& pictures() {
    static const assets::ArchiveWriter writer = [] {
        const assets::Palette256 colours = fuzz::spreadColours();
        std::vector<assets::TextureCelImage> cels;
        for (int c = 0; c < 3; ++c)
            cels.push_back({fuzz::patterned(23, 17, 20 + 4 * c, 4), {}});
        assets::ArchiveWriter w;
        w.add("TEX ", TEXTURE, assets::encodeTexture({cels}, colours));
        w.add("BTMP", BITMAP, assets::encodeBmp(fuzz::patterned(9, 30, 50, 3), colours));
        // Five 16-bit codes describe the record's five words: left, top, width, height and picture
        // id. The target reads its expected values as little-endian for both archive orders, so a
        // record from a big-endian archive must come out with the same numbers.
        w.addLayout(assets::SymbolLayout::codeList("CW  ", {CODE_16, CODE_16, CODE_16, CODE_16, CODE_16}));
        return w;
    }();
    return writer;
}

// The position is set before the picture, so that it is already there when the layout record is
// applied. LAYOUT is the id of the record, which in turn names the picture. The caller deletes the
// view.
PictureView* placedView(Plane& plane, bool placed, int x, int y, int cel) {
    auto* view = new PictureView;
    view->plane = &plane;
    if (placed)
        view->moveTo(x, y);
    view->setPicture(LAYOUT);
    view->setCel(cel);
    view->init();
    view->show();
    return view;
}

bool sameRect(const platform::Rect& a, const platform::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void requireDrawnExactly(PictureView& view, const DibBitmap& buffer) {
    const platform::Rect& r = view.drawRect;
    for (int y = 0; y < buffer.height(); ++y) {
        // Rows are stored from the bottom.
        const uint8_t* row = buffer.pixels + size_t(buffer.height() - 1 - y) * buffer.stride;
        for (int x = 0; x < buffer.width(); ++x) {
            // A pixel of index 0 is transparent and leaves the buffer as it was, as does any part
            // of the rectangle beyond the picture's own size. With left at -5, column 0 of the
            // buffer shows column 5 of the picture.
            int expected = UNTOUCHED;
            const int sx = x - r.left, sy = y - r.top;
            if (view.picture && x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                sx < view.picture->width() && sy < view.picture->height()) {
                const int pixel = view.picture->getPixel(sx, sy);
                if (pixel != 0)
                    expected = pixel;
            }
            if (row[x] != expected)
                require(false,
                        "the buffer holds the picture's pixel at the record's place, and nothing elsewhere");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < CONTROL_BYTES || size > 4096)
        return 0;
    const bool bigEndian = data[FLAGS] & OTHER_ORDER;
    const bool placed = data[FLAGS] & PLACED;
    // The casts keep the sign: 0xFFFF becomes -1, so views partly or wholly off the buffer are
    // tried. The cel is signed too, and may be negative or past the last one.
    const int x = int16_t(readLittle16(data + POSITION)), y = int16_t(readLittle16(data + POSITION + 2));
    const int cel = int8_t(data[CEL]);
    const std::vector<uint8_t> record(data + CONTROL_BYTES, data + size);

    fixtures::TestApplication hooks;
    fixtures::MemoryArchives memory;
    assets::ArchiveWriter archive = pictures();
    archive.add("CW  ", LAYOUT, record);
    hooks.library =
        memory.library({archive.bytes(bigEndian ? assets::ByteOrder::Big : assets::ByteOrder::Little)});
    {
        MainWindow window;
        window.playArea = {0, 0, BUFFER_WIDTH, BUFFER_HEIGHT};
        window.backBuffer = new DibBitmap(BUFFER_WIDTH, BUFFER_HEIGHT);
        window.backBuffer->fill({0, 0, BUFFER_WIDTH, BUFFER_HEIGHT}, UNTOUCHED);
        Plane plane(&window, 0);
        PictureView* view = placedView(plane, placed, x, y, cel);

        const bool hasRecord = record.size() >= sizeof(LayoutRecord);
        // A position of 0, 0 counts as none given, and the record's own place is then used.
        const bool moved = placed && (x != 0 || y != 0);
        // Without a whole record the rectangle is empty, at the view's own position or at 0, 0.
        platform::Rect expected = {moved ? x : 0, moved ? y : 0, moved ? x : 0, moved ? y : 0};
        int pictureId = 0;
        if (hasRecord) {
            // A moved view replaces only left and top; the size still comes from the record. Words
            // 10, 20, 30, 40 give {10, 20, 40, 60}, and after a move to 5, 6 they give {5, 6, 35,
            // 46}.
            const int left = moved ? x : int16_t(readLittle16(&record[0]));
            const int top = moved ? y : int16_t(readLittle16(&record[2]));
            expected = {left, top, left + int16_t(readLittle16(&record[4])),
                        top + int16_t(readLittle16(&record[6]))};
            pictureId = int16_t(readLittle16(&record[8]));
        }
        require(sameRect(view->drawRect, expected),
                "a view is placed where its record, or its own position, says");
        require(sameRect(view->drawRect,
                         {view->x(), view->y(), view->x() + view->width(), view->y() + view->height()}),
                "the view's rectangle is where it draws");
        require((view->picture != nullptr) == (pictureId == TEXTURE || pictureId == BITMAP),
                "the view shows the picture its record names, when it exists");
        // Without a picture the last cel is 0, so the cel must be 0 whatever was asked for.
        require(view->lastCel() == (view->picture ? view->picture->celCount() - 1 : 0) && view->cel() >= 0 &&
                    view->cel() <= view->lastCel(),
                "the cel is one of the picture's");

        // The rectangle reaches 40 pixels past the buffer on every side, so the drawing itself has
        // to stop at the buffer's edges.
        plane.draw({-40, -40, BUFFER_WIDTH + 40, BUFFER_HEIGHT + 40});
        requireDrawnExactly(*view, *window.backBuffer);

        if (hasRecord && moved) {
            // The view's own position was written into the cached record: the next view there goes too.
            PictureView* next = placedView(plane, false, 0, 0, 0);
            require(next->drawRect.left == int16_t(x) && next->drawRect.top == int16_t(y),
                    "a placed view leaves its position in the cached record");
            delete next;
        }
        // The view points to the plane, so it goes first; plane and window end with the block, and
        // the library is deleted after them.
        delete view;
    }
    delete hooks.library;
    return 0;
}
