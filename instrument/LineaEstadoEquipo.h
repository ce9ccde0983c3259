#pragma once
// Hands the instrument's wrappers to the base dialogs' status line, which
// sits below this layer and reaches the instrument only through the table it
// is given. Start-up calls it once, before any dialog opens.
void ConectarLineaEstadoEquipo();
