#pragma once
// The project's shapefiles as a tree of folders and file names, with a
// pop-up menu on the title bar to add one, view them all in a drawing window
// or take one off the list.
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/Controls.h"

constexpr int IDD_GESTION_SHAPE = 886;
constexpr int IDC_GS_ARBOL = 1102;
// A project lists at most this many shapefiles.
constexpr int MAX_SHAPES_PROYECTO = 10;

class CGestionShapeDlg : public CDialogoBRENZO {
public:
    explicit CGestionShapeDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    void RellenarArbol();
    void AnadirShape();
    void QuitarShape();
    void VerShapes();
    // Takes a chosen shapefile off the list and deletes it, after asking.
    void BorrarShape();

    const std::string& CarpetaRecordada() const { return m_carpeta; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    static void Menu(void* contexto, int valor);

    CTreeCtrl m_arbol;
    // The folder whose branch is opened after a refresh.
    std::string m_carpeta;
};
