#pragma once
// The last-station file "ultBase.txt" in the project folder: base name,
// orientation correction (gon), instrument height and target height (m).

// Writes the current station into the file, replacing it; nothing happens
// when it cannot be written.
void GuardarUltimaBase();

// Restores the station the project was left with from the file, with the
// coordinates and scale factor of its base when the bases file has it.
void RecuperarUltimaEstacion();
