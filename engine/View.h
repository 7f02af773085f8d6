#pragma once

#include "engine/PictureView.h"

class Cycler;
class Script;

// A picture view that lives: a script and a cel cycler, both owned, stepped every frame through
// its plane's animated list.
class View : public PictureView {
public:
    View() = default;
    // Leaves the animated list; deletes the script and the cycler.
    ~View() override;

    // Joins the plane, then its animated list.
    void init() override;
    int handleEvent(InputEvent&) override { return 0; }
    // The frame's step: the script, then the cycler. Either may delete the view.
    virtual void doit();

    void setScript(Script* newScript);
    void setCycler(Cycler* newCycler);

    int speed = 4;
    Script* script = nullptr;
    Cycler* cycler = nullptr;

protected:
    // The script and the cycler; answers false when the view was deleted on the way.
    bool stepScriptAndCycler();

private:
    // Set while a step runs (see DeletionWatch).
    bool* deletedFlag = nullptr;
};
