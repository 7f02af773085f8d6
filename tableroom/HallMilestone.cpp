/*
 * Holds the one shared pending status, starting with nothing to announce.
 */
#include "tableroom/HallMilestone.h"

int16_t hallMilestone = 0;
