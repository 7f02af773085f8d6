#pragma once

#include "assets/Art.h"

#include <vector>

namespace assets {

class PanelPainter;

// The bet panel: its backgrounds for bet and raise in both colour sets (3400, 3405 on the felts;
// 3500, 3505 on the kitchen table), its keys (3401-3404) and its eight chips in each set (3410-3490
// casino chips, 3510-3590 cash).
void addBetPanelPictures(std::vector<ArtPicture>& pictures, const PanelPainter& painter);

} // namespace assets
