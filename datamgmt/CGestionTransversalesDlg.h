#pragma once
// The project's cross-section files (at most ten) as a tree of folders and
// file names, with a title-bar menu to add one, list one in its grid or take
// one off the project. The same class carries the operations on that list
// that menus run without showing the dialog: create a new file, import one,
// delete one and generate a simple-section file. Every operation that
// registers or opens a file makes it the current cross-section file
// (FicheroTransversalActual); removing the current one empties it.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_GESTION_TRANSVERSALES = 886;
constexpr int IDC_GT_ARBOL = 1102;
constexpr int IDC_GT_PORCENTAJE = 1853;
constexpr int IDC_GT_PROGRESO = 1854;
constexpr int IDC_GT_CANCELAR = 1256;

// Most cross-section files a project lists.
constexpr int MAXIMO_FICHEROS_TRANSVERSALES = 10;

class CGestionTransversalesDlg : public CDialogoBRENZO {
public:
    explicit CGestionTransversalesDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void RellenarArbol();
    void MenuAnadirTransversal();
    void MenuListadoTransversal();
    void MenuQuitarTransversal();
    static void MostrarMenuTransversales(void* contexto, int valor);

    // Usable on a dialog that is never shown.
    void AnadirFicheroTransversales();
    void ImportarFicheroTransversales();
    void EliminarFicheroTransversales();
    void CrearFicheroSeccionSencilla();
    void MostrarListadoTransversal(const char* ruta);

    char CarpetaDesplegada[256];
    // When 1, OK needs a chosen file and leaves its path in FicheroElegido.
    int ModoSeleccion = 0;
    char FicheroElegido[256];

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The path of the file item selected in the tree; false for the root, a
    // folder or no selection.
    bool FicheroSeleccionado(char* ruta);

    CTreeCtrl Arbol;
};

// Registers a cross-section file in the project unless it lists it already:
// 1 registered, 0 already listed, -1 refused (the project unreadable or not
// writable, or ten files listed: then after warning (0,10,25)).
int RegistrarFicheroTransversales(const char* ruta);
