#pragma once

#include "engine/Plane.h"

class DisplayObject;
class PanelCancelButton;
class PanelHelpButton;
class PanelOkButton;

// What a panel's standard buttons leave for the script that waits on it; 0 is no result yet.
constexpr int PANEL_OK = 32700;
constexpr int PANEL_CANCEL = 32701;
constexpr int PANEL_HELP = 32702;

// Which standard buttons a panel gets along its bottom edge.
enum : int {
    PANEL_BUTTONS_OK = 1,
    PANEL_BUTTONS_HELP = 2,
    PANEL_BUTTONS_OK_CANCEL = 3,
    PANEL_BUTTONS_OK_HELP = 4,
    PANEL_BUTTONS_OK_CANCEL_HELP = 5,
};

// A panel: a plane in a pop-up window of its own with its views and buttons, a result for the
// script that waits on it, a help context, and optional OK, Cancel and Help buttons. A modal panel
// is the room's modal plane while it is up.
class DialogPanel : public Plane {
public:
    // The first argument has no effect.
    DialogPanel(int unused, int isModalPanel);
    ~DialogPanel() override = default;

    // Each hides the panel or shows help; subclasses check or collect their input first.
    virtual void onOK();
    virtual void onCancel();
    virtual void onHelp();

    // Makes and places the standard buttons of a style; called once the background is set.
    void addStandardButtons(int style);
    // The view joins the panel at priority 1, initialised, shown or hidden.
    void addChild(DisplayObject* view, int visible);
    // From the main window's position.
    void placeAt(int x, int y);
    int result() const { return result_; }
    void setResult(int value) { result_ = value; }

    PanelOkButton* okButton = nullptr;
    PanelCancelButton* cancelButton = nullptr;
    int helpId = 0;
    PanelHelpButton* helpButton = nullptr;
    int result_ = 0;

private:
    // Every standard button stands this far above the bottom edge.
    static constexpr int BUTTON_MARGIN = 9;
    void placeButton(DisplayObject* button, int left);
};
