#pragma once
// The raster images of the current project: a tree of their folders and
// files, and adding (after a check of the file), removing and viewing them.
// The list itself lives in the project file.
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_GESTION_IMAGENES = 886;
constexpr int IDC_GI_ARBOL = 1102;
constexpr int IDC_GI_PORCENTAJE = 1853;
constexpr int IDC_GI_PROGRESO = 1854;
constexpr int IDC_GI_CANCELAR = 1256;

// Most images a project lists.
constexpr int MAXIMO_IMAGENES_PROYECTO = 10;

class CGestionImagenesDlg : public CDialogoBRENZO {
public:
    explicit CGestionImagenesDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void RellenarArbol();
    void AnadirImagen();
    void QuitarImagen();
    void VerImagenes();

    // The title-bar button's pop-up.
    static void MenuTitulo(void* dlg, int valor);

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The JPEG checks before it is added: world file (the default one
    // written when missing), size and a test decoding.
    bool ComprobarJPEG(const char* ruta);

    CTreeCtrl m_arbol;
    char m_carpetaSeleccionada[256] = "";
};

// Writes the world file that places an image with its upper-left corner at
// the origin, one unit a pixel; false when it cannot be written.
bool EscribirFicheroMundoDefecto(const char* ruta);
