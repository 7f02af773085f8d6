#pragma once

// The k-of-n index subsets in lexicographic order.
class Combination {
public:
    // k must be at least 1 and at most n.
    Combination(int n, int k);
    Combination(const Combination&) = delete;
    Combination& operator=(const Combination&) = delete;
    ~Combination();

    // Advances to the next subset: 1 when there is one, 0 when all have been produced.
    int next();
    int at(int i) const { return indices[i]; }

    int n;
    int k;
    int* indices;
};
