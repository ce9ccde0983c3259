#pragma once
// The quick key of the configuration: a key press that measures in the
// stake-out and point-analysis screens.
struct MSG;

bool EsTeclaRapida(const MSG* msg);
