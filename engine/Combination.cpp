/*
 * Steps through the index subsets in place, with -1 in the first slot marking that next() has not
 * run yet.
 */
#include "engine/Combination.h"

#include "engine/Memory.h"

#include <cassert>

Combination::Combination(int n, int k) : n(n), k(k) {
    assert(k >= 1 && k <= n);
    indices = static_cast<int*>(memAlloc(sizeof(int) * (k > 0 ? k : 1)));
    if (!indices) {
        this->k = 0;
        return;
    }
    for (int i = 0; i < k; ++i)
        indices[i] = 0;
    indices[0] = -1;
}

Combination::~Combination() {
    memFree(indices);
}

int Combination::next() {
    if (k < 1 || k > n)
        return 0;
    if (indices[0] == -1) {
        for (int i = 0; i < k; ++i)
            indices[i] = i;
        return 1;
    }
    int limit = n;
    int i = k - 1;
    for (; i >= 0; --i) {
        // Looks for the rightmost index that can still grow. With n = 5 and 0 3 4, both 4 and 3
        // are at their limits, so 0 becomes 1 and the result is 1 2 3.
        if (indices[i] != limit - 1)
            break;
        limit = indices[i];
    }
    if (i < 0)
        return 0;
    const int v = indices[i] + 1;
    for (int j = i; j < k; ++j)
        indices[j] = v + (j - i);
    return 1;
}
