#pragma once
// "Perfil Rápido": the profile of a section across a surface as a green line
// of elevation (exaggerated 1.5 times) against the distance from the first
// crossing, with the true first and last elevations.
#include <utility>

#include "app/Vector.h"
#include "app/dialogs/CDialogoZUVEX.h"
#include "calc/NubePuntos.h"
#include "common/VistaDibujo.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_PERFIL_RAPIDO = 370;
constexpr int IDC_PR_AREA = 1199;
constexpr int IDC_PR_COTA_INICIAL = 1431;
constexpr int IDC_PR_COTA_FINAL = 1435;
constexpr double EXAGERACION_PERFIL_RAPIDO = 1.5;

class CPerfilRapidoDlg : public CDialogoZUVEX {
public:
    explicit CPerfilRapidoDlg(CWnd* padre = nullptr);

    // One pair (distance along the section from the first point, elevation)
    // per point, the distance summed in plan from point to point.
    void CargarPerfil(const NubePuntos& puntos);
    const Vector<std::pair<double, double>>& Perfil() const { return m_perfil; }

    BOOL OnInitDialog() override;
    void Dibujar();
    VistaDibujo& Vista() { return m_vista; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    Vector<std::pair<double, double>> m_perfil{128};
    VistaDibujo m_vista;
    CString m_textoCotaFinal;
    CString m_textoCotaInicial;
    CStatic m_panel;
};
