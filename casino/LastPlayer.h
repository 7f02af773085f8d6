#pragma once

#include "casino/PlayerDatabase.h"

// The "LastPlayer" setting, cut to a name's 10 characters; "You" when it is not set.
void readLastPlayer(char (&buffer)[PlayerDatabase::NAME_SIZE]);
