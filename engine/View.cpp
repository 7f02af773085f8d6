/*
 * Steps a view's script and cel cycler, owns both, and allows for a step that deletes the view
 * itself.
 */
#include "engine/View.h"

#include "engine/Cycler.h"
#include "engine/DeletionWatch.h"
#include "engine/Plane.h"
#include "engine/Script.h"

View::~View() {
    if (deletedFlag)
        *deletedFlag = true;
    if (plane)
        plane->removeAnimated(this);
    delete script;
    script = nullptr;
    // The member is cleared before the delete, so code run by the cycler's destructor finds no
    // cycler on the view.
    Cycler* old = cycler;
    cycler = nullptr;
    delete old;
}

void View::init() {
    PictureView::init();
    if (plane)
        plane->addAnimated(this);
}

bool View::stepScriptAndCycler() {
    DeletionWatch watch(deletedFlag);
    if (script)
        script->update();
    // The watch is asked first: once the script has deleted the view, even reading cycler would
    // touch freed memory.
    if (!watch.deleted() && cycler)
        cycler->update();
    return !watch.deleted();
}

void View::doit() {
    stepScriptAndCycler();
}

void View::setScript(Script* newScript) {
    delete script;
    script = newScript;
    if (script)
        script->attach(this);
}

void View::setCycler(Cycler* newCycler) {
    Cycler* old = cycler;
    cycler = nullptr;
    delete old;
    cycler = newCycler;
    if (cycler)
        cycler->attach(this);
}
