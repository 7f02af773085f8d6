/*
 * Prepares the application for the movie and puts it back afterwards. The constructor takes away
 * the sound player and greys the menu, init draws the background and sets the palette aside, and
 * the destructor reverses these steps. MovieRoomState carries the skip flag, the movie window and
 * the kept palette between the room, its script and the free functions. openMovieWindow hooks the
 * movie's window so that its presses reach the main window.
 */
#include "casino/RoomMovie.h"

#include "casino/RoomMovieScript.h"

#include "engine/Application.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/Palette.h"
#include "engine/PokerApp.h"
#include "engine/Trace.h"
#include "engine/WaveSound.h"
#include "platform/Menu.h"
#include "platform/Movie.h"

namespace {

void enableMenuItems(bool enabled) {
    for (int position = 0; position < RoomMovie::MENU_ITEMS_GREYED; ++position)
        platform::enableMenuPosition(position, enabled);
    platform::drawMenuBar();
}

} // namespace

MovieRoomState& movieRoomState() {
    static MovieRoomState state;
    return state;
}

RoomMovie::RoomMovie() {
    setBackground(BACKGROUND);
    if (theApp && theApp->soundPlayer) {
        delete theApp->soundPlayer;
        theApp->soundPlayer = nullptr;
        soundPlayerTaken = 1;
    }
    // Starts each visit afresh, so a skip from an earlier movie does not count for this one.
    movieRoomState() = MovieRoomState{};
    enableMenuItems(false);
}

RoomMovie::~RoomMovie() {
    MovieRoomState& state = movieRoomState();
    // Nothing is done here if the palette was given back before the room ended.
    if (theApp && !theApp->palette)
        restoreMoviePalette();
    platform::closeMovie();
    state.window = nullptr;
    state.formerProcedure = nullptr;
    if (theApp && theApp->mainWindow)
        theApp->mainWindow->invalidateAll();
    // A new player is made only if this room took one and none has been set since.
    if (theApp && soundPlayerTaken && !theApp->soundPlayer)
        theApp->soundPlayer = new WaveSound;
    enableMenuItems(true);
}

void RoomMovie::init() {
    RoomBase::init();
    setScript(new RoomMovieScript);
    if (theApp) {
        // Pictures are decoded through the screen palette: the background goes into the back buffer
        // now, while there is one, and stays there while the movie plays.
        if (theApp->mainWindow)
            theApp->mainWindow->blitAll();
        // Must follow blitAll, which still needs the palette.
        movieRoomState().keptPalette = theApp->palette;
        theApp->palette = nullptr;
    }
}

int RoomMovie::handleEvent(InputEvent& event) {
    // Only sets a flag; returning 0 leaves the event unhandled.
    if (event.type == EVENT_MOUSE_DOWN || event.type == EVENT_KEY)
        movieRoomState().movieSkipped = 1;
    return 0;
}

bool openMovieWindow(platform::Window& window, const char* path) {
    MovieRoomState& state = movieRoomState();
    std::string error;
    const bool opened = platform::openMovie(path, window, error);
    if (!error.empty())
        trace("%s\n", error.c_str());
    if (opened) {
        // The device already sized and centred it in the window's client area.
        state.window = platform::movieWindow();
        state.window->show();
        // The former procedure is saved before it is replaced, because movieWindowProc passes
        // every message on to it.
        state.formerProcedure = state.window->procedure;
        state.window->procedure = movieWindowProc;
    }
    if (theApp && theApp->mainWindow)
        theApp->mainWindow->invalidateAll();
    return opened;
}

void movieWindowProc(platform::Window& window, const platform::Message& message) {
    MovieRoomState& state = movieRoomState();
    platform::Window* main = platform::mainWindow();
    if (message.kind == platform::MessageKind::ButtonDown && message.button == platform::BUTTON_LEFT &&
        main) {
        // The room sees the press as one on the main window, where it was.
        platform::Message press = message;
        press.window = main;
        // Converts from the movie window to the main one by way of their bounds: with left edges
        // at 200 and 50, x 10 becomes 160. The int16_t cast keeps a negative coordinate negative.
        press.x = uint16_t(window.bounds().left + int16_t(message.x) - main->bounds().left);
        press.y = uint16_t(window.bounds().top + int16_t(message.y) - main->bounds().top);
        platform::sendMessage(*main, press);
    }
    if (state.formerProcedure)
        state.formerProcedure(window, message);
}

void restoreMoviePalette() {
    MovieRoomState& state = movieRoomState();
    if (!theApp || !state.keptPalette)
        return;
    theApp->palette = state.keptPalette;
    // Cleared so that a second call does nothing.
    state.keptPalette = nullptr;
    theApp->palette->realize();
}
