#include "engine/MainWindow.h"

#include "engine/Application.h"
#include "engine/CursorSprite.h"
#include "engine/DibBitmap.h"
#include "engine/Game.h"
#include "engine/Help.h"
#include "engine/IniFile.h"
#include "engine/InputEvent.h"
#include "engine/Memory.h"
#include "engine/PaletteResource.h"
#include "engine/Plane.h"
#include "engine/PokerApp.h"
#include "engine/RoomBase.h"
#include "engine/SoundCue.h"
#include "engine/Startup.h"

#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <utility>

namespace {

// A panel is dragged by this many rows at the top of its window.
constexpr int DRAG_BAND_ROWS = 25;

// Set while each window procedure hands a mouse move to the game: one flag for the main window,
// one shared by every panel's window.
int mainWindowMoving = 0;
int childWindowMoving = 0;

int keyModifiers(unsigned modifiers) {
    int bits = 0;
    if (modifiers & platform::KEYMOD_SHIFT)
        bits |= MOD_SHIFT;
    if (modifiers & platform::KEYMOD_CTRL)
        bits |= MOD_CTRL;
    if (modifiers & platform::KEYMOD_ALT)
        bits |= MOD_ALT;
    return bits;
}

int buttonBit(const platform::Message& message) {
    return message.button == platform::BUTTON_RIGHT ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON;
}

void sendToGame(InputEvent& event) {
    if (theGame)
        theGame->handleEvent(event);
}

void mouseEvent(MainWindow& self, const platform::Message& message, int type, int modifiers) {
    InputEvent event;
    event.type = type;
    // Client coordinates as 16-bit unsigned words, like the window system's: a captured drag left of
    // or above the window arrives far outside the play area.
    event.x = static_cast<int>(static_cast<uint16_t>(message.x)) - self.playArea.left;
    event.y = static_cast<int>(static_cast<uint16_t>(message.y)) - self.playArea.top;
    event.modifiers = modifiers;
    event.target = self.plane;
    sendToGame(event);
}

void keyEvent(MainWindow& self, int code) {
    InputEvent event;
    event.type = EVENT_KEY;
    event.key = static_cast<uint8_t>(code);
    event.target = self.plane;
    sendToGame(event);
}

bool isNavigationKey(int code) {
    return (code >= 0x1C && code <= 0x1F) || (code >= platform::KEY_PAGE_UP && code <= platform::KEY_DOWN);
}

// Keys are the same for both kinds of window.
bool handleKey(MainWindow& self, const platform::Message& message) {
    if (message.kind == platform::MessageKind::NavigationKey) {
        // F1 asks for the help's contents, over either kind of window.
        if (message.code == platform::KEY_F1)
            openHelp(platform::HELP_TOPIC_CONTENTS);
        else if (isNavigationKey(message.code))
            keyEvent(self, message.code);
        return true;
    }
    if (message.kind == platform::MessageKind::Character) {
        keyEvent(self, message.code & 0xFF);
        return true;
    }
    return false;
}

// The window system asks the game's hit test where the pointer may go: it drags a panel by the
// band named caption and drops the mouse that a window refuses.
platform::HitTest windowHitTest(platform::Window& window, int x, int y) {
    auto* self = static_cast<MainWindow*>(window.owner);
    if (!self)
        return platform::HitTest::Client;
    switch (self->hitTest(x, y)) {
    case HIT_CAPTION:
        return platform::HitTest::Caption;
    case HIT_ERROR:
        return platform::HitTest::Refuse;
    default:
        return platform::HitTest::Client;
    }
}

platform::CursorShape cursorShape(int cursor) {
    return cursor == CURSOR_BLANK ? platform::CursorShape::Blank : platform::CursorShape::Arrow;
}

// The background plane's cursor sprite of the current room, when there is one.
CursorSprite* roomCursor() {
    RoomBase* room = currentGameRoom();
    return room && room->plane ? room->plane->cursor : nullptr;
}

// Blackens the part of rect inside the client area of a surface whose pitch is the client width.
void clearRect(uint8_t* surface, const platform::Rect& clientRect, const platform::Rect& rect) {
    const platform::Rect r = intersectionOf(rect, clientRect);
    for (int y = r.top; y < r.bottom; ++y)
        std::memset(surface + static_cast<size_t>(y) * clientRect.width() + r.left, 0,
                    static_cast<size_t>(r.width()));
}

void copyRows(const Bitmap& from, const platform::Rect& source, uint8_t* to, int toPitch, int toX, int toY) {
    for (int row = 0; row < source.height(); ++row) {
        const int fromRow = from.height() - 1 - (source.top + row);
        std::memcpy(to + static_cast<size_t>(toY + row) * toPitch + toX,
                    from.pixels + static_cast<size_t>(fromRow) * from.stride + source.left,
                    static_cast<size_t>(source.width()));
    }
}

} // namespace

MainWindow::~MainWindow() {
    if (window && window->isMain())
        closeHelpWindow();
    if (window) {
        // Messages that come while the window goes reach nobody.
        window->owner = nullptr;
        const bool isMain = window->isMain();
        delete window;
        window = nullptr;
        if (isMain)
            platform::closeScreen();
    }
    memFree(surface);
    surface = nullptr;
}

void MainWindow::makeBuffers(int bufferWidth, int bufferHeight) {
    // A box raised by the allocation paints with the old buffer, so it goes only once replaced.
    DibBitmap* buffer = new DibBitmap(bufferWidth, bufferHeight);
    std::swap(backBuffer, buffer);
    delete buffer;
    sizeSurface(clientRect.width(), clientRect.height());
}

void MainWindow::sizeSurface(int clientWidth, int clientHeight) {
    // The window system goes on showing the old surface, alive, while a box raised by the
    // allocation is up; the game draws nothing into it meanwhile, as the client size has changed.
    uint8_t* old = surface;
    surface = nullptr;
    const size_t bytes = static_cast<size_t>(clientWidth) * clientHeight;
    surface = static_cast<uint8_t*>(memAlloc(bytes));
    if (surface)
        std::memset(surface, 0, bytes);
    if (window)
        window->setSurface(surface, surface ? clientWidth : 0, surface ? clientHeight : 0, clientWidth);
    memFree(old);
}

void MainWindow::create() {
    // The gamma setting is read by the application as it makes the window.
    char text[5] = "No";
    if (theApp && theApp->settings)
        theApp->settings->getString("FullScreen", "No", text, sizeof text);
    const platform::SystemFacts facts = platform::systemFacts();
    fullScreen = strcasecmp(text, "No") != 0 || facts.screenWidth <= PLAY_WIDTH;

    // The window opens at 640 x 480; full screen, the window system gives it the display's size
    // with a Size message, and the play area is centred then.
    clientRect = {0, 0, PLAY_WIDTH, PLAY_HEIGHT};
    playArea = clientRect;
    makeBuffers(PLAY_WIDTH, PLAY_HEIGHT);

    if (!platform::openScreen(PLAY_WIDTH, PLAY_HEIGHT, productTitle))
        return;
    window = new platform::Window(mainWindowProc, this, true);
    if (!window)
        return;
    window->setBounds(clientRect);
    window->setSurface(surface, PLAY_WIDTH, PLAY_HEIGHT, PLAY_WIDTH);
    window->setHitTest(windowHitTest);
    setClassCursor(CURSOR_ARROW);
    resized(PLAY_WIDTH, PLAY_HEIGHT, 0);
    if (fullScreen)
        platform::setFullScreen(true);
    show();
}

void MainWindow::setClassCursor(int cursor) {
    classCursor = cursor;
    if (window)
        window->setCursor(cursorShape(cursor));
}

void MainWindow::show() {
    if (window)
        window->show();
    invalidateAll();
}

void MainWindow::hide() {
    if (window)
        window->hide();
    if (RoomBase* room = currentGameRoom()) {
        for (ObjectListNode* node = room->children.head; node; node = node->next) {
            auto* child = static_cast<Plane*>(node->item);
            if (child && child->window)
                child->window->blitAll();
        }
    }
    if (theApp && theApp->mainWindow)
        theApp->mainWindow->blitAll();
    else
        present();
}

void MainWindow::addDirtyRect(const platform::Rect& rect) {
    dirtyRect = unionOf(dirtyRect, rect);
    paintRect = unionOf(paintRect, rect);
    if (window)
        window->invalidate();
}

void MainWindow::invalidateAll() {
    paintRect = {0, 0, playArea.width(), playArea.height()};
    if (window)
        window->invalidate();
}

namespace {

// A paint copies what was marked since the last one; a paint the window system asks for by
// itself covers the whole play area.
void paint(MainWindow& self) {
    platform::Rect rect = self.paintRect;
    self.paintRect = {};
    if (rect.isEmpty())
        rect = {0, 0, self.playArea.width(), self.playArea.height()};
    self.blitRect(rect);
}

} // namespace

void MainWindow::fillBlack(const platform::Rect&) {
    if (!surface)
        return;
    clearRect(surface, clientRect, playArea);
    present();
}

void MainWindow::blitRect(const platform::Rect& rect) {
    if (dirty) {
        const platform::Rect redraw = dirtyRect;
        drawBackground(redraw);
        drawPlane(redraw);
        dirty = 0;
        dirtyRect = {};
    }
    if (backBuffer && backBuffer->pixels && surface) {
        // Clipped to the back buffer and to the part of the play area inside the client area.
        platform::Rect from = intersectionOf(rect, {0, 0, backBuffer->width(), backBuffer->height()});
        from = intersectionOf(from, {clientRect.left - playArea.left, clientRect.top - playArea.top,
                                     clientRect.right - playArea.left, clientRect.bottom - playArea.top});
        if (!from.isEmpty())
            copyRows(*backBuffer, from, surface, clientRect.width(), from.left + playArea.left,
                     from.top + playArea.top);
    }
    present();
}

void MainWindow::paintBorders() {
    if (!surface)
        return;
    clearRect(surface, clientRect, {0, 0, clientRect.right, playArea.top});
    clearRect(surface, clientRect, {0, 0, playArea.left, clientRect.bottom});
    clearRect(surface, clientRect, {0, playArea.bottom, clientRect.right, clientRect.bottom});
    clearRect(surface, clientRect, {playArea.right, 0, clientRect.right, clientRect.bottom});
}

void MainWindow::resized(int clientWidth, int clientHeight, int minimised) {
    if (minimised) {
        paletteNeedsRestore = 1;
    } else {
        const int x0 = std::max(0, (clientWidth - PLAY_WIDTH) / 2);
        const int y0 = std::max(0, (clientHeight - PLAY_HEIGHT) / 2);
        playArea = {x0, y0, x0 + PLAY_WIDTH, y0 + PLAY_HEIGHT};
        if (clientRect.width() != clientWidth || clientRect.height() != clientHeight) {
            clientRect = {0, 0, clientWidth, clientHeight};
            sizeSurface(clientWidth, clientHeight);
        }
        paintBorders();
    }
    blitAll();
}

void MainWindow::drawToScreen(Bitmap* picture, const platform::Rect& source, const platform::Rect& rect) {
    if (!picture || !picture->data() || !surface)
        return;
    // Through a plain picture of the rectangle's size, whatever kind the source is.
    DibBitmap staging(rect.width(), rect.height());
    if (!staging.pixels)
        return;
    picture->blitTo(&staging, {0, 0, rect.width(), rect.height()}, source, 0);
    platform::Rect to = {rect.left + playArea.left, rect.top + playArea.top, rect.right + playArea.left,
                         rect.bottom + playArea.top};
    const platform::Rect shown = intersectionOf(to, clientRect);
    if (shown.isEmpty())
        return;
    const platform::Rect from = {shown.left - to.left, shown.top - to.top, shown.right - to.left,
                                 shown.bottom - to.top};
    copyRows(staging, from, surface, clientRect.width(), shown.left, shown.top);
    present();
}

void MainWindow::place(int x, int y, int clientWidth, int clientHeight) {
    positionX = x;
    positionY = y;
    if (clientRect.width() != clientWidth || clientRect.height() != clientHeight) {
        clientRect = {0, 0, clientWidth, clientHeight};
        sizeSurface(clientWidth, clientHeight);
    }
    if (window)
        window->setBounds({x, y, x + clientWidth, y + clientHeight});
    invalidateAll();
}

int MainWindow::hitTest(int, int) {
    RoomBase* room = currentGameRoom();
    return room && room->modal() ? HIT_ERROR : HIT_CLIENT;
}

void MainWindow::present() {
    platform::presentScreen();
}

void ChildWindow::create() {
    clientRect = {0, 0, 100, 100};
    playArea = clientRect;
    delete background;
    background = nullptr;
    window = new platform::Window(childWindowProc, this, false);
    makeBuffers(100, 100);
    if (window) {
        window->setBounds(clientRect);
        window->setHitTest(windowHitTest);
    }
    setClassCursor(CURSOR_ARROW);
}

void ChildWindow::show() {
    if (!window)
        return;
    // Showing a shown window again repaints nothing.
    if (!window->isVisible()) {
        window->show();
        invalidateAll();
    }
    if (plane && plane->isModal())
        platform::setActiveWindow(window);
    else
        platform::setActiveWindow(platform::mainWindow());
}

int ChildWindow::hitTest(int, int y) {
    RoomBase* room = currentGameRoom();
    if (room && room->modal() && room->modal() != plane)
        return HIT_ERROR;
    if (y < DRAG_BAND_ROWS && platform::activeWindow()) {
        show();
        return HIT_CAPTION;
    }
    return HIT_CLIENT;
}

void ChildWindow::moved(int x, int y) {
    if (plane)
        plane->moveTo(x, y, 0);
}

namespace {

// Mouse messages of both kinds of window. A panel's window gives no Shift, Ctrl or Alt bits,
// captures the mouse for either button and shows itself (without the activation) on a release.
bool handleMouse(MainWindow& self, platform::Window& window, const platform::Message& message, bool panel) {
    const int keys = panel ? 0 : keyModifiers(message.modifiers);
    const bool captures = panel || message.button == platform::BUTTON_LEFT;
    switch (message.kind) {
    case platform::MessageKind::MouseMove: {
        // A move that arrives while one is handled (from a box's own loop) is dropped.
        int& moving = panel ? childWindowMoving : mainWindowMoving;
        if (moving)
            return true;
        moving = 1;
        mouseEvent(self, message, EVENT_MOUSE_MOVE, keys);
        moving = 0;
        return true;
    }
    case platform::MessageKind::ButtonDown:
        if (captures)
            platform::setCapture(&window);
        mouseEvent(self, message, EVENT_MOUSE_DOWN, buttonBit(message) | keys);
        return true;
    case platform::MessageKind::ButtonUp:
        if (captures)
            platform::releaseCapture();
        if (panel)
            self.show();
        mouseEvent(self, message, EVENT_MOUSE_UP, buttonBit(message) | keys);
        return true;
    default:
        return false;
    }
}

} // namespace

void mainWindowProc(platform::Window& window, const platform::Message& message) {
    auto* self = static_cast<MainWindow*>(window.owner);
    if (!self || handleKey(*self, message) || handleMouse(*self, window, message, false))
        return;
    switch (message.kind) {
    case platform::MessageKind::Close:
        // The idle step turns the quit message into the question.
        platform::postQuitMessage(0);
        break;
    case platform::MessageKind::Paint:
        paint(*self);
        break;
    case platform::MessageKind::SystemKey:
        // Alt with a digit: the ten sound keys, 9202 to 9211.
        if (message.code >= '0' && message.code <= '9' && theGame && theGame->soundCue) {
            theGame->soundCue->play(9154 + message.code, -1, nullptr);
            theGame->playerSoundPlayed(9154 + message.code);
        }
        break;
    case platform::MessageKind::Move:
        // Where the client area is on the screen; panels are placed from it.
        self->positionX = static_cast<uint16_t>(message.x);
        self->positionY = static_cast<uint16_t>(message.y);
        break;
    case platform::MessageKind::Size:
        self->resized(message.x, message.y, 0);
        break;
    case platform::MessageKind::EnterMenuLoop:
        // The menus need the system's arrow: the sprite gives way while they are open.
        if (CursorSprite* sprite = roomCursor())
            sprite->useSystemCursor(0);
        break;
    case platform::MessageKind::ExitMenuLoop:
        if (CursorSprite* sprite = roomCursor())
            sprite->useSpriteCursor(0);
        break;
    default:
        // Menu commands go to the program's command handler, which the window system calls.
        break;
    }
}

void childWindowProc(platform::Window& window, const platform::Message& message) {
    auto* self = static_cast<ChildWindow*>(window.owner);
    if (!self)
        return;
    if (handleKey(*self, message) || handleMouse(*self, window, message, true))
        return;
    switch (message.kind) {
    case platform::MessageKind::Close: {
        // Closing a panel asks to quit the program, unless a modal panel is up.
        RoomBase* room = currentGameRoom();
        if (room && room->modal())
            break;
        if (platform::Window* main = platform::mainWindow()) {
            platform::Message close = message;
            close.window = main;
            platform::dispatchMessage(close);
        }
        break;
    }
    case platform::MessageKind::Paint:
        paint(*self);
        break;
    case platform::MessageKind::Move:
        // Dragged by its top band: the plane learns where it is, the window is already there.
        self->moved(message.x, message.y);
        break;
    default:
        break;
    }
}

void setMenuBar(uint16_t menuId) {
    platform::setMenuBar(menuId);
}
