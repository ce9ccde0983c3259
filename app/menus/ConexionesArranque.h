#pragma once
// Puts the program together before it runs: the services the lower layers
// ask for by hook, and the steps of start-up that sit above the application
// object. main() calls it once, first.
void ConectarServiciosPrograma();
