#pragma once

// Between hands, for a player out of cash: the box that tells where money is left (the bank, or
// the loans the ATM still offers); nothing when neither is.
void showNoCashMessage();
