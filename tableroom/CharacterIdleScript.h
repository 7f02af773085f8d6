#pragma once

#include "engine/Script.h"

class CharacterBase;

// The character's fidgets while no reaction plays: face idles on the clip view every 5 to 9
// seconds, now and then a body pose on the base view instead. Offline with help and a nonzero
// Attitude only; otherwise it stands still until a clip or a restart.
class CharacterIdleScript : public Script {
public:
    static constexpr int FACE_IDLE = 0;
    static constexpr int BODY_IDLE = 1;
    static constexpr int BACK_TO_REST = 2;
    // Entered only when a reaction clip takes the base view.
    static constexpr int STOP = 99;

    explicit CharacterIdleScript(CharacterBase& character) : character(character) {}
    ~CharacterIdleScript() override = default;

    void run(int newState) override;

private:
    CharacterBase& character;

    void faceIdle();
    void bodyIdle();
    // 5 to 9 seconds.
    void waitAWhile();
};
