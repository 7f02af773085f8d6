// The pictures of poker.prf that are drawn here, in archive order of their numbers' groups.
#include "assets/Art.h"
#include "assets/AtmArt.h"
#include "assets/ButtonArt.h"
#include "assets/CardArt.h"
#include "assets/EngineArt.h"
#include "assets/FontArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PlayPanelArt.h"
#include "assets/PotArt.h"
#include "assets/SeatArt.h"
#include "assets/ShellPanelArt.h"
#include "assets/ShellRoomArt.h"
#include "assets/TableArt.h"
#include "assets/TablePanelArt.h"

namespace assets {

std::vector<ArtPicture> drawPokerPictures() {
    // Everything is matched against the palette as the player sees it with the default gamma.
    PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
    std::vector<ArtPicture> pictures;

    pictures.push_back({1, "Cursor", PictureKind::Texture, false, drawCursorSprite()});
    pictures.push_back({2, "Text cursor", PictureKind::Texture, false, drawTextCursor()});

    // The table backgrounds 3100..3103, by colour scheme.
    const char* schemes[] = {"Green Felt", "Red Felt", "Kitchen Table", "Warehouse"};
    for (int scheme = 0; scheme < 4; ++scheme)
        pictures.push_back({3100 + scheme, schemes[scheme], PictureKind::Texture, true,
                            drawTableBackground(scheme, matcher)});

    addCardPictures(pictures, matcher);
    addSeatPictures(pictures, matcher);
    addPotPictures(pictures, matcher);

    addPanelButtonPictures(pictures);
    // The panels print their words in the game's own fonts, as their labels do.
    const std::vector<FontResource> fonts = drawPokerFonts();
    addTablePanelPictures(pictures, matcher, fonts);
    addShellPanelPictures(pictures, matcher, fonts);
    addPlayPanelPictures(pictures, matcher, fonts);
    addAtmPictures(pictures, matcher);

    addShellRoomPictures(pictures, matcher);

    pictures.push_back({8060, "Please wait", PictureKind::Bitmap, false, drawStartupPicture(matcher)});
    return pictures;
}

} // namespace assets
