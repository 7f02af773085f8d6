#pragma once

#include "table/GameRules.h"

class Script;

// The deal script and the play script of one hand, by the table's game family: the hand cycle and
// the table's deal call make them here, and nowhere else. A family whose scripts are not built
// answers null: its deal moves no card and its hand ends at once.
Script* makeDealScript(GameFamily family);
Script* makePlayScript(GameFamily family);

// Scripts that stand in for every family's own while set (the hand cycle's tests); null gives the
// families their own again.
using HandScriptMaker = Script* (*)(GameFamily family);
void setHandScriptMakers(HandScriptMaker deal, HandScriptMaker play);
