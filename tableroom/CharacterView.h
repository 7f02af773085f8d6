#pragma once

#include "engine/View.h"

class Script;

// A view of an animated character: the figure (base view) or its face (clip view). The character's
// scripts hand the view on to their successor from inside their own step, so a script replaced
// while it runs is kept until that step has returned.
class CharacterView : public View {
public:
    CharacterView() = default;
    ~CharacterView() override;

    void doit() override;
    // Replaces the script (null: removes it); the old one goes at once unless it is running now.
    void replaceScript(Script* script);

private:
    bool stepping = false;
    Script* retired = nullptr;
};
