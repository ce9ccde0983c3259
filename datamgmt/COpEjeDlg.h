#pragma once
// "Ejes": the manager of the project's alignment table. Besides choosing,
// creating and deleting the file it opens the alignment editor, draws the
// alignments with the chainage of a designated point, runs the point at a
// chainage in plan, and writes an alignment from a polyline of the
// project's cartography.
#include "datamgmt/COpFicheroDlg.h"

struct Eje_t;
class InfoElementoCAD;
class CBrenzCAD;

constexpr int IDD_OP_EJES = 215;

class COpEjeDlg : public COpFicheroDlg {
public:
    explicit COpEjeDlg(CWnd* padre = nullptr);
    ~COpEjeDlg() override;

    BOOL OnInitDialog() override;

    void OnEditar();
    void OnDibujar();
    void OnCalcular();
    void OnConvertirPolilinea();
    // A straight alignment measured in the field into a file chosen to save.
    void OnEjeAPartirDePuntos();
    // The vertices of the picked element, one line each of an alignment
    // table of straights (chainage, X, Y, azimuth, 0, 0) with running
    // chainages; the last vertex repeats the last azimuth. 1 when written;
    // the file is not touched when the element has fewer than two vertices
    // (error `pocosVertices`), error `noEscrito` when it cannot be written.
    static int EscribirEjeDesdePolilinea(const InfoElementoCAD& info, const char* ruta,
                                         ClaveCatalogo pocosVertices = {0, 3, 97},
                                         ClaveCatalogo noEscrito = {0, 3, 98});
    // The information text of a designated point: its chainage, position,
    // azimuth, clothoid parameter and radius; empty outside the alignment.
    static std::string TextoPkEnPunto(double x, double y, int n, Eje_t* tabla);

    Eje_t* TablaEje = nullptr;
    int NumRegistrosEje = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void DesignarPk(CBrenzCAD* cad, std::intptr_t argumento);
};
