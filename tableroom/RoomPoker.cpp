/*
 * Sets up the poker table's room, dresses it in a colour scheme and takes it down again. The
 * constructor makes the room current, init makes the panels that need no table and installs the
 * script, and buildTable then creates the table with the panels that refer to it. That order
 * matters, because init clears the table pointer. Whether the shell returns a network object
 * decides between network and local play in the title, the menu, the chat box and the seats.
 */
#include "tableroom/RoomPoker.h"

#include "engine/Application.h"
#include "engine/DialogPanel.h"
#include "engine/Game.h"
#include "engine/MainWindow.h"
#include "engine/PokerApp.h"
#include "engine/ProfileFile.h"
#include "engine/Resource.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/ConfirmPanel.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/HallNoticePanel.h"
#include "tableroom/MakePanel.h"
#include "tableroom/MatchPotPanel.h"
#include "tableroom/RoomPokerScript.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableClickCatcher.h"
#include "tableroom/TableNetwork.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

#include "platform/Menu.h"
#include "platform/Window.h"

#include <cstdio>

namespace {

// Loaded ahead of the first hand so that it does not stall on them: the cursor, the table's
// pictures and buttons, the 52 card faces, the action and chip pictures.
constexpr int PRELOADED_BEFORE_CARDS[] = {1,    2150, 2154, 3316, 3311, 3312, 3200, 2153, 3470,
                                          3472, 3471, 3113, 3700, 3122, 3142, 8301, 8303, 8305,
                                          8313, 8316, 8315, 3323, 3327, 2147, 3115};
// With 52 faces, preloading touches pictures 2800 to 2851, so the faces must keep consecutive
// numbers.
constexpr int FIRST_CARD_FACE = 2800;
constexpr int CARD_FACES = 52;
constexpr int PRELOADED_AFTER_CARDS[] = {3306, 3301, 3303, 3305, 3403, 3402, 3401, 3404, 3410,
                                         3420, 3430, 3440, 3450, 3460, 2105, 3800, 8311};

} // namespace

RoomPoker::RoomPoker(int16_t scheme, ShellServices& shell) : colorScheme_(scheme), shell(shell) {
    TableNetwork* network = shell.network();
    if (theGame) {
        if (network) {
            // A long version text is cut to fit: snprintf writes at most 63 characters and the
            // terminator.
            char title[64];
            std::snprintf(title, sizeof title, "Internet Poker %s", patchVersion);
            theGame->setTitle(title);
        } else {
            theGame->setTitle(nullptr);
        }
    }
    // The scheme is an offset into consecutive backgrounds: scheme 2 shows BACKGROUND_BASE + 2.
    setBackground(BACKGROUND_BASE + scheme);
    currentPokerRoom = this;
    if (network && theApp && theApp->mainWindow && theApp->mainWindow->window)
        theApp->mainWindow->window->raise();
}

RoomPoker::~RoomPoker() {
    if (theGame)
        theGame->setTitle(nullptr);
    // The room is still current here, so teardown of the table and its panels can reach it through
    // currentPokerRoom, which is cleared last.
    delete table;
    table = nullptr;
    deleteTablePanels(tablePanels);
    tablePanels = nullptr;
    if (TableNetwork* network = shell.network())
        network->closeChatBox();
    // Another room may have made itself current in its constructor before this one is deleted; the
    // test leaves that newer pointer alone.
    if (currentPokerRoom == this)
        currentPokerRoom = nullptr;
}

void RoomPoker::init() {
    RoomCasino::init();
    selectPlayerPanel = shell.makeSelectPlayerPanel();
    hallNoticePanel = makePanel<HallNoticePanel>(HallNoticePanel::PANEL_X, HallNoticePanel::PANEL_Y);
    // The select-player panel is handed over here, so it has to be made first.
    newPlayerPanel = shell.makeNewPlayerPanel(selectPlayerPanel);
    resetPlayerPanel = shell.makeResetPlayerPanel(&confirmation);

    TableNetwork* network = shell.network();
    if (network) {
        setMenuBar(NETWORK_MENU);
    } else {
        setMenuBar(TABLE_MENU);
        // The tick belongs to the table menu, so it follows the installation of that menu; the
        // network menu gets none. Scheme 1 ticks command SCHEME_MENU_BASE + 1.
        platform::checkMenuCommand(SCHEME_MENU_BASE + colorScheme_, true);
    }
    table = nullptr;
    if (network)
        network->openChatBox();
    networkMode = network ? 1 : 0;
    setScript(new RoomPokerScript);
    preloadPictures();
}

void RoomPoker::preloadPictures() {
    ResourceLibrary* library = defaultResourceLibrary();
    if (!library)
        return;
    for (int picture : PRELOADED_BEFORE_CARDS)
        library->touch(RESOURCE_BITMAP, picture);
    for (int face = 0; face < CARD_FACES; ++face)
        library->touch(RESOURCE_BITMAP, FIRST_CARD_FACE + face);
    for (int picture : PRELOADED_AFTER_CARDS)
        library->touch(RESOURCE_BITMAP, picture);
}

// Run this after init. The table comes first because the seats and several panels need it; if it
// is null, those steps are skipped, but the confirmation and high-score panels are still made.
void RoomPoker::buildTable() {
    clickCatcher = new TableClickCatcher;
    if (clickCatcher)
        clickCatcher->init();
    table = new PokerTable(services, shell.casino());
    if (table)
        table->init();
    applyChipStyle();
    setupSeats();

    if (table) {
        PanelServices* panelServices = shell.panelServices();
        // Only the action panel changes place for a tutorial; the others use one fixed position.
        const bool tutorial = table->tutorialMode != 0;
        actionPanel = makePanel<ActionPanel>(tutorial ? ActionPanel::TUTORIAL_X : ActionPanel::PANEL_X,
                                             tutorial ? ActionPanel::TUTORIAL_Y : ActionPanel::PANEL_Y,
                                             *table, panelServices);
        matchPotPanel = makePanel<MatchPotPanel>(MatchPotPanel::PANEL_X, MatchPotPanel::PANEL_Y);
        betPanel = makePanel<BetPanel>(BetPanel::PANEL_X, BetPanel::PANEL_Y, *table, panelServices);
        // This has to follow the creation of the bet panel, since applyBetColourSet returns
        // without effect while that pointer is null.
        applyBetColourSet();
        drawPanel = makePanel<DrawPanel>(DrawPanel::PANEL_X, DrawPanel::PANEL_Y, *table);
        dealersChoicePanel =
            makePanel<DealersChoicePanel>(DealersChoicePanel::PANEL_X, DealersChoicePanel::PANEL_Y, *table);
        declarePanel = makePanel<DeclarePanel>(DeclarePanel::PANEL_X, DeclarePanel::PANEL_Y, *table);
    }
    // The card-back, high-score and confirmation panels follow. The high-score panel asks the
    // confirmation, so that one is made first.
    if (table)
        cardBackPanel = makeCardBackPanel(*table);
    confirmPanel = makePanel<ConfirmPanel>(ConfirmPanel::PANEL_X, ConfirmPanel::PANEL_Y);
    highScorePanel = makeHighScorePanel(&confirmation);
}

// Used both when the table is built and when the scheme changes, so the chips follow colorScheme_
// either way.
void RoomPoker::applyChipStyle() {
    if (!table)
        return;
    if (colorScheme_ == CASH_CHIPS_SCHEME)
        table->setCashChips();
    else
        table->setPlainChips();
}

void RoomPoker::applyBetColourSet() {
    if (!betPanel)
        return;
    if (colorScheme_ == CASH_CHIPS_SCHEME)
        betPanel->setColourSet1();
    else
        betPanel->setColourSet0();
}

void RoomPoker::setupSeats() {
    if (!table)
        return;
    TableNetwork* network = shell.network();
    if (!network) {
        // Local play keeps the kinds the seats already have and only shows the occupied ones, from
        // the highest seat down to 0.
        for (int32_t seat = SEATS - 1; seat >= 0; --seat) {
            Player* player = table->getSeat(seat);
            if (player && player->getKind() != PLAYER_EMPTY)
                player->showSeat();
        }
        return;
    }
    CasinoServices& casino = shell.casino();
    for (int32_t seat = 0; seat < SEATS; ++seat) {
        Player* player = table->getSeat(seat);
        if (!player)
            continue;
        if (network->hasPlayer(seat)) {
            // The user's own seat becomes the human player with the casino's chip count; every
            // other occupied seat is remote and takes its chips from the network. Kind and money
            // are set before the seat is shown.
            const bool mine = seat == casino.netMyPlayer();
            player->setKind(mine ? PLAYER_HUMAN : PLAYER_REMOTE);
            player->setMoney(mine ? casino.myChips() : network->chipsOf(seat));
            player->showSeat();
        } else {
            player->hideSeat();
            player->setKind(PLAYER_EMPTY);
        }
    }
}

// Stores the scheme first, so a change made before the table exists still counts: buildTable later
// reads colorScheme_ for the chips and the bet panel. The background changes at once in either
// case, and the setting is written only when a settings file is present.
void RoomPoker::setColorScheme(int16_t scheme) {
    colorScheme_ = scheme;
    if (ProfileFile* settings = shell.casino().settings())
        settings->writeInt("ColorScheme", scheme);
    setBackground(BACKGROUND_BASE + scheme);
    if (!table)
        return;
    applyChipStyle();
    applyBetColourSet();
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = table->getSeat(seat))
            player->setLabelScheme(scheme);
}

// The panel passed on is the one made in init, so init must have run before this call.
void RoomPoker::openSelectPlayerPanel(Script* script, int mustChoose, int atTable) {
    shell.openSelectPlayerPanel(selectPlayerPanel, script, mustChoose, atTable);
}
