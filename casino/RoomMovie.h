#pragma once

#include "engine/RoomBase.h"
#include "platform/Window.h"

class Palette;

// The opening movie "poker.avi" in a window centred over the main window, then the room the settings
// name. The movie needs the voice, so the sound player goes while the room lasts; the room gives back
// the sound player, the palette and the menu however it ends.
class RoomMovie : public RoomBase {
public:
    static constexpr int BACKGROUND = 9998;
    // The menu bar items greyed while the movie plays, by position from the first.
    static constexpr int MENU_ITEMS_GREYED = 7;

    RoomMovie();
    ~RoomMovie() override;

    void init() override;
    // A press or a key ends the movie; the event goes on.
    int handleEvent(InputEvent& event) override;

private:
    // Given back only when there was one to take.
    int soundPlayerTaken = 0;
};

// What the movie room and its script share while the movie plays.
struct MovieRoomState {
    int movieSkipped = 0;
    int length = 0;   // in frames
    int position = 0; // the last read
    platform::Window* window = nullptr;
    platform::Window::Procedure formerProcedure = nullptr;
    Palette* keptPalette = nullptr; // the application's screen palette, held aside
};
MovieRoomState& movieRoomState();

// Opens the movie as a child of the window, shows it centred and passes its presses on to the
// main window; the main window is repainted in any case. False when the movie cannot be opened.
bool openMovieWindow(platform::Window& window, const char* path);
void movieWindowProc(platform::Window& window, const platform::Message& message);
// The kept palette back to the application, realized on the screen.
void restoreMoviePalette();
