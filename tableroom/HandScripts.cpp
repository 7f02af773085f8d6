#include "tableroom/HandScripts.h"

#include "tableroom/Deal5CardDrawScript.h"
#include "tableroom/DealBoardScript.h"
#include "tableroom/Poker5CardDrawPlayScript.h"
#include "tableroom/PokerBoardPlayScript.h"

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
    if (family == FAMILY_NETWORK_DRAW)
        return new Deal5CardDrawScript;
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
    if (family == FAMILY_NETWORK_DRAW)
        return new Poker5CardDrawPlayScript;
    // The families' play scripts are made here as they come: Poker5CardDrawPlayScript for
    // FAMILY_NETWORK_DRAW, PokerDrawPlayScript for FAMILY_DRAW, PokerStudPlayScript for FAMILY_STUD
    // and PokerBoardPlayScript for FAMILY_BOARD.
    return nullptr;
}
