#pragma once
// The drawing window of the data-collection dialog that is open, as the base
// dialogs see it. They stand below the drawing window and the survey
// computations, so the window comes down to them through this interface.

class VentanaMarcadorLectura {
public:
    // Reduces a reading (distance in metres, horizontal and zenith angles in
    // gon) from the last orientation and moves the window's marker there.
    virtual void MoverMarcadorLectura(double distancia, double horizontal, double cenital) = 0;
    // Takes the marker off: the rod is no longer seen.
    virtual void OcultarMarcadorLectura() = 0;

protected:
    ~VentanaMarcadorLectura() = default;
};

// Set by the station-readings and point-readings dialogs while they show
// their drawing window; null when none is open.
extern VentanaMarcadorLectura* CADLecturaActual;
