#pragma once
// The one shared text-prompt dialog. Minimal until the dialogs are built.
#include "ui/Dialog.h"

class InputDialog : public Dialog {};
