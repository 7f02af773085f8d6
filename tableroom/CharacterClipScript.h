#pragma once

#include "engine/Script.h"

class CharacterBase;

// Holds the base view while a reaction clip plays on the clip view: it sleeps until the clip's
// sequence player wakes it, then hands the view back to a fresh idle script. Its end wakes the
// script that waits for the clip.
class CharacterClipScript : public Script {
public:
    static constexpr int PLAYING = 0;
    static constexpr int CLIP_OVER = 1;

    CharacterClipScript(CharacterBase& character, Script* waiting) : Script(waiting), character(character) {}
    ~CharacterClipScript() override = default;

    void run(int newState) override;

private:
    CharacterBase& character;
};
