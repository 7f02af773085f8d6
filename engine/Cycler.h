#pragma once

#include "engine/BaseObject.h"

class Script;
class View;

// Steps a view's cel frame by frame; the view owns it. The base steps nothing.
class Cycler : public BaseObject {
public:
    explicit Cycler(Script* cue = nullptr);
    ~Cycler() override = default;

    virtual void attach(View* view);
    // Wakes the script to cue and has the client drop this cycler, which deletes it: the last act.
    virtual void end();
    virtual void update() {}

    View* client = nullptr;
    Script* scriptToCue = nullptr;
    int step = 0;
    int lastTick = 0;
    int lastCel = 0;
    int active = 0;
};

// Advances the cel every speed ticks of the client and starts again at cel 0, for ever.
class LoopCycler : public Cycler {
public:
    explicit LoopCycler(Script* cue = nullptr);
    ~LoopCycler() override = default;

    // Back to cel 0; the cycler stays and wakes nobody.
    void end() override;
    void update() override;
};
