#pragma once
// Shapefiles in the drawing window: each file becomes one layer named after
// it, its points CPtCAD items and each part of its arcs and polygons one
// polyline. An importer holds nothing; a caller makes one on the stack for
// one call.
class CBrenzCAD;

class ImportadorShape {
public:
    // 1 when the file was read into `ventana`, 0 when it cannot be opened
    // or a record holds a coordinate that is no number or is beyond the
    // project's coordinates: an error box names that record, and nothing is
    // added then.
    int CargarEnCAD(const char* ruta, CBrenzCAD* ventana);
};

// Hands the import down to the drawing window's ImportarShape, which sits
// below this subsystem. Called once when the program starts.
void InstalarImportadorShape();
