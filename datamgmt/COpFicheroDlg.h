#pragma once
// The shared part of the data-file managers: the project's file of one data
// kind shown at the bottom of the dialog, and the three buttons that choose
// another existing file, create a new empty one or delete one, keeping the
// project file in step. Each manager adds the buttons of its kind (editor,
// listing, drawing, calculations) and says where it differs.
#include <cstddef>
#include <cstdio>
#include <string>

#include "app/dialogs/CDialogoZUVEX.h"
#include "data/RegistrosFichero.h"

class CDC;

// Buttons every manager shares, and the ones of single managers.
constexpr int IDC_OP_SELECCIONAR = 1101;
constexpr int IDC_OP_NUEVO = 1102;
constexpr int IDC_OP_BORRAR = 1103;
constexpr int IDC_OP_EDITAR = 1104;
constexpr int IDC_OP_DIBUJAR = 1105;
constexpr int IDC_OP_LISTADO = 1106;
constexpr int IDC_OP_CALCULAR = 1107;
constexpr int IDC_OP_TOMAR_BASE = 1110;
constexpr int IDC_OP_CREAR_BASE = 1111;
constexpr int IDC_OP_EJE_PUNTOS = 1112;
constexpr int IDC_OP_POLILINEA = 1113;
constexpr int IDC_OP_TOMAR_PUNTOS = 1114;
constexpr int IDC_OP_MALLA = 1115;
constexpr int IDC_OP_TRASLADAR = 1116;
constexpr int IDC_OP_GIRAR = 1117;
constexpr int IDC_OP_A_PUNTOS = 1118;
constexpr int IDC_OP_POSICIONAMIENTOS = 1120;
constexpr int IDC_OP_LECTURA_PUNTOS = 1121;
constexpr int IDC_OP_LECTURA_ESTACIONES = 1122;

// Dialog results beside OK and cancel.
constexpr int RESULTADO_PROYECTO_ILEGIBLE = -2000;

// A catalogue entry; catalogo -1 for none.
struct ClaveCatalogo {
    int catalogo = -1, grupo = 0, numero = 0;
};

// How one manager's shared operations differ from the others'.
struct PerfilGestor {
    PerfilGestor(int tipoDatos, ClaveCatalogo sinFicheroActual, ClaveCatalogo noCreadoFichero,
                 ClaveCatalogo noBorradoFichero)
        : tipo(tipoDatos), sinFichero(sinFicheroActual), noCreado(noCreadoFichero), noBorrado(noBorradoFichero)
    {
    }

    int tipo = 0;                       // TipoFicheroDatos
    ClaveCatalogo sinFichero;           // warning: no current file
    ClaveCatalogo noCreado;             // error: the new file cannot be created
    ClaveCatalogo noBorrado;            // error: the file cannot be deleted
    ClaveCatalogo creado{0, 4, 71};     // information after a creation
    ClaveCatalogo borrado{0, 4, 72};    // information after a deletion
    // Choosing or creating empties the current file before the file dialog
    // and clears the flag; the bases manager keeps both until a file is chosen.
    bool vaciarAlElegir = true;
    bool borrarFlagAlElegir = true;
    // The question before a deletion: "%s %s?" with (0,3,114), or this text
    // (a format taking the path) when given.
    const char* preguntaBorrar = nullptr;
    // Result of the dialog when the project file cannot be read; the surfaces
    // manager stays open.
    int resultadoIlegible = IDCANCEL;
    bool seguirSiIlegible = false;
    // File dialog of "Seleccionar": its title ("" the default) and filter choice.
    const char* tituloAbrir = "";
    int filtroAbrir = 0;
};

// A button and its text.
struct TextoBoton {
    int id;
    ClaveCatalogo texto;
};

class COpFicheroDlg : public CDialogoZUVEX {
public:
    COpFicheroDlg(UINT plantilla, CWnd* padre, const PerfilGestor& perfil);

    BOOL OnInitDialog() override;

    void OnSeleccionar();
    void OnNuevoFichero();
    void OnBorrarFichero();
    // Redraws the status line at the bottom of the dialog.
    void PintarEstadoFichero();
    // The text the status line shows for the current file.
    virtual std::string TextoEstado() const;

    char FicheroActual[260] = {};
    int HayFichero = 0;

protected:
    // Makes FicheroActual the project's file of the kind: one rewrite of the
    // project file that replaces the entry it had. 0 when the project file
    // cannot be read or written (its functions have told the user).
    int RegistrarEnProyecto();
    // What a manager does after a file was chosen or created and registered.
    virtual void TrasRegistrar(bool creado) { (void)creado; }
    // What a manager does after a file was deleted.
    virtual void TrasBorrar() {}
    // 1 when there is a current file, else the manager's warning and 0.
    int ExigirFichero();
    // Without a set-up, the angular orientation first; 0 when it was given up.
    int Estacionar();
    // The record editor protocol: the file, from no record, in mode 2 when the
    // file holds records (or cannot be opened), else mode 1 (a new record).
    template <class Editor>
    void AbrirEditor(Editor& editor, char* ruta, std::size_t tamano, int& registro, int& modo);
    // Sets the title (catalogue key) and each listed button's text; a key of
    // catalogue -1 keeps the template's text.
    void FijarTextos(ClaveCatalogo titulo, const TextoBoton* textos, std::size_t cuantos);
    template <std::size_t N>
    void FijarTextos(ClaveCatalogo titulo, const TextoBoton (&textos)[N])
    {
        FijarTextos(titulo, textos, N);
    }

    afx_msg void OnPaint();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    PerfilGestor perfil;

private:
    // The file dialog (open or save) for the current file; 0 when cancelled.
    int ElegirFicheroActual(int abrir);
    void DibujarEstado(CDC& dc);
};

template <class Editor>
void COpFicheroDlg::AbrirEditor(Editor& editor, char* ruta, std::size_t tamano, int& registro, int& modo)
{
    if (!ExigirFichero())
        return;
    const int n = ContarRegistros(FicheroActual);
    std::snprintf(ruta, tamano, "%s", FicheroActual);
    registro = -1;
    modo = n == 0 ? 1 : 2;
    editor.DoModal();
}
