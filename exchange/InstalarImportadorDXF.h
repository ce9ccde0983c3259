#pragma once
// Hands the DXF import down to the layers that start it but sit below this
// one: the drawing window's ImportarDXF and the project file's check of its
// cartography. Called once when the program starts.
void InstalarImportadorDXF();
