/*
 * Asks the controls panel to switch the game sounds when clicked.
 */
#include "tableroom/SoundToggleButton.h"

#include "tableroom/ControlsPanel.h"

SoundToggleButton::SoundToggleButton(ControlsPanel& panel) : Button(0, 0), panel(panel) {}

void SoundToggleButton::primaryAction(int) {
    panel.toggleSounds();
}
