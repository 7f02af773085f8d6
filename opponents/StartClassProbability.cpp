#include "opponents/StartClassProbability.h"

double startClassProbability(int16_t startClass) {
    // The prior of each starting class 1..6: its holdings among the 1,326 two-card holdings.
    static const int16_t HOLDINGS_OF_CLASS[6] = {312, 420, 166, 238, 124, 66};
    if (startClass < 1 || startClass > 6)
        return 0.0;
    return HOLDINGS_OF_CLASS[startClass - 1] / 1326.0;
}
