#pragma once

#include "assets/AviWriter.h"

namespace assets {

constexpr int MOVIE_FRAMES_PER_SECOND = 15;
constexpr double MOVIE_SECONDS = 14.0;

// The opening movie: the title over the felt, five cards dealt and turned, chips into the pot and
// the title again, fading to black; with its soundtrack. Deterministic.
AviContent makeOpeningMovie();

} // namespace assets
