#pragma once

// Tells a step whether the object it works on was deleted while it ran, so that the step ends
// without touching the object again. The object keeps a slot (null while nothing watches it) and
// its destructor sets the flag in it: `if (deletedFlag) *deletedFlag = true;`. Watches nest: an
// inner watch that saw the deletion passes it on to the outer one.
class DeletionWatch {
public:
    explicit DeletionWatch(bool*& slot) : slot(slot), outer(slot) { slot = &deleted_; }
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;
    ~DeletionWatch() {
        if (!deleted_)
            slot = outer;
        else if (outer)
            *outer = true;
    }

    bool deleted() const { return deleted_; }

private:
    bool*& slot;
    bool* outer;
    bool deleted_ = false;
};
