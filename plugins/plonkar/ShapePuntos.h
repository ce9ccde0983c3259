#pragma once
// Point shapefiles (.shp with its .shx and .dbf) to and from the program's
// points. The name, code list, mark and, for shapes without z, the
// elevation come from the attribute fields listed in ShapePuntos.cpp.
#include <string>
#include <vector>

#include "plugins/common/PuntosPrograma.h"

namespace plonkar {

// The points of a shapefile of points (with or without z or m); empty
// shapes are skipped. False when it cannot be read, holds other shapes, or
// its attribute table does not match its shapes; false too, with `aviso`
// naming the record and saying why, when a coordinate of the shape is not a
// finite number within the points file's range, when the elevation field
// of a shape without z is blank or not a number whole (LeerCampoReal: a
// decimal point, no comma), or when a point's name, code list or mark does
// not fit in the points file (conversion::MotivoRechazo).
bool LeerPuntosShape(const std::string& ruta, std::vector<conversion::PuntoPrograma>& puntos, std::string& aviso);

// Writes a shapefile of points with z and the attribute fields NOMBRE,
// CODIGO and MARCA, whole or not at all.
bool EscribirPuntosShape(const std::string& ruta, const std::vector<conversion::PuntoPrograma>& puntos);

} // namespace plonkar
