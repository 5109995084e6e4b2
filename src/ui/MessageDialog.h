#pragma once
// The one shared message and yes/no dialog. Minimal until the dialogs are built.
#include "ui/Dialog.h"

class MessageDialog : public Dialog {
public:
    bool waiting = false;   // shows the waiting icon
};
