#pragma once
// "Listado": the records of one data file, or records handed over, in a
// report list with up to three action buttons. One dialog serves points,
// bases, the set-ups, point readings and readings of a field book, the
// set-ups that stand on a base of the project and a list of computed points;
// the opener makes it an editor that writes the file back on OK, a chooser
// that hands one record back, or a consultation with one action button.
#include <string>

#include "app/Vector.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroLevantamiento.h"
#include "data/FicheroPuntos.h"
#include "data/LecturaEntera.h"
#include "data/LevantamientoCompacto.h"
#include "platform/Controls.h"

constexpr int IDD_LISTADO_COMPLETO = 301;
constexpr int IDC_LC_LISTA = 1102;
constexpr int IDC_LC_INSERTAR = 1612;
constexpr int IDC_LC_EDITAR = 1613;
constexpr int IDC_LC_BORRAR = 1258;
constexpr int IDC_LC_EDITAR_LECTURA = 1614;
constexpr int IDC_LC_BORRAR_LECTURA = 1259;

// Listing kinds.
enum {
    LISTADO_PUNTOS = 0,
    LISTADO_BASES = 1,
    LISTADO_ESTACIONES = 8,
    LISTADO_PUNTOS_LEVANTAMIENTO = 9,
    LISTADO_LECTURAS = 10,
    LISTADO_ESTACIONES_CON_BASE = 11,
    LISTADO_PUNTOS_CALCULADOS = 12,
    LISTADO_ELEGIR_BASE = 14,
};

class CListadoCompletoDlg : public CDialogoBRENZO {
public:
    explicit CListadoCompletoDlg(CWnd* padre = nullptr);

    void FijarFichero(int tipo, const char* ruta);
    void FijarFicheroEstacion(int tipo, const char* ruta, const char* estacion);
    void FijarPuntos(int tipo, const Vector<Pun_t>& puntos);
    void ActivarModoSeleccion() { ModoSeleccion = 1; }
    void ActivarBotonesExtra() { BotonesExtra = 1; }
    void ActivarModoConsulta() { ModoConsulta = 1; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    int TipoListado = LISTADO_PUNTOS;
    int ModoSeleccion = 0;
    int ModoConsulta = 0;
    int BotonesExtra = 0;
    int FilaActual = -1;
    int HayEleccion = 0;
    Vector<Pun_t> Puntos{128};
    Vector<Bse_t> Bases{128};
    Pun_t PuntoElegido{};
    Bse_t BaseElegida{};
    // Kind 11's result: the bases of the chosen set-ups, each once.
    Vector<Bse_t> BasesElegidas{128};
    // The field book held compactly; each field-book listing's rows are the
    // indices of their records in it, and a set-up of the project's bases
    // has the index of its base beside it.
    LevantamientoCompacto Libreta;
    // Whether the listed file was read whole: only then is it written back.
    LecturaEntera FicheroEntero;
    Vector<int> Estaciones{128};
    Vector<int> BasesEstaciones{128};
    Vector<int> PuntosLevantamiento{128};
    Vector<int> Lecturas{128};
    Vector<Pun_t> PuntosCalculados{128};
    char NombreEstacionElegida[256];
    char FiltroEstacion[256];
    char RutaFichero[256];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnClickLista(NMHDR* aviso, LRESULT* resultado);
    afx_msg void OnDblclkLista(NMHDR* aviso, LRESULT* resultado);
    afx_msg void OnInsertar();
    afx_msg void OnEditar();
    afx_msg void OnBorrar();
    afx_msg void OnEditarLectura();
    afx_msg void OnBorrarLectura();
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    void Cargar();
    void AjustarBotones();
    // Rebuilds the rows from the members after loading and after a change
    // that may move rows, instead of on every paint, which a long file would
    // not bear; an edited, inserted or deleted point or base changes its row.
    void RellenarLista();
    void DefinirColumnas();
    void Columnas(const char* const* titulos, const int* anchos, int n, int alineacionResto);
    void TextosFila(int i, std::string textos[7]) const;
    void PonerFilas(int cuantas);
    // Each column as wide as its kind's width or, when wider, its title and
    // the texts it shows, so that no value is cut.
    void AjustarColumnas();
    void MarcarFila();
    void ActualizarFila(int i);
    int NumeroFilas() const;
    bool FilaValida() const { return FilaActual >= 0 && FilaActual < NumeroFilas(); }
    // The highlighted row is the one acted on, however the highlight got
    // there (stylus or keys); in selection mode its point or base is chosen.
    void TomarFilaResaltada();
    // A file not read whole is never written back: nothing is edited in it.
    bool SoloLectura() const { return !FicheroEntero.Entera(); }
    bool EsListadoBases() const { return TipoListado == LISTADO_BASES || TipoListado == LISTADO_ELEGIR_BASE; }
    void EditarPunto(Pun_t& punto);
    void EditarBase(Bse_t& base);
    void AnadirBaseDeEstacion(int fila);
    void ExtraerPuntosLevantamientoFiltro();
    void ExtraerEstacionesConBase();
    // Row i of a field-book listing as a whole record.
    Lev_t Registro(const Vector<int>& filas, int i) const;
    int Escrito(int escrito) const;
    // Before the listed file is written from the dialog: 1 when nothing else
    // has written it since it was read. Otherwise nothing is written and the
    // dialog stays: the file is read again and listed anew, or left as it is,
    // as the user chooses.
    int FicheroSinCambios();
    void Releer();
    int EscribirBases();
    void MostrarBoton(int id, int mostrar);

    CListCtrl lista;
    int columnas = 0;
    int anchosMinimos[7] = {};
    int filasPuestas = 0;
};
