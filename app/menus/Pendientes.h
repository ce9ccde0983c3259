#pragma once
// Stand-ins for the dialogs and services that the lower layers ask for and
// that parts of the program not built yet will provide. Start-up connects
// them (ConexionesArranque.cpp); each is replaced by the real one when its
// part lands. Those the user asks for answer the "not available" box.
struct LecturaTecleada;
struct LecturaReferencia;

// The typing of a manual-entry reading (the reading dialog).
int LecturaManualPendiente(LecturaTecleada* textos);
// The angular orientation offered when no station is set up: not done (2).
int OrientacionAngularPendiente(LecturaReferencia* referencia);
// The options of an instrument that asks for them at start-up.
void OpcionesEquipoPendientes();
// The DXF conversion of the project's cartography: nothing converted (0).
int ConversorDXFPendiente(const char* rutaDxf, const char* rutaBin);
// The drawing window's memory of its last view and layers, which a new
// project empties: there is no drawing window yet, so nothing to forget.
void OlvidarDibujoPendiente();
// The symbol fonts the program adds while it runs, removed when the main
// window closes: none are added yet.
void DescargarFuentesPrograma();
