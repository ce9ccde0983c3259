#pragma once
// "Comprobando batería de estación...": a modal notice while a worker asks
// the instrument for its battery level; it closes itself when the answer
// comes.
#include <atomic>
#include <thread>

#include "platform/Dialog.h"

constexpr int IDD_AVISO_BATERIA = 419;
constexpr int IDC_AB_TEXTO = 1067;

class CAvisoBateriaDlg : public CDialog {
public:
    explicit CAvisoBateriaDlg(CWnd* padre = nullptr);
    ~CAvisoBateriaDlg() override;

    BOOL OnInitDialog() override;
    // The worker has ended when this returns, so the level is final.
    INT_PTR DoModal() override;

    // -1 until read, and when the instrument could not say.
    std::atomic<int> NivelBateria{-1};

private:
    void EsperarLector();

    std::thread lector;
};
