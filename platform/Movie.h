#pragma once

#include <string>

namespace platform {

class Window;

// The mode numbers of the old multimedia interface, which the movie room reads.
enum : int {
    MOVIE_MODE_NOT_READY = 524,
    MOVIE_MODE_STOPPED = 525,
    MOVIE_MODE_PLAYING = 526,
    MOVIE_MODE_PAUSED = 529,
};

// The movie device: one uncompressed 8-bit AVI (platform/AviReader.h) at a time, shown in a child
// window of the game's window and heard on the one voice. It runs on the clock: each time the
// layer reads the input device it shows the frame the clock has reached, so the movie keeps its
// frame rate whatever the game does between its polls. Positions and lengths count frames.

// Whether the back end can play movies at all.
bool movieDeviceAvailable();

// Reads the file and makes its window (hidden, at the movie's size, over the parent); false with
// the reason when the file is missing, damaged or not a movie the device plays.
bool openMovie(const std::string& gamePath, Window& parent, std::string& error);
bool isMovieOpen();
// The open movie's window, or null; the game may replace its procedure and call the former one.
Window* movieWindow();
int movieWidth();
int movieHeight();
// Starts from the first frame with the movie's palette and its sound.
bool playMovie();
int moviePosition();
int movieLength();
int movieMode();
// Silences the sound and destroys the window; the screen palette stays as the movie left it.
void closeMovie();

// The layer's own: shows the frame the clock has reached (called whenever the device is read).
void serviceMovie();
// The movie window's own procedure: it presents the screen when the window is painted.
void movieWindowProcedure(Window& window, const struct Message& message);

} // namespace platform
