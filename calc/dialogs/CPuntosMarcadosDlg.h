#pragma once
// What the rotation and the translation of points share: the points list of
// the point selection with its marks, the origin taken from the point input,
// and writing the list back to the project's points file.
#include <string>
#include <vector>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

class CPuntosSeleccionarDlg;

constexpr int IDC_PM_ORIGEN_X = 1451;
constexpr int IDC_PM_ORIGEN_Y = 1452;
constexpr int IDC_PM_DESIGNAR = 1256;
constexpr int IDC_PM_CANCELAR = 1499;
constexpr int IDC_PM_GRUPO_ORIGEN = 1149;
constexpr int IDC_PM_ETIQUETA_X = 1299;
constexpr int IDC_PM_ETIQUETA_Y = 1300;

class CPuntosMarcadosDlg : public CDialogoBRENZO {
public:
    CPuntosMarcadosDlg(UINT plantilla, CWnd* padre);

    // Copies the points; 1 when at least one is marked.
    int AsignarPuntos(const Vector<Pun_t>& puntos);
    // The same from the point selection, which also keeps the second texts
    // the points had in the file: they are written back as they were.
    int AsignarPuntos(const CPuntosSeleccionarDlg& seleccion);

    const Vector<Pun_t>& Puntos() const { return m_puntos; }

protected:
    // Finds the project's points file; closes after error (c,g,n) without one.
    BOOL IniciarPuntos(int catalogo, int grupo, int numero);
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnDesignar();
    afx_msg void OnCancelar() { OnCancel(); }
    // Shows the origin in its edits after it was designated.
    virtual void MostrarOrigen();
    // Writes the list back with the marks taken off; information (c,g,n) or
    // error (c,g,n) after it, then the dialog closes with OK. A list that is
    // not the whole points file is never written: the error is shown; nor is
    // one over a file another program wrote since, unless the user gives up
    // that change.
    void EscribirYCerrar(int grupoBien, int numeroBien, int grupoMal, int numeroMal);

    Vector<Pun_t> m_puntos{128};
    LecturaEntera m_puntosEnteros;
    char m_ruta[256] = {};
    Punto3D m_origen;
    CString m_origenX, m_origenY;

private:
    std::vector<std::string> m_segundosTextos;
};
