#include "tableroom/CharacterView.h"

#include "engine/Script.h"

CharacterView::~CharacterView() {
    delete retired;
    retired = nullptr;
}

void CharacterView::doit() {
    stepping = true;
    if (!stepScriptAndCycler())
        return;
    stepping = false;
    Script* done = retired;
    retired = nullptr;
    delete done;
}

void CharacterView::replaceScript(Script* fresh) {
    // Only the script that was running when the step began can be on the stack; one installed
    // during the step has not run yet and may go at once.
    if (stepping && !retired) {
        retired = script;
        script = nullptr;
    }
    setScript(fresh);
}
