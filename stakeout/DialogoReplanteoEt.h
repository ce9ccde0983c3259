#pragma once
// The stake-out and road dialogs that measure with the instrument share
// their key, touch and OK handling and their reading follower:
//  - the quick key (the configuration's, or the dialog's own) measures,
//    after moving the focus to Grabar where the dialog has one;
//  - a touch goes to the dialog's drawing window when it falls on it;
//  - OK is refused while the first view is being drawn; otherwise the
//    polling is paused, the follower stopped and the dialog ended.
// The follower stops for good when the window goes, however the dialog
// ends (its cancel or EndDialog from outside as well): the reading
// functions draw in its drawing window from the status line's worker. Each
// dialog still stops it in its own destructor (CerrarSeguimiento), before
// its members go, for a dialog whose window never came.
#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/SeguidorLecturas.h"

class DialogoReplanteoEt : public CReplanteoComunEt, public CDialogoBRENZO {
public:
    DialogoReplanteoEt(UINT plantilla, CWnd* padre) : CDialogoBRENZO(plantilla, padre) {}

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    virtual void Medir() = 0;

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint punto);
    afx_msg void OnLButtonUp(UINT flags, CPoint punto);
    afx_msg void OnDestroy();

    // The drawing window touches go to.
    virtual CBrenzCAD* VentanaReplanteo() = 0;
    // The key that measures.
    virtual int TeclaMedir() const;
    // The control that takes the focus before the quick key measures; none
    // by default.
    virtual CWnd* FocoAntesDeMedir() { return nullptr; }
    // OK does nothing while this answers true (the first view being drawn).
    virtual bool Ocupado() const = 0;

    SeguidorLecturas seguidor;

    DECLARE_MESSAGE_MAP()
};
