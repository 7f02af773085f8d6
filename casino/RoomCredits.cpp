/*
 * Sets up the credits room with its title, menu, hot spot and music, then leaves the moving
 * pictures to RoomCreditsScript. The room owns the hot spot and deletes it at the end.
 */
#include "casino/RoomCredits.h"

#include "casino/CreditsHotSpot.h"
#include "casino/RoomCreditsScript.h"

#include "engine/Game.h"
#include "engine/MainWindow.h"
#include "engine/SoundCue.h"
#include "tableroom/TableMenus.h"

RoomCredits::RoomCredits() {
    if (theGame)
        theGame->setTitle("Credits");
    setBackground(BACKGROUND);
}

RoomCredits::~RoomCredits() {
    delete hotSpot;
    hotSpot = nullptr;
    if (theGame)
        theGame->setTitle(nullptr);
}

void RoomCredits::init() {
    RoomCasino::init();
    setMenuBar(uint16_t(MENU_CREDITS));
    hotSpot = new CreditsHotSpot;
    if (hotSpot) {
        hotSpot->init();
        hotSpot->show();
    }
    // Without a sound cue the credits run in silence.
    if (theGame && theGame->soundCue) {
        theGame->soundCue->setLoops(-1);
        theGame->soundCue->play(MUSIC, -1, nullptr);
    }
    setScript(new RoomCreditsScript);
}
