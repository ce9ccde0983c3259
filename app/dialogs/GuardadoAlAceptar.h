#pragma once
// A window that writes its file at OK: a write that fails keeps the window
// open with what the user typed, to write again once the disk allows; after
// one has failed, leaving without it is the user's word. The window calls
// Guardar from its OnOK and PuedeSalir from its OnCancel.
#include <functional>

class GuardadoAlAceptar {
public:
    // `guardar` writes and answers 0 when it could not (the user told why);
    // any other answer lets the window close. None set: nothing to write.
    void Fijar(std::function<int()> escritura) { guardar = std::move(escritura); }

    // At OK: whether the window may close.
    bool Guardar();
    // At Cancel, Escape or the close button: whether the window may close;
    // after a failed write the user is asked, No by default.
    bool PuedeSalir() const;
    // Whether the last write at OK failed.
    bool Fallido() const { return fallido; }

private:
    std::function<int()> guardar;
    bool fallido = false;
};
