#pragma once

#include <cstdint>

// The human's draw as the draw play script uses it: the panel opened with the draw limit and the
// advised discards (by hand-list position, null for none), then polled every frame until its result
// is PANEL_OK, when the marks are read by panel position (position k shows hand-list entry 4 - k).
class DrawChoice {
public:
    virtual ~DrawChoice() = default;

    // False when there is no panel to choose on.
    virtual bool open(int32_t drawLimit, const int32_t* advice) = 0;
    virtual int32_t result() = 0;
    virtual int32_t discardFlag(int position) = 0;
    // The result back to 0 once the draw is taken.
    virtual void clearResult() = 0;
};
