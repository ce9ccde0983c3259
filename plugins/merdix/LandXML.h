#pragma once
// The horizontal geometry, the vertical alignment and the cross sections of
// the first alignment of a LandXML document (a published XML schema for road
// design data), read into the program's alignment, vertical alignment and
// cross-section files. Only metric documents are read: chainages, offsets,
// coordinates and elevations in metres. Every number of the document is read
// whole, as the program reads its own files (LeerCampoReal): a word or an
// attribute that is not such a number refuses the document, with `aviso`
// naming its line and the value. Other refusals leave `aviso` empty.
#include <string>

namespace merdix {

// The alignment's CoordGeom (lines, circular curves, clothoids) as the rows
// of an alignment table: chainage, easting, northing, azimuth (gon) at the
// start of each element, the clothoid parameter and the signed radius (the
// end radius of a clothoid), and a last row at the end. Azimuths come from
// the points, whatever the document's angular unit. False for a document
// without one, with another kind of element or spiral, with a gap between
// elements, or with a clothoid whose start radius is not that of the element
// before it (the table takes it from there).
bool EjeLandXML(const std::string& xml, std::string& eje, std::string& aviso);

// The vertices of the alignment's first ProfAlign (PVI, ParaCurve) as the
// lines of a vertical alignment file: chainage, elevation, Kv, tangent
// length and mid-ordinate of the parabola. False for a document without
// one, with fewer than two vertices, chainages that do not increase, a
// curve at either end, or a circular curve (whose radius the file could
// only hold for a whole file of circular curves).
bool RasanteLandXML(const std::string& xml, std::string& rasante, std::string& aviso);

// The points of the alignment's CrossSects as the lines of a cross-section
// file: chainage, offset, elevation and the surface's name as the code.
// False for a document without sections or with a point list that does not
// hold pairs of numbers; false too, with `aviso` naming the document's line
// and saying why, for a surface name longer than a point's code or a point
// whose line the program would not read whole.
bool TransversalesLandXML(const std::string& xml, std::string& transversales, std::string& aviso);

} // namespace merdix
