/*
 * Runs the room that plays poker.avi and then moves on to another room. State 0 looks for the file
 * and starts it; state 1 polls the playback, asking for itself again until the movie is over. Both
 * share the movie room's state, where movieSkipped brings a missing device, file or window to the
 * same exit as a stopped movie.
 */
#include "casino/RoomMovieScript.h"

#include "casino/RoomMovie.h"

#include "engine/Application.h"
#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/IniFile.h"
#include "engine/MainWindow.h"
#include "engine/PokerApp.h"
#include "engine/Trace.h"
#include "platform/Movie.h"
#include "platform/Paths.h"

#include <string>

namespace {

// The movie beside the program, above it, or on the CD.
std::string findMovie() {
    for (const char* path : {"poker.avi", "..\\poker.avi"})
        if (platform::fileExists(path))
            return path;
    if (cdDriveLetter != 0) {
        // Drive letter D gives "D:\poker.avi"; a letter of 0 leaves the CD out of the search.
        const std::string path = std::string(1, cdDriveLetter) + ":\\poker.avi";
        if (platform::fileExists(path))
            return path;
    }
    return {};
}

} // namespace

void RoomMovieScript::run(int newState) {
    Script::run(newState);
    switch (newState) {
    case 0:
        start();
        break;
    case 1:
        watch();
        break;
    default:
        break;
    }
}

void RoomMovieScript::start() {
    MovieRoomState& state = movieRoomState();
    if (!platform::movieDeviceAvailable())
        state.movieSkipped = 1;
    const std::string path = findMovie();
    platform::Window* main = theApp && theApp->mainWindow ? theApp->mainWindow->window : nullptr;
    if (path.empty() || !main) {
        state.movieSkipped = 1;
    } else if (!state.movieSkipped) {
        // A movie that cannot be opened counts as none.
        if (openMovieWindow(*main, path.c_str()) && platform::playMovie()) {
            state.length = platform::movieLength();
            // Kept only for the trace in watch, which reports how many ticks the movie ran.
            startTick = theGame ? theGame->frameTime() : 0;
            trace("Movie %s: %d x %d, %d frames\n", path.c_str(), platform::movieWidth(),
                  platform::movieHeight(), state.length);
        } else {
            state.movieSkipped = 1;
        }
    }
    waitTicks(0);
}

void RoomMovieScript::watch() {
    MovieRoomState& state = movieRoomState();
    state.position = platform::moviePosition();
    // With no movie open the mode is taken as playing, so the test below does not set
    // movieSkipped; position and length then decide.
    const int mode = platform::isMovieOpen() ? platform::movieMode() : platform::MOVIE_MODE_PLAYING;
    if (mode == platform::MOVIE_MODE_PAUSED || mode == platform::MOVIE_MODE_NOT_READY ||
        mode == platform::MOVIE_MODE_STOPPED) {
        trace("%d\n", mode);
        state.movieSkipped = 1;
    }
    if (!state.movieSkipped && state.position < state.length) {
        // State 1 must be asked for again on each poll, or the watching would end here.
        setNextState(1);
        waitTicks(POLL_TICKS);
        return;
    }
    if (platform::isMovieOpen() && theGame)
        trace("Movie left at frame %d of %d, %d ticks after its start\n", state.position, state.length,
              theGame->frameTime() - startTick);
    int next = theApp && theApp->settings ? theApp->settings->getInt("Room", ROOM_POKER) : ROOM_POKER;
    // A setting that names the movie itself would play it for ever.
    if (next == ROOM_MOVIE)
        next = ROOM_POKER;
    if (theGame)
        theGame->setNextRoom(next);
    // Reached on the way out whether the movie ended, stopped or was never started.
    restoreMoviePalette();
}
