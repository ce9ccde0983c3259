#pragma once
// "Leyendo Punto": the progress dialog shown while a worker thread takes the
// full reading of a Geodimeter 600. Only the worker ends it, once the
// instrument has answered or given up, so that it never writes into a dialog
// that is gone; the caller reads the results after the modal loop returns.
#include <atomic>
#include <mutex>
#include <thread>

#include "drivers/quidan/CNonFSDialog.h"
#include "platform/Controls.h"
#include "platform/DialogTemplate.h"

constexpr UINT IDD_LECTURA = 102;
constexpr int IDC_LECTURA_PROGRESO = 1000;

// The library's template of the dialog, in force while LecturaCompleta shows it.
extern const ostrel::platform::DialogTemplate PlantillaLectura;

class CLecturaDlg : public CNonFSDialog {
public:
    CLecturaDlg();
    ~CLecturaDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Neither Enter nor Escape ends the reading.
    void OnOK() override {}
    void OnCancel() override {}

    // Tells the worker to stop and waits for it; after this it touches
    // nothing of the dialog. Called once the modal loop has returned.
    void Terminar();

    // The worker's results, 0 until it ends: gon, gon and metres (slope),
    // and whether a whole reading came (1) or none did (0).
    double m_vertical = 0;
    double m_horizontal = 0;
    double m_inclinada = 0;
    int m_leida = 0;

protected:
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    LRESULT OnLecturaTerminada(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Trabajar();

    CProgressCtrl m_progreso;
    int m_posicion = 1;
    UINT_PTR m_idTemporizador = 0;
    std::thread m_hilo;
    // The worker hands its results over and posts the end of the reading
    // only while the window is there: its destruction and Terminar close
    // this under the lock, so the worker never reaches a window that is gone.
    std::mutex m_cerrojo;
    bool m_ventanaAbierta = true;
    std::atomic<bool> m_parar {false};
};
