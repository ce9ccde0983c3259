#pragma once
// A drawing window dialog of the project's data: what the project-data
// loader reads into it, the on-screen menu it offers, and what a designated
// point shows. The status strip stays suspended.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/Vector.h"
#include "cad/CBrenzCAD.h"
#include "cad/InfoElementoCAD.h"
#include "data/ListaCodigos.h"

class CWnd;
class CBrenzcadLeyendoDlg;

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
    // Title: this text when given, else catalogue text (0, 1, titulo); none when 0.
    int titulo = 0;
    char textoTitulo[256] = "";
    // A profile: drawn at the process-wide vertical factor, with the factor
    // option (bitmaps 728, 725) reading it again through its loader, which
    // therefore lives as long as this drawing.
    bool perfil = false;
    std::unique_ptr<CBrenzcadLeyendoDlg> cargador;
    // A drawing that is no plan (a profile is none either) neither takes
    // nor leaves the plan drawings' view.
    bool vistaPlano = true;
    // The measuring tool is left out of the menu.
    bool sinMedir = false;
    // The rubber-line option (bitmaps 499, 500) and what runs when a line ends.
    FuncionCAD lineaElastica = nullptr;
    std::intptr_t argumentoLineaElastica = 0;
    // The ends of the section the loader cuts through the surface: the
    // rubber line of another drawing.
    bool haySeccion = false;
    Punto3D inicioSeccion;
    Punto3D finSeccion;
    // After the window closed with OK: the element picked with the
    // information tool, when there was one.
    bool hayDesignado = false;
    InfoElementoCAD designado;

    DibujoDatosProyecto(std::initializer_list<int> contenidos, std::initializer_list<const char*> capas);
    ~DibujoDatosProyecto();
};

// Runs the drawing window dialog; answers its result.
int MostrarDibujoDatosProyecto(CWnd* padre, DibujoDatosProyecto& dibujo);

// A designation that shows a text about the designated point itself
// (`texto` of its x and y): nothing for an unset point; an empty text, for a
// point outside what the text describes, shows no box.
void MostrarTextoPuntoDesignado(CBrenzCAD* cad, const std::function<std::string(double x, double y)>& texto);
