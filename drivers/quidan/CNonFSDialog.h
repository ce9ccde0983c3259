#pragma once
// A dialog that keeps the size of its template instead of filling the screen;
// activation and setting changes go to the framework's default handling.
#include "platform/Dialog.h"

class CNonFSDialog : public CDialog {
public:
    CNonFSDialog() = default;
    explicit CNonFSDialog(UINT plantilla, CWnd* padre = nullptr) : CDialog(plantilla, padre) {}
};
