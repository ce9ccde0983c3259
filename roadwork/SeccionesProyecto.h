#pragma once
// The current project's two kinds of cross sections: the modified sections
// and the plain ones. The project file keeps every cross-section file in one
// numbered list, into which an older project file's entries of the two kinds
// were carried in that order: the list's first file stands for the modified
// sections, its second for the plain ones.

// -1 when the project file cannot be read; otherwise how many of the two
// the project names (0, 1 or 2), with their paths (256 characters each,
// empty when not named).
int LeerSeccionesProyecto(char* modificadas, char* transversales);
