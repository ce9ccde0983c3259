#pragma once
// "Dibujo de Superficie": a triangulated surface drawn as its edges, with zoom
// and pan, the elevation under a touch and a quick profile between two
// touches. The surface is read from its file when the view is made; a file
// that cannot be read gives an empty view.
#include "calc/Superficie.h"
#include "datamgmt/CDialogoVista.h"
#include "datamgmt/legacy/DibujoSuperficie.h"
#include "platform/CString.h"

constexpr int IDD_DIBUJAR_SUPERFICIE = 369;
constexpr int IDC_DS_AREA = 1176;
constexpr int IDC_DS_COTA = 1535;
constexpr int IDC_DS_PERFIL = 1536;
constexpr int IDC_DS_TEXTO_COTA = 1610;

class CDibujarSuperficieDLG : public CDialogoVista {
public:
    explicit CDibujarSuperficieDLG(const char* rutaSuperficie);

    BOOL OnInitDialog() override;
    void EjecutarModo() override;

    const CString& TextoCota() const { return m_textoCota; }
    int PrimerPuntoFijado() const { return m_herramientas.PrimerPuntoFijado; }
    Superficie& SuperficieLeida() { return m_superficie; }
    const AristasSuperficie& Aristas() const { return m_aristas; }

protected:
    void ConstruirDibujo() override;
    // Every tool button also clears the elevation shown.
    void ElegirHerramienta(int modo) override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnCota();
    afx_msg void OnPerfil();
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    DECLARE_MESSAGE_MAP()

private:
    void PerfilRapido();

    CBitmapButton m_botonPerfil;
    CString m_textoCota;
    Superficie m_superficie;
    AristasSuperficie m_aristas;
};
