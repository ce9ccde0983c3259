#pragma once
// The vertical alignment and the cross sections of the first alignment of
// a LandXML document (a published XML schema for road design data), read
// into the program's vertical alignment and cross-section files. Only
// metric documents are read: chainages, offsets and elevations in metres.
#include <string>

namespace merdix {

// The vertices of the alignment's first ProfAlign (PVI, ParaCurve) as the
// lines of a vertical alignment file: chainage, elevation, Kv, tangent
// length and mid-ordinate of the parabola. False for a document without
// one, with fewer than two vertices, chainages that do not increase, a
// curve at either end, or a circular curve (whose radius the file could
// only hold for a whole file of circular curves).
bool RasanteLandXML(const std::string& xml, std::string& rasante);

// The points of the alignment's CrossSects as the lines of a cross-section
// file: chainage, offset, elevation and the surface's name as the code.
// False for a document without sections or with a point list that does not
// hold pairs of numbers.
bool TransversalesLandXML(const std::string& xml, std::string& transversales);

} // namespace merdix
