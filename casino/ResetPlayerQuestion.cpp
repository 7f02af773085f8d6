/*
 * Passes the confirmation's answer back to the panel that asked.
 */
#include "casino/ResetPlayerQuestion.h"

#include "casino/ResetPlayerPanel.h"

void ResetPlayerQuestion::yes() {
    panel.resetPendingPlayer();
}

void ResetPlayerQuestion::no() {
    panel.open();
}
