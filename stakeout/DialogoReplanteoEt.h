#pragma once
// The stake-out and road dialogs that measure with the instrument share
// their key, touch and OK handling and their reading follower:
//  - the quick key (the configuration's, or the dialog's own) measures,
//    after moving the focus to Grabar where the dialog has one;
//  - a touch goes to the dialog's drawing window when it falls on it;
//  - OK is refused while the first view is being drawn; otherwise the
//    polling is paused, the follower stopped and the dialog ended.
// The follower stops for good when the window goes, however the dialog
// ends (its cancel or EndDialog from outside as well). Each dialog still
// stops it in its own destructor (CerrarSeguimiento), before its members go,
// for a dialog whose window never came.
//
// A reading function, run by the status line's worker after each poll
// cycle, opens the same way in every dialog: it takes the cycle's reading
// (LecturaDelCiclo) and hands it to the interface thread (EntregarLectura),
// where the dialog works it out. Only the counting of cycles without a
// reading stays on the worker; the station, the settings and the windows
// are the interface thread's alone.
//
// A reading's fault goes to MensajeErrorLectura, not straight to a box: a
// polled reading does not bring back, cycle after cycle, the box the user
// has just closed (stakeout/AvisosLectura.h).
//
// The orientation may stop standing while a dialog is open (its reference
// check sets the circle): from then on a polled reading is dropped with that
// fault, and each dialog's Medir and Grabar refuse (OrientacionParaMedir).
// Each refusal also takes the guidance of the last reading off the screen
// (OlvidarGuia): it came from a circle the instrument may no longer hold.
//
// So does every reading Medir starts (LeerJalonNuevo, LeerLecturaNueva),
// before the instrument is asked: while it measures, and when it gives
// nothing, the rod may stand anywhere, and neither the screen nor Grabar
// goes on from where it stood. A change of target does the same, and so do
// a prism search (BuscarPrisma) and a rod the poller has lost (SeguirCiclo).
#include <functional>
#include <string>

#include "app/dialogs/CDialogoBRENZO.h"
#include "cad/CBrenzCAD.h"
#include "stakeout/AvisosLectura.h"
#include "stakeout/CReplanteoComunEt.h"
#include "stakeout/LecturaCiclo.h"
#include "stakeout/SeguidorLecturas.h"

class DialogoReplanteoEt : public CReplanteoComunEt, public CDialogoBRENZO {
public:
    DialogoReplanteoEt(UINT plantilla, CWnd* padre) : CDialogoBRENZO(plantilla, padre) {}

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    virtual void Medir() = 0;
    // After something that may have set the circle (the options' reference
    // check): the guidance goes at once when the orientation no longer stands.
    void OlvidarGuiaSiNoOrientada();
    // A prism search (`buscar`: Medir's in remote mode, or the options'
    // search of a tracking instrument): the instrument turns off the rod it
    // read, so that reading's guidance goes first; the next reading brings
    // its own, and a search that finds nothing leaves none.
    void BuscarPrisma(int (*buscar)());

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
    // The last reading and all that was drawn from it go: the guidance
    // texts, the rod on the map or section, and the reading Grabar would
    // record.
    virtual void OlvidarGuia() = 0;

    // Medir and Grabar ask first: 1 when the orientation stands; otherwise
    // 0 after the box, the guidance forgotten.
    int OrientacionParaMedir();
    // The reading of Medir with the guidance of the last one forgotten as it
    // starts: LeerJalon's steps, or one full reading in `modo` with the
    // polling paused around it. 1 with distance, horizontal and vertical
    // angle in `lectura`; 0 after the reading's own box, nothing shown.
    int LeerJalonNuevo(CWnd* medir, int* preguntarAlturaCero, int modoLectura, double lectura[3]);
    int LeerLecturaNueva(double lectura[3], int modo);
    // Grabar of a dialog that may also note the point in the field book:
    // besides, the book's last station line brought to this set-up before
    // anything is recorded (ActualizarEstacionLibreta); 0 after its box.
    int OrientacionParaGrabarEnLibreta();

    // A poll cycle's reading, taken on the status line's worker. Taking it
    // enters the follower first, so that closing waits for the reading
    // function to leave; there is none when the dialog no longer wants
    // readings or, with `soloConTracking`, when the instrument tracks and
    // tracking is off (the cycle measured nothing of the rod).
    class LecturaDelCiclo {
    public:
        explicit LecturaDelCiclo(DialogoReplanteoEt& dialogo, bool soloConTracking = true);
        LecturaDelCiclo(const LecturaDelCiclo&) = delete;
        LecturaDelCiclo& operator=(const LecturaDelCiclo&) = delete;
        explicit operator bool() const { return tomada; }

        double distancia = 0.0, horizontal = 0.0, vertical = 0.0;

    private:
        SeguidorLecturas::Entrada entrada;
        bool tomada = false;
    };
    using AlRecibirLectura = std::function<void(double distancia, double horizontal, double vertical)>;
    // Hands the reading to the interface thread, where `recibir` gets the
    // newest one: however many cycles come before that thread takes it, one
    // call is on its way. `esperar`: the worker waits for that call.
    void EntregarLectura(const LecturaDelCiclo& lectura, AlRecibirLectura recibir, bool esperar = false);
    // Runs `trabajo` on the interface thread while this dialog is there,
    // still wants readings and has its window; otherwise it is dropped.
    void EntregarAVentana(std::function<void()> trabajo, bool esperar = false);
    // What a reading function does with the cycle's reading: a reading of
    // the rod goes to `recibir` (EntregarLectura); once CICLOS_SIN_LECTURA
    // cycles in a row have read no rod, the rod counts as lost and the
    // guidance of its last reading goes (OlvidarGuia, on the interface
    // thread, while `guiando` says a reading still guides and none is being
    // worked out), as after a Medir that read nothing.
    void SeguirCiclo(const LecturaDelCiclo& lectura, AlRecibirLectura recibir, std::function<bool()> guiando,
                     bool esperar = false);

    // The error box of a reading's fault: always for a reading the user
    // asked for; for a polled one (worked out inside EntregarLectura) only
    // when the fault is not the last one shown.
    void MensajeErrorLectura(const std::string& texto);
    void MensajeErrorLectura(int catalogo, int grupo, int numero);
    // Medir calls it first: the fault of the reading it brings shows its box,
    // in remote mode too, where that reading comes through the polling.
    void MedidaPedida() { avisos.MedidaPedida(); }
    // For a dialog that has every poll cycle handed over: this one read
    // nothing of the rod, which forgets no fault.
    void LecturaVacia() { avisos.SinLectura(); }

    SeguidorLecturas seguidor;
    // The poll cycles without a reading of the rod, and the reading being
    // worked out on the interface thread.
    RecepcionLecturas recepcion;

private:
    AvisosLectura avisos;
    // LeerLecturaNueva's question on a pole of 0 m, once a dialog as
    // LeerJalon asks it.
    int preguntarAlturaCeroLectura = 1;

    DECLARE_MESSAGE_MAP()
};
