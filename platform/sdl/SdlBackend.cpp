/*
 * Runs the game's screen, input, clock, cursors and message boxes on SDL2. After initialise
 * succeeds, openScreen builds window, renderer and texture; present then copies changed pixels
 * into the texture and draws it through showFrame. The fields width and height hold the frame's
 * size, not the window's. From them placement works out the scale and offset that both drawing and
 * toScreen use, so a click lands on the pixel seen under it. pollInput turns SDL's queue into
 * RawEvents and handles resizing and repainting on the way.
 */
#include "platform/sdl/SdlBackend.h"

#include "platform/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/utsname.h>

namespace platform::sdl {

namespace {

// The clock starts above zero so that tick 0 never occurs.
constexpr uint64_t CLOCK_BASE = 1000;

// The state is SDL's current one, read while the event is translated, not one stored in the event.
// Left and right keys count alike.
unsigned keyModifiers() {
    const SDL_Keymod mod = SDL_GetModState();
    unsigned bits = 0;
    if (mod & KMOD_SHIFT)
        bits |= KEYMOD_SHIFT;
    if (mod & KMOD_CTRL)
        bits |= KEYMOD_CTRL;
    if (mod & KMOD_ALT)
        bits |= KEYMOD_ALT;
    return bits;
}

// Zero means no such key; pollInput then tries controlCharacter.
int navigationCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_PAGEUP:
        return KEY_PAGE_UP;
    case SDLK_PAGEDOWN:
        return KEY_PAGE_DOWN;
    case SDLK_END:
        return KEY_END;
    case SDLK_HOME:
        return KEY_HOME;
    case SDLK_LEFT:
        return KEY_LEFT;
    case SDLK_UP:
        return KEY_UP;
    case SDLK_RIGHT:
        return KEY_RIGHT;
    case SDLK_DOWN:
        return KEY_DOWN;
    case SDLK_F1:
        return KEY_F1;
    case SDLK_F10:
        return KEY_F10;
    default:
        return 0;
    }
}

// The keys that make characters of their own rather than text.
int controlCharacter(SDL_Keycode key) {
    // These are the ASCII codes of backspace, tab, carriage return and escape. textToCharacters
    // drops codes below 32, so a key cannot yield its character twice.
    switch (key) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

// Text arrives as UTF-8; the game takes one byte a character, so Latin-1 passes and the rest is dropped.
void textToCharacters(const char* text, std::vector<RawEvent>& events) {
    // Unsigned bytes keep the range tests right: in a signed char, a lead byte such as 0xC3 would
    // be negative and pass for ASCII.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        uint32_t code;
        int length;
        if (*p < 0x80) {
            code = *p;
            length = 1;
        } else if ((*p & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            // Five bits and six: é arrives as C3 A9 and gives (3 << 6) | 0x29 = 0xE9, its Latin-1
            // code.
            code = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
            length = 2;
        } else {
            length = 1;
            // Takes the continuation bytes along with their lead byte, so a three-byte character
            // is dropped as one. The terminating zero ends the walk, and 0x100 is the first code
            // the test below refuses.
            while (p[length] && (p[length] & 0xC0) == 0x80)
                ++length;
            code = 0x100;
        }
        p += length;
        if (code >= 32 && code < 0x100 && code != 127) {
            RawEvent event;
            event.kind = RawEventKind::Character;
            event.code = static_cast<int>(code);
            events.push_back(event);
        }
    }
}

} // namespace

// Everything made through SDL must go before SDL_Quit. The sound member's own destructor runs only
// after this body, hence the explicit shutdown.
SdlBackend::~SdlBackend() {
    closeScreen();
    sound.shutdown();
    if (arrowCursor)
        SDL_FreeCursor(arrowCursor);
    if (waitCursor)
        SDL_FreeCursor(waitCursor);
    if (started)
        SDL_Quit();
}

bool SdlBackend::initialise() {
    // Termination signals end the program as they should, instead of asking whether to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL reads this when a texture is created, so it has to be set before openScreen.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    started = true;
    return true;
}

uint64_t SdlBackend::milliseconds() {
    return SDL_GetTicks64() + CLOCK_BASE;
}

// One call sleeps a minute at most. The limit is applied before the cast, which would otherwise
// wrap a large 64-bit value.
void SdlBackend::sleep(uint64_t ms) {
    SDL_Delay(static_cast<uint32_t>(std::min<uint64_t>(ms, 60000)));
}

// Whole seconds: two calls within the same second give the same seed.
uint32_t SdlBackend::randomSeed() {
    return static_cast<uint32_t>(std::time(nullptr));
}

SystemFacts SdlBackend::systemFacts() {
    // The facts are gathered once, so a display or sound device changed later goes unnoticed.
    if (factsRead)
        return facts;
    factsRead = true;
    // SDL reports mebibytes, and the shift makes bytes of them: 8192 becomes 8589934592, which
    // needs the 64-bit cast first.
    facts.physicalMemory = static_cast<uint64_t>(std::max(SDL_GetSystemRAM(), 0)) << 20;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    // The sound player opens the device itself; here we only ask whether there is one.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const int count = SDL_GetNumAudioDevices(0);
        // A negative count means the driver cannot list its devices, not that there is none.
        facts.waveDeviceCount = count < 0 ? 1 : count;
        // SDL counts the starts of a subsystem, so this undoes only the one above and leaves a
        // voice already using audio alone.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    facts.wave16Bit = facts.waveDeviceCount > 0;
    facts.wave8Bit = facts.waveDeviceCount > 0;
    facts.waveSynchronousOnly = false;
    facts.displayPaletteEntries = 0;
    facts.win32s = false;
    struct utsname name;
    facts.systemVersion = SDL_GetPlatform();
    if (uname(&name) == 0)
        facts.systemVersion += std::string(" ") + name.release;
    return facts;
}

// Each button's id is its MessageBoxAnswer value, so SDL's result casts straight back. Return
// picks the first button and Escape the last; a lone OK takes both.
MessageBoxAnswer SdlBackend::showMessageBox(const MessageBoxRequest& request) {
    SDL_MessageBoxButtonData buttons[2];
    int count = 0;
    const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    switch (request.buttons) {
    case MessageBoxButtons::Ok:
        buttons[count++] = {enter | escape, static_cast<int>(MessageBoxAnswer::Ok), "OK"};
        break;
    case MessageBoxButtons::OkCancel:
        buttons[count++] = {enter, static_cast<int>(MessageBoxAnswer::Ok), "OK"};
        buttons[count++] = {escape, static_cast<int>(MessageBoxAnswer::Cancel), "Cancel"};
        break;
    case MessageBoxButtons::YesNo:
        buttons[count++] = {enter, static_cast<int>(MessageBoxAnswer::Yes), "Yes"};
        buttons[count++] = {escape, static_cast<int>(MessageBoxAnswer::No), "No"};
        break;
    }
    Uint32 flags = 0;
    switch (request.icon) {
    case MessageBoxIcon::Information:
    case MessageBoxIcon::Question:
        flags = SDL_MESSAGEBOX_INFORMATION;
        break;
    case MessageBoxIcon::Warning:
        flags = SDL_MESSAGEBOX_WARNING;
        break;
    case MessageBoxIcon::Error:
        flags = SDL_MESSAGEBOX_ERROR;
        break;
    case MessageBoxIcon::None:
        break;
    }
    SDL_MessageBoxData data = {};
    data.flags = flags;
    // Null while no screen is open; SDL then shows the box without a parent.
    data.window = window;
    data.title = request.caption.c_str();
    data.message = request.text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    // SDL also reports -1 when the box is closed without a button, which leads to the cautious
    // answer too.
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0) {
        // No way to ask (no display): say it on stderr and take the cautious answer.
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return cautiousAnswer(request.buttons);
    }
    return static_cast<MessageBoxAnswer>(chosen);
}

int SdlBackend::comfortableScale() const {
    // Room is left for the desktop's panels and the window's frame.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    // A 640 by 480 frame in a usable 1920 by 1053 gets min(1920 / 640, 989 / 480) = min(3, 2) = 2.
    // The result stays at least 1 even if the frame is larger than the display.
    return std::max(1, std::min(usable.w / std::max(width, 1), (usable.h - 64) / std::max(height, 1)));
}

bool SdlBackend::openScreen(int screenWidth, int screenHeight, const char* title) {
    // The size must be stored first, because comfortableScale divides by it.
    width = screenWidth;
    height = screenHeight;
    const int scale = comfortableScale();
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                              height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    // Scale 1 is the least placement gives, so a smaller window would cut the frame off.
    SDL_SetWindowMinimumSize(window, width, height);
    // No vertical sync: the game paces its own frames and presents several times in one.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!renderer || !texture) {
        std::fprintf(stderr, "Cannot draw into the window: %s\n", SDL_GetError());
        // Destroys whichever parts were made, so a failed open leaves no half-built screen behind.
        closeScreen();
        return false;
    }
    // The draw colour stays black from here on; showFrame's clear relies on it for the bars around
    // the frame.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return true;
}

// Destroying a renderer also frees its textures, so the texture has to go first. The nulls let the
// destructor call this again after an explicit close.
void SdlBackend::closeScreen() {
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

void SdlBackend::setTitle(const char* title) {
    if (window)
        SDL_SetWindowTitle(window, title ? title : "");
}

// Counts in drawable pixels, which can outnumber window units on HiDPI displays. A 640 by 480
// frame in 1500 by 1000 gets scale 2, x = (1500 - 1280) / 2 = 110 and y = 20. If the output is
// smaller than the frame, the scale stays 1 and the offsets turn negative, cutting both sides
// evenly.
SdlBackend::Placement SdlBackend::placement() const {
    int outputWidth = width;
    int outputHeight = height;
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    Placement p;
    p.scale = std::max(1, std::min(outputWidth / std::max(width, 1), outputHeight / std::max(height, 1)));
    p.x = (outputWidth - width * p.scale) / 2;
    p.y = (outputHeight - height * p.scale) / 2;
    return p;
}

// The result is not clamped: a point on the bars or outside the window comes out negative or past
// the frame's edge.
void SdlBackend::toScreen(int windowX, int windowY, int& x, int& y) const {
    int windowWidth = width;
    int windowHeight = height;
    int outputWidth = width;
    int outputHeight = height;
    if (window)
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    if (renderer)
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    // Window coordinates to drawable pixels (HiDPI), then back through the integer scale.
    const int64_t px = static_cast<int64_t>(windowX) * outputWidth / std::max(windowWidth, 1);
    const int64_t py = static_cast<int64_t>(windowY) * outputHeight / std::max(windowHeight, 1);
    const Placement p = placement();
    // Rounds down where C++ division rounds toward zero. At scale 2, one pixel left of the frame
    // gives -((1 + 2 - 1) / 2) = -1; plain division would give 0 and count the bar as the first
    // column.
    auto floorDiv = [](int64_t a, int64_t b) {
        return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
    };
    x = floorDiv(px - p.x, p.scale);
    y = floorDiv(py - p.y, p.scale);
}

// The buffer holds the whole frame, but only the changed rectangle is uploaded; the texture keeps
// the rest from earlier calls. The rectangle is not clipped here, so it must lie within the frame.
void SdlBackend::present(const uint32_t* pixels, int frameWidth, int frameHeight, const Rect& changed) {
    if (!renderer)
        return;
    Rect update = changed;
    if (!texture || frameWidth != width || frameHeight != height) {
        // The frame took another size (a menu bar came or went, full screen): a new texture, and a
        // window of the same multiple of it.
        if (texture)
            SDL_DestroyTexture(texture);
        width = frameWidth;
        height = frameHeight;
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        // With the texture null, the next call comes through here and tries again.
        if (!texture)
            return;
        // A new texture has undefined contents, so the whole frame is uploaded whatever the caller
        // marked as changed.
        update = {0, 0, width, height};
        // In full screen the window keeps the desktop's size and placement alone fits the new
        // frame.
        if (!fullScreen && window) {
            SDL_SetWindowMinimumSize(window, width, height);
            const int scale = comfortableScale();
            SDL_SetWindowSize(window, width * scale, height * scale);
        }
    }
    if (update.isEmpty())
        return;
    const SDL_Rect area = {update.left, update.top, update.width(), update.height()};
    // The pointer starts at the first changed pixel while the pitch stays a full row. For left 10
    // and top 2 in a frame 640 wide, that is pixel 2 * 640 + 10 = 1290 and a pitch of 2560 bytes.
    SDL_UpdateTexture(texture, &area, pixels + static_cast<size_t>(update.top) * width + update.left,
                      width * static_cast<int>(sizeof(uint32_t)));
    showFrame();
}

// This mode keeps the desktop's resolution. The flag stops present and snapWindowSize from
// resizing the window meanwhile.
void SdlBackend::setFullScreen(bool on) {
    fullScreen = on;
    if (window)
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlBackend::setCursor(CursorShape shape) {
    if (shape == CursorShape::Blank) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // A reference to the member, so a cursor made at its first use is kept for later calls and
    // freed by the destructor.
    SDL_Cursor*& cursor = shape == CursorShape::Wait ? waitCursor : arrowCursor;
    if (!cursor)
        cursor = SDL_CreateSystemCursor(shape == CursorShape::Wait ? SDL_SYSTEM_CURSOR_WAIT
                                                                   : SDL_SYSTEM_CURSOR_ARROW);
    if (cursor)
        SDL_SetCursor(cursor);
    // Undoes an earlier Blank, even when no cursor could be made.
    SDL_ShowCursor(SDL_ENABLE);
    // The window system shows the new cursor only once it hears of it: now, before any long work.
    SDL_PumpEvents();
}

void SdlBackend::snapWindowSize() {
    // These windows get their size from the window system, so they keep it and are letterboxed.
    if (!window || fullScreen || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED))
        return;
    int windowWidth, windowHeight;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Adding half a frame rounds to the nearest multiple: at 640 wide, 1500 gives 1820 / 640 = 2
    // and 1650 gives 3. The smaller of the two directions wins.
    const int scale =
        std::max(1, std::min((windowWidth + width / 2) / width, (windowHeight + height / 2) / height));
    // Without this test, a resize event caused by the call could set off another one.
    if (windowWidth != width * scale || windowHeight != height * scale)
        SDL_SetWindowSize(window, width * scale, height * scale);
}

// Draws from the texture alone, so pollInput can repaint the last frame without the game's pixels.
// The clear is needed each time because the back buffer is undefined after a present.
void SdlBackend::showFrame() {
    if (!renderer || !texture)
        return;
    const Placement p = placement();
    const SDL_Rect destination = {p.x, p.y, width * p.scale, height * p.scale};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &destination);
    SDL_RenderPresent(renderer);
}

// Appends to the list without clearing it, in the order SDL queued the events.
void SdlBackend::pollInput(std::vector<RawEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        RawEvent event;
        switch (e.type) {
        case SDL_QUIT:
            event.kind = RawEventKind::CloseRequested;
            events.push_back(event);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_RESIZED)
                snapWindowSize();
            // SIZE_CHANGED also follows the program's own resizing, so the frame is redrawn after
            // a snap too.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                showFrame();
            break;
        case SDL_MOUSEMOTION:
            event.kind = RawEventKind::MouseMove;
            toScreen(e.motion.x, e.motion.y, event.x, event.y);
            event.modifiers = keyModifiers();
            events.push_back(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
                break;
            event.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawEventKind::ButtonDown : RawEventKind::ButtonUp;
            event.button = e.button.button == SDL_BUTTON_LEFT ? BUTTON_LEFT : BUTTON_RIGHT;
            toScreen(e.button.x, e.button.y, event.x, event.y);
            event.modifiers = keyModifiers();
            events.push_back(event);
            break;
        case SDL_MOUSEWHEEL: {
            // Lines down positive, whatever way the system turns the wheel.
            const int lines = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
            // A purely sideways turn has no vertical lines and is dropped.
            if (lines == 0)
                break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            event.kind = RawEventKind::Wheel;
            event.code = lines;
            toScreen(x, y, event.x, event.y);
            events.push_back(event);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // Printable keys have their ASCII codes as keycodes: Alt with x gives 120 - 97 + 65 =
            // 88, a capital X. Arrows and function keys lie far above this range, and Return and
            // Escape below it, so with Alt they still reach the branches that follow.
            if ((e.key.keysym.mod & KMOD_LALT) && key >= 32 && key < 127) {
                // Alt with a key is a system key; letters as capitals, like key codes. The right Alt
                // is AltGr on many keyboards and types characters.
                event.kind = RawEventKind::SystemKey;
                event.code = (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key;
                events.push_back(event);
            } else if (const int code = navigationCode(key)) {
                event.kind = RawEventKind::NavigationKey;
                event.code = code;
                events.push_back(event);
            } else if (const int character = controlCharacter(key)) {
                event.kind = RawEventKind::Character;
                event.code = character;
                events.push_back(event);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // The key press has already gone out as a SystemKey; its text would make a second
            // event of it.
            if (!(SDL_GetModState() & KMOD_LALT))
                textToCharacters(e.text.text, events);
            break;
        default:
            break;
        }
    }
}

// Desktop position minus window position stays right while the pointer is outside the window.
// Without a window, x and y are left untouched.
bool SdlBackend::pointerPosition(int& x, int& y) {
    if (!window)
        return false;
    int globalX, globalY, windowX, windowY;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window, &windowX, &windowY);
    toScreen(globalX - windowX, globalY - windowY, x, y);
    return true;
}

} // namespace platform::sdl
