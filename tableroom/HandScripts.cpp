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
    if (family == FAMILY_DRAW)
        return new DealDrawScript;
    if (family == FAMILY_STUD)
        return new DealStudScript;
    // The families' deal scripts are made here as they come: Deal5CardDrawScript for
    // FAMILY_NETWORK_DRAW, DealDrawScript for FAMILY_DRAW, DealStudScript for FAMILY_STUD and
    // DealBoardScript for FAMILY_BOARD.
    return nullptr;
}

Script* makePlayScript(GameFamily family) {
    if (playStandIn)
        return playStandIn(family);
    if (family == FAMILY_BOARD)
        return new PokerBoardPlayScript;
    if (family == FAMILY_DRAW)
        return new PokerDrawPlayScript;
    if (family == FAMILY_STUD)
        return new PokerStudPlayScript;
    // The families' play scripts are made here as they come: Poker5CardDrawPlayScript for
    // FAMILY_NETWORK_DRAW, PokerDrawPlayScript for FAMILY_DRAW, PokerStudPlayScript for FAMILY_STUD
    // and PokerBoardPlayScript for FAMILY_BOARD.
    return nullptr;
}
