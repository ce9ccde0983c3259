#pragma once
// The record editors of the road and bases files: one record of a data file
// shown in edit fields, walked through the file with "<", ">", "<<" and ">>",
// searched, added and deleted. The shown record is written back, when it
// changed, as the user leaves it; every change reaches the file at once.
//
// Opening modes (ModoApertura): 0 one new record only (bases), 1 a file
// without records (the editor starts with a new record), 2 browsing from the
// last record, 3 browsing from RegistroActual. While NuevoRegistro is 1 a new
// record is being entered and the record buttons are hidden.
//
// Each editor gives its file kind, its fields and their checks; this class
// holds the shared flow.
#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/Validacion.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/TiposFicheroDatos.h"
#include "platform/CString.h"
#include "platform/Controls.h"

// The record buttons, the same in every editor's template.
constexpr int IDC_EDR_NUEVO = 1016;
constexpr int IDC_EDR_BORRAR = 1019;
constexpr int IDC_EDR_BUSCAR = 1020;
constexpr int IDC_EDR_SALIR = 1024;
constexpr int IDC_EDR_ANTERIOR = 1041;
constexpr int IDC_EDR_SIGUIENTE = 1042;
constexpr int IDC_EDR_ULTIMO = 1043;
constexpr int IDC_EDR_PRIMERO = 1044;

// A catalogue text (catalogue, group, number).
struct ClaveMensajeEditor {
    int catalogo, grupo, numero;
};

// What one editor's file and messages are.
struct AjustesEditor {
    ClaveMensajeEditor titulo;
    TipoFicheroDatos tipo;
    int tamanoRegistro;
    // Order of the records in the file.
    int (*comparar)(const void* a, const void* b);
    int campoClave;  // control that holds the record's key
    ClaveMensajeEditor duplicado, guardarFallo, existe, anadirFallo, borrarFallo;
    // The delete question: this text, or the catalogue's (0,4,127) when null.
    const char* preguntaBorrar;
};

class CEditarRegistroDlg : public CDialogoBRENZO {
public:
    CEditarRegistroDlg(UINT plantilla, const AjustesEditor& ajustes, CWnd* padre);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int RegistroActual = 0;
    int ModoApertura = 0;
    int NuevoRegistro = 0;
    char RutaFichero[260];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg virtual void OnSiguiente();
    afx_msg virtual void OnAnterior();
    afx_msg virtual void OnUltimo();
    afx_msg virtual void OnPrimero();
    afx_msg virtual void OnBuscar();
    afx_msg virtual void OnNuevo();
    afx_msg virtual void OnBorrar();
    afx_msg virtual void OnSalir() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

protected:
    // What each editor gives.
    // Display texts of record i into TextosRegistro (what the fields are
    // given, kept until another record is shown); 0 when it cannot be read.
    virtual int LeerTextos(int i) = 0;
    // TextosRegistro into the fields.
    virtual void TextosACampos() = 0;
    // The fields' checks in the editor's order, the duplicate key included.
    virtual int ValidarCampos() = 0;
    // 1 with its index when a record of the file has the fields' key.
    virtual int BuscarClave(int& indice) = 0;
    // The record of the fields, into zero-filled memory of the record's size.
    virtual void ConstruirRegistro(void* registro) = 0;
    virtual int RegistroCambiado(const void* leido, const void* nuevo) = 0;
    virtual void CamposPorDefecto() = 0;
    virtual void FijarEtiquetas() = 0;
    // The record read from the file last, and a scratch record, both of the
    // editor's record type.
    virtual void* Leido() = 0;
    virtual void* Nuevo() = 0;
    // After GuardarRegistro accepted a shown record (`guardado` 1 when it was
    // written), after an addition in the new-record state, after the one
    // addition of mode 0.
    virtual void RegistroAceptado(const void*, int) {}
    // Whether a changed or added record may go into the file in place of
    // record `reemplazado` (-1: added) as the other records stand; 0 after
    // telling the user, and nothing is written.
    virtual int RegistroAdmisible(const void*, int) { return 1; }
    // Writes the record admitted in place of record `reemplazado` (-1:
    // added) in one rewrite of the file; 0 when the file did not take it.
    virtual int EscribirRegistro(const void* registro, int reemplazado);
    // Takes record `indice` out of the file in one rewrite: 1 done; 0 the
    // file did not change (the editor tells why); -1 refused after telling
    // the user, the file as it was.
    virtual int QuitarRegistro(int indice);
    virtual void RegistroAnadido(const void*) {}
    virtual void RegistroAnadidoUnico(const void*) {}
    // Number of records browsed.
    virtual int Contar();
    // Run once after the base dialog's initialisation; 0 closes the editor.
    virtual int Preparar() { return 1; }
    // The record browsing starts from, and whether it moves to the last one.
    virtual int RegistroInicial() { return 0; }
    virtual bool EmpiezaEnUltimo() { return true; }

    // The shared steps.
    virtual int GuardarRegistro();
    void ActualizarNavegacion();
    virtual void MostrarRegistro();
    void MostrarNavegacion();
    void OcultarNavegacion();
    // The part of the initialisation run again when the last record was
    // deleted; the state the editor starts in is the editor's own.
    void Iniciar();
    virtual void IniciarEstado();
    enum class Paso { Siguiente, Anterior, Ultimo, Primero };
    void Mover(Paso paso);
    // 1 when the store before a move added a record that is shown instead.
    virtual int MostrarGuardado() { return 0; }

    // Field checks that put the focus on the refused field. A number is kept
    // within what the file's reader takes back (app/CamposNumericos.h), or
    // within narrower limits of its own.
    int CampoReal(const CString& texto, int id, double minimo = -VALOR_MAXIMO_CAMPO,
                  double maximo = VALOR_MAXIMO_CAMPO);
    int CampoTexto(const CString& texto, int id, int minimo, int maximo);
    // Whether the fields make the same record as the texts they were given
    // for the shown record (TextosRegistro): the user changed nothing.
    bool CamposComoMostrados(const void* nuevo);
    // 1 after the duplicate message when another record has the fields' key.
    int ClaveDuplicada();
    // The file's record as it was shown, or as this editor last wrote it.
    void AnotarRegistroMostrado();
    // With Leido() as the file has it now: whether that is still the record
    // shown. One another program changed, or that moved in the file, is
    // neither written over nor deleted.
    bool LeidoComoMostrado();
    // The same before the shown record is written over: 1 while it is; else
    // at the user's word the record is shown as it is now.
    int RegistroSigueComoMostrado();
    void Mensaje(const ClaveMensajeEditor& clave);

    const AjustesEditor& ajustes;
    std::string TextosRegistro[9];
    std::vector<unsigned char> registroMostrado;
    CBitmapButton botonNuevo, botonBuscar, botonBorrar;
};

// Text comparison of the editors: without regard to case.
int TextosDistintos(const char* a, const char* b);
