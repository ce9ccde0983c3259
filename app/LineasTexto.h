#pragma once
// How the program cuts text files into lines lives in compartido/, so that
// the plug-ins read the data files line by line exactly as the program does.
#include "compartido/LineasTexto.h"
