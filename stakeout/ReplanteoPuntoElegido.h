#pragma once
// The point stake-out as the stake-out menu opens it: the design point is
// chosen in the point input (by name from the points or bases file, on the
// drawing, or typed) and staked out; when the stake-out ends the point input
// comes back for the next one, until the user cancels it.
class CWnd;

void ReplantearPuntosElegidos(CWnd* padre);
