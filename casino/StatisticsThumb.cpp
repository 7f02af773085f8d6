#include "casino/StatisticsThumb.h"

// The base would post a menu command.
void StatisticsThumb::primaryAction(int) {}
