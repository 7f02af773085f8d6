#include "tableroom/HandScripts.h"

#include "tableroom/DealBoardScript.h"
#include "tableroom/DealDrawScript.h"
#include "tableroom/DealStudScript.h"
#include "tableroom/PokerBoardPlayScript.h"
#include "tableroom/PokerDrawPlayScript.h"
#include "tableroom/PokerStudPlayScript.h"

namespace {

HandScriptMaker dealStandIn = nullptr;
HandScriptMaker playStandIn = nullptr;

} // namespace

void setHandScriptMakers(HandScriptMaker deal, HandScriptMaker play) {
    dealStandIn = deal;
    playStandIn = play;
}

Script* makeDealScript(GameFamily family) {
    if (dealStandIn)
        return dealStandIn(family);
    if (family == FAMILY_BOARD)
        return new DealBoardScript;
    if (family == FAMILY_STUD)
        return new DealStudScript;
    if (family == FAMILY_DRAW)
        return new DealDrawScript;
    // The network game's own deal script, Deal5CardDrawScript, comes with network play.
    return nullptr;
}

Script* makePlayScript(GameFamily family) {
    if (playStandIn)
        return playStandIn(family);
    if (family == FAMILY_BOARD)
        return new PokerBoardPlayScript;
    if (family == FAMILY_STUD)
        return new PokerStudPlayScript;
    if (family == FAMILY_DRAW)
        return new PokerDrawPlayScript;
    // The network game's own play script, Poker5CardDrawPlayScript, comes with network play.
    return nullptr;
}
