#pragma once
// Stand-ins for the dialogs and services that the lower layers ask for and
// that parts of the program not built yet will provide. Start-up connects
// them (ConexionesArranque.cpp); each is replaced by the real one when its
// part lands. Those the user asks for answer the "not available" box.
// The DXF conversion of the project's cartography: nothing converted (0).
int ConversorDXFPendiente(const char* rutaDxf, const char* rutaBin);
