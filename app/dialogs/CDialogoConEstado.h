#pragma once
// The light base dialog with a live instrument status line in its control
// 1710, refreshed by a poller that the dialog pauses around its own
// measurements and stops when it closes.
#include "app/dialogs/CDialogoZUVEX.h"
#include "app/dialogs/LineaEstado.h"
#include "app/dialogs/VentanaMarcadorLectura.h"

constexpr int IdLineaEstadoLigera = 1710;

class CDialogoConEstado : public CDialogoZUVEX {
public:
    CDialogoConEstado();
    explicit CDialogoConEstado(UINT plantilla, CWnd* padre = nullptr);
    ~CDialogoConEstado() override;

    void InicializarEstado();
    void ActivarEstadoEquipo(int idControl);
    void ActivarEstadoEquipoDiferencia(int idControl);
    void FijarObjetivo(double direccion, double distancia);
    void FijarFuncionLectura(FuncionLectura funcion, void* contexto);
    void PausarLecturaEstado();
    int ReanudarLecturaEstado();
    void AnularAvisoSonoro();
    // Moves the marker of the open data-collection drawing window
    // (CADLecturaActual) to the point of a reading (metres, gon).
    void MoverMarcadorLectura(double distancia, double horizontal, double cenital);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnDestroy();

    bool LecturaTerminada() const { return m_linea->hiloTerminado.load() != 0; }
    std::shared_ptr<EstadoLinea> Linea() const { return m_linea; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void Reiniciar(int diferencia);
    void Cerrar(int resultado);

    std::shared_ptr<EstadoLinea> m_linea;
    CFont FuenteEstado;
};
