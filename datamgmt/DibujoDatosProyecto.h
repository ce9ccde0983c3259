#pragma once
// A drawing window dialog of the project's data: what the project-data
// loader reads into it, the on-screen menu it offers, and what a designated
// point shows. The status strip stays suspended.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/Vector.h"
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "data/ListaCodigos.h"

class CWnd;

struct DibujoDatosProyecto {
    // Content codes the loader reads, in order.
    Vector<int> codigos{16};
    // The properties option, and the information option (bitmaps 518, 519).
    bool propiedades = false;
    bool informacion = false;
    // A layer made visible once the data is loaded (the status layer); none when empty.
    char capaVisible[256] = "";
    // Layers on which a designated point looks for the nearest element;
    // none and no `designar`: no designation offered.
    Vector<codigo_t> capasDesignar{4};
    // A designation of the caller's own in place of the nearest element.
    FuncionCAD designar = nullptr;
    std::intptr_t argumentoDesignar = 0;
    // Title: catalogue text (0, 1, titulo); none when 0.
    int titulo = 0;
    // After the window closed with OK: the element picked with the
    // information tool, when there was one.
    bool hayDesignado = false;
    InfoElementoCAD designado;

    DibujoDatosProyecto(std::initializer_list<int> contenidos, std::initializer_list<const char*> capas);
};

// Runs the drawing window dialog; answers its result.
int MostrarDibujoDatosProyecto(CWnd* padre, DibujoDatosProyecto& dibujo);

// A designation that shows a text about the designated point itself
// (`texto` of its x and y): nothing for an unset point; an empty text, for a
// point outside what the text describes, shows no box.
void MostrarTextoPuntoDesignado(CBrenzCAD* cad, const std::function<std::string(double x, double y)>& texto);
