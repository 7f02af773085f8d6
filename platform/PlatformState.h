#pragma once

// The layer's own state, shared by its parts; the game never includes this.

#include "platform/Backend.h"
#include "platform/Canvas.h"
#include "platform/HelpViewer.h"
#include "platform/MenuBar.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MessageBoxView;

struct PlatformState {
    Backend* backend = nullptr;
    MessageQueue queue;
    std::vector<RawEvent> injected;

    std::vector<Window*> windows;
    Window* capture = nullptr;
    Window* active = nullptr;
    // The pop-up being dragged by its caption band, and where it was grabbed (client pixels).
    Window* dragging = nullptr;
    int grabX = 0;
    int grabY = 0;
    CommandHandler commandHandler = nullptr;

    // The main window's client area (what the game calls the screen) and the frame around it.
    bool screenOpen = false;
    int screenWidth = 0;
    int screenHeight = 0;
    int windowedWidth = 0;
    int windowedHeight = 0;
    bool fullScreen = false;
    // Full screen with a black border above the play area wide enough for it: the menu bar lies over
    // the top of the client area instead of above it.
    bool menuOverClient = false;
    std::vector<uint8_t> frame; // the windows composed, palette indices, screenWidth x screenHeight
    Color palette[256];
    bool paletteChanged = true;
    uint32_t colorTable[256] = {};
    std::vector<uint32_t> image;      // the whole frame in colour: menu bar, windows, menus, boxes
    std::vector<uint32_t> shownImage; // the frame the back end has
    int imageWidth = 0;
    int imageHeight = 0;
    CursorShape cursor = CursorShape::Arrow;

    std::map<int, std::vector<MenuEntry>> menuResources;
    int classMenu = 0;
    std::unique_ptr<MenuBar> menuBar;
    bool inMenuLoop = false;
    MessageBoxView* messageBox = nullptr;

    HelpViewer helpViewer;
    // The help window has the keys; the button of it pressed with the mouse (-1 for none).
    bool helpHasKeys = false;
    int helpPressed = -1;
    bool helpPressedInside = false;
    int helpPageWidth = 0; // what the viewer's lines were broken for

    std::deque<MessageBoxAnswer> scriptedAnswers;
    MessageBoxAutoAnswer autoAnswer = nullptr;
    std::vector<MessageBoxRequest> shownBoxes;

    std::string programFolder;
};

PlatformState& state();

// The frame row where the main window's client area starts: the menu bar's height when the bar lies
// above the client area, else 0 (no menu bar, or one over the client area's top border).
int menuBand();
// Lays the frame out again after the menu bar or the full-screen state changed; tells the main
// window when its client area changed size.
void layoutScreen();

// One round of a modal loop (menus, message boxes): reads the device and hands its input to the
// loop's handler while the handler answers true (the loop goes on), dispatches the paints that wait,
// shows the frame and sleeps a little. Answers whether the loop goes on; it gives up (false) when
// no input can come any more.
using ModalInput = bool (*)(const RawEvent& event);
bool pumpModalLoop(ModalInput handle);

// Draws the message box that is up, if any, over the frame.
void drawMessageBox(Canvas& canvas);
// Draws the form that is up, if any, over the frame.
void drawFormDialog(Canvas& canvas);
// The chrome that message boxes and the help window share.
void drawCaptionBand(Canvas& canvas, const Rect& caption, const std::string& text);
// framed: the button Enter chooses; down: pressed with the mouse over it.
void drawPushButton(Canvas& canvas, Rect rect, const char* label, bool framed, bool down);

} // namespace platform
