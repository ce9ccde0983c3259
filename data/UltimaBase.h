#pragma once
// The last-station file "ultBase.txt" in the project folder: base name,
// orientation correction (gon), instrument height and target height (m).

// Writes the current station into the file, replacing it; when it cannot be
// written the old file stays, the user is told and the answer is 0.
int GuardarUltimaBase();

// Restores the station the project was left with from the file, with the
// coordinates and scale factor of its base when the bases file has it. A
// file whose numbers are not numbers restores nothing and is named to the
// user.
void RecuperarUltimaEstacion();
