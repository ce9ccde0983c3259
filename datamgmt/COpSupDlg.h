#pragma once
// "Superficies": the manager of the project's surface file: choose or delete
// it, and see the project's surface with the elevation at a designated point.
#include "calc/Superficie.h"
#include "datamgmt/COpFicheroDlg.h"

class CBrenzCAD;

constexpr int IDD_OP_SUPERFICIES = 368;

class COpSupDlg : public COpFicheroDlg {
public:
    explicit COpSupDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    std::string TextoEstado() const override;
    void OnVer();
    // The information text of a designated point: its position and the
    // surface's elevation there; empty outside the surface.
    std::string TextoCotaEnPunto(double x, double y);

    Superficie SuperficieActual;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void DesignarCota(CBrenzCAD* cad, std::intptr_t argumento);
};
