#pragma once
// The two conversions of the data files menu.

// Cross sections to a longitudinal profile: asks for the output ("lon") and
// the cross-section file ("tra"), writes the profile, makes it the
// project's longitudinal file and opens its listing when it came out empty,
// else its drawing (parent: `ventana`). A cross-section file that cannot be
// read is reported and nothing is written. 1 when the profile was written.
int ConvertirTransversalALongitudinal(void* ventana);

// Stake-out results to points: the project's results file written as a new
// points file chosen by the user, the points named 1, 2, 3 ... It does not
// become the project's points file. 1 when written.
int ConvertirResultadosAPuntos();
