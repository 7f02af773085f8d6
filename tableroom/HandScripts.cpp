#include "tableroom/HandScripts.h"

#include "tableroom/Deal5CardDrawScript.h"
#include "tableroom/DealBoardScript.h"
#include "tableroom/DealDrawScript.h"
#include "tableroom/DealStudScript.h"
#include "tableroom/Poker5CardDrawPlayScript.h"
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
    switch (family) {
    case FAMILY_NETWORK_DRAW:
        return new Deal5CardDrawScript;
    case FAMILY_DRAW:
        return new DealDrawScript;
    case FAMILY_STUD:
        return new DealStudScript;
    case FAMILY_BOARD:
        return new DealBoardScript;
    }
    return nullptr;
}

Script* makePlayScript(GameFamily family) {
    if (playStandIn)
        return playStandIn(family);
    switch (family) {
    case FAMILY_NETWORK_DRAW:
        return new Poker5CardDrawPlayScript;
    case FAMILY_DRAW:
        return new PokerDrawPlayScript;
    case FAMILY_STUD:
        return new PokerStudPlayScript;
    case FAMILY_BOARD:
        return new PokerBoardPlayScript;
    }
    return nullptr;
}
