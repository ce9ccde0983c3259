#pragma once
// The points measured from the set-ups the user chooses in the project's
// field book, computed and shown to be merged into the points file; asked
// again until no set-up is chosen.
class CWnd;

void CalcularPuntosLibreta(CWnd* padre);
