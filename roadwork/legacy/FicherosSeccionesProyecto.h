#pragma once
// The project's two section sets as the older road stake-outs take them.
// The project file keeps every cross-section file in one numbered list, into
// which an older project file's entries of the two kinds were carried in
// that order: the first file holds the modified sections, the design ones;
// the second the plain cross sections drawn beside them.

// Each path (256 characters) the file of its set, or empty when the list has
// no such entry. 1, or -1 when the project file cannot be read.
int FicherosSeccionesProyecto(char* modificados, char* transversales);
