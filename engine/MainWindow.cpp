#include "engine/MainWindow.h"

#include "engine/Game.h"
#include "engine/InputEvent.h"
#include "engine/Memory.h"
#include "engine/SoundCue.h"
#include "engine/Startup.h"

#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int PLAY_WIDTH = 640;
constexpr int PLAY_HEIGHT = 480;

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

void sendToGame(InputEvent& event) {
    if (theGame)
        theGame->handleEvent(event);
}

void mouseEvent(MainWindow& self, const platform::Message& message, int type) {
    InputEvent event;
    event.type = type;
    // Client coordinates as 16-bit unsigned words, like the window system's: a captured drag left of
    // or above the window arrives far outside the play area.
    event.x = static_cast<int>(static_cast<uint16_t>(message.x)) - self.playArea.left;
    event.y = static_cast<int>(static_cast<uint16_t>(message.y)) - self.playArea.top;
    event.modifiers = keyModifiers(message.modifiers);
    if (type != EVENT_MOUSE_MOVE)
        event.modifiers |= message.button == platform::BUTTON_RIGHT ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON;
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

} // namespace

MainWindow::~MainWindow() {
    delete window;
    window = nullptr;
    platform::closeScreen();
}

void MainWindow::create() {
    clientRect = {0, 0, PLAY_WIDTH, PLAY_HEIGHT};
    playArea = clientRect;
    backBuffer = static_cast<uint8_t*>(memAlloc(PLAY_WIDTH * PLAY_HEIGHT));
    if (backBuffer)
        std::memset(backBuffer, 0, PLAY_WIDTH * PLAY_HEIGHT);
    if (!platform::openScreen(PLAY_WIDTH, PLAY_HEIGHT, productTitle))
        return;
    window = new platform::Window(mainWindowProc, this, true);
    window->setBounds(clientRect);
    window->setSurface(backBuffer, PLAY_WIDTH, PLAY_HEIGHT, PLAY_WIDTH);
    show();
}

void MainWindow::show() {
    if (window)
        window->show();
}

void MainWindow::hide() {
    if (window)
        window->hide();
    platform::presentScreen();
}

void MainWindow::addDirtyRect(const platform::Rect& rect) {
    if (rect.isEmpty())
        return;
    if (dirtyRect.isEmpty()) {
        dirtyRect = rect;
    } else {
        dirtyRect.left = std::min(dirtyRect.left, rect.left);
        dirtyRect.top = std::min(dirtyRect.top, rect.top);
        dirtyRect.right = std::max(dirtyRect.right, rect.right);
        dirtyRect.bottom = std::max(dirtyRect.bottom, rect.bottom);
    }
    if (window)
        window->invalidate();
}

void MainWindow::fillBlack(const platform::Rect&) {
    if (!window)
        return;
    window->setSurface(nullptr, 0, 0, 0);
    platform::presentScreen();
    window->setSurface(backBuffer, PLAY_WIDTH, PLAY_HEIGHT, PLAY_WIDTH);
}

void MainWindow::blitRect(const platform::Rect&) {
    // The background and the plane are redrawn over the dirty rectangle here once planes exist.
    dirty = 0;
    dirtyRect = {};
    platform::presentScreen();
}

void mainWindowProc(platform::Window& window, const platform::Message& message) {
    auto* self = static_cast<MainWindow*>(window.owner);
    if (!self)
        return;
    switch (message.kind) {
    case platform::MessageKind::Close:
        // The idle step turns the quit message into the question.
        platform::postQuitMessage(0);
        break;
    case platform::MessageKind::Paint:
        self->blitRect(self->playArea);
        break;
    case platform::MessageKind::MouseMove:
        // A move that arrives while one is handled (from a box's own loop) is dropped.
        if (self->handlingMouseMove)
            break;
        self->handlingMouseMove = 1;
        mouseEvent(*self, message, EVENT_MOUSE_MOVE);
        self->handlingMouseMove = 0;
        break;
    case platform::MessageKind::ButtonDown:
        if (message.button == platform::BUTTON_LEFT)
            platform::setCapture(&window);
        mouseEvent(*self, message, EVENT_MOUSE_DOWN);
        break;
    case platform::MessageKind::ButtonUp:
        if (message.button == platform::BUTTON_LEFT)
            platform::releaseCapture();
        mouseEvent(*self, message, EVENT_MOUSE_UP);
        break;
    case platform::MessageKind::NavigationKey:
        if ((message.code >= 0x1C && message.code <= 0x1F) || (message.code >= 0x21 && message.code <= 0x28))
            keyEvent(*self, message.code);
        break;
    case platform::MessageKind::Character:
        keyEvent(*self, message.code & 0xFF);
        break;
    case platform::MessageKind::SystemKey:
        // Alt with a digit: the ten sound keys, 9202 to 9211.
        if (message.code >= '0' && message.code <= '9' && theGame && theGame->soundCue)
            theGame->soundCue->play(9154 + message.code, -1, nullptr);
        break;
    default:
        // Menu commands, help and the sound keys join with the menus, the help viewer and the sound player.
        break;
    }
}
