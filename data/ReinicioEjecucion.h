#pragma once
// The globals of a run that start-up clears once the configuration is loaded:
// no current project nor results file, no last orientation, the field book's
// scratch name back to "lecturas". Start-up hands it to
// FijarReinicioEjecucion (app/Configuracion.h).
void ReiniciarEjecucion();
