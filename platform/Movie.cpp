/*
 * Plays one AVI at a time in a window of its own. playMovie notes the start time; each
 * serviceMovie call then works out the frame from the time elapsed, decodes it into the surface
 * and asks for a repaint. All state sits in a single MovieDevice, where a non-null window means
 * that a movie is open.
 */
#include "platform/Movie.h"

#include "platform/AviReader.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct MovieDevice {
    AviMovie avi;
    std::unique_ptr<Window> window;
    Window* parent = nullptr;
    // One byte per pixel, row after row. The window draws from this memory, so it must not be
    // resized or cleared while the window exists.
    std::vector<uint8_t> surface;
    bool playing = false;
    uint64_t startedAt = 0;
    // -1 stands for no frame and makes the next showFrame decode whatever it is given.
    int shownFrame = -1;
};

MovieDevice& device() {
    static MovieDevice movie;
    return movie;
}

// Frames from the start of play, up to the length.
int elapsedFrames(const MovieDevice& movie) {
    if (!movie.playing)
        return 0;
    const AviMovie& avi = movie.avi;
    const uint64_t elapsed = backend().milliseconds() - movie.startedAt;
    // At the end the answer is one past the last index: 100 frames give 100, which movieMode reads
    // as stopped and serviceMovie holds at frame 99.
    if (elapsed >= avi.lengthMilliseconds())
        return int(avi.frames.size());
    return avi.frameAt(elapsed);
}

void showFrame(MovieDevice& movie, int frame) {
    if (frame == movie.shownFrame || !movie.window)
        return;
    if (movie.avi.decodeFrame(frame, movie.surface.data(), movie.avi.width))
        movie.window->invalidate();
    // Noted even when decoding fails, so a bad frame isn't tried again at every poll.
    movie.shownFrame = frame;
}

// Centred over its parent, which may have changed size (full screen) since the last frame.
void centre(MovieDevice& movie) {
    // The parent is a bare pointer, so it is looked up among the existing windows before it is
    // used.
    const std::vector<Window*>& all = windows();
    if (!movie.window || std::find(all.begin(), all.end(), movie.parent) == all.end())
        return;
    const Rect& area = movie.parent->bounds();
    const int x = area.left + (area.width() - movie.avi.width) / 2;
    const int y = area.top + (area.height() - movie.avi.height) / 2;
    if (x != movie.window->bounds().left || y != movie.window->bounds().top)
        movie.window->setBounds({x, y, x + movie.avi.width, y + movie.avi.height});
}

} // namespace

bool movieDeviceAvailable() {
    return backend().hasMovieDevice();
}

bool openMovie(const std::string& gamePath, Window& parent, std::string& error) {
    // Closing comes first because loadAvi fills the same device; a failed open therefore leaves no
    // movie open.
    closeMovie();
    MovieDevice& movie = device();
    std::string warning;
    if (!loadAvi(gamePath, movie.avi, error, &warning))
        return false;
    const AviMovie& avi = movie.avi;
    movie.surface.assign(size_t(avi.width) * size_t(avi.height), 0);
    movie.window = std::make_unique<Window>(movieWindowProcedure, nullptr, false);
    movie.parent = &parent;
    centre(movie);
    movie.window->setSurface(movie.surface.data(), avi.width, avi.height, avi.width);
    showFrame(movie, 0);
    // A silent movie still plays; the reason is the caller's to trace.
    error = warning;
    return true;
}

bool isMovieOpen() {
    return device().window != nullptr;
}

Window* movieWindow() {
    return device().window.get();
}

int movieWidth() {
    return isMovieOpen() ? device().avi.width : 0;
}

int movieHeight() {
    return isMovieOpen() ? device().avi.height : 0;
}

bool playMovie() {
    MovieDevice& movie = device();
    if (!movie.window)
        return false;
    const AviMovie& avi = movie.avi;
    if (avi.paletteEntries > 0)
        setPalette(avi.palette, 0, avi.paletteEntries);
    movie.playing = true;
    movie.startedAt = backend().milliseconds();
    // openMovie has already shown frame 0; forgetting it forces a repaint now that the movie's
    // palette is set.
    movie.shownFrame = -1;
    showFrame(movie, 0);
    if (avi.hasSound && openSound(avi.soundFormat))
        playSound(avi.sound.data(), avi.sound.size(), 0);
    return true;
}

int moviePosition() {
    return isMovieOpen() ? elapsedFrames(device()) : 0;
}

int movieLength() {
    return isMovieOpen() ? int(device().avi.frames.size()) : 0;
}

int movieMode() {
    const MovieDevice& movie = device();
    if (!movie.window)
        return MOVIE_MODE_NOT_READY;
    // Nothing clears the playing flag at the end of the movie; the clock alone tells that it has
    // stopped.
    if (!movie.playing || elapsedFrames(movie) >= int(movie.avi.frames.size()))
        return MOVIE_MODE_STOPPED;
    return MOVIE_MODE_PLAYING;
}

void closeMovie() {
    MovieDevice& movie = device();
    if (movie.playing && movie.avi.hasSound) {
        stopSound();
        closeSound();
    }
    // The window goes before the surface it draws from.
    movie.window.reset();
    movie.parent = nullptr;
    movie.playing = false;
    movie.shownFrame = -1;
    movie.avi = AviMovie{};
    movie.surface.clear();
}

void serviceMovie() {
    MovieDevice& movie = device();
    if (!movie.window || !movie.playing)
        return;
    centre(movie);
    const int frame = elapsedFrames(movie);
    // Past the end the last frame stays up.
    showFrame(movie, frame < int(movie.avi.frames.size()) ? frame : int(movie.avi.frames.size()) - 1);
}

void movieWindowProcedure(Window&, const Message& message) {
    if (message.kind == MessageKind::Paint)
        presentScreen();
}

} // namespace platform
