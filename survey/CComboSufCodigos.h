#pragma once
// The code entry every dialog that codes a measured point uses: an editable
// combo of the codes library (type-ahead), a list of line suffixes (start,
// continue, end, close) and a "+" button that adds a further code through
// the code dialog. It validates codes against the library, adds unknown ones
// when the configuration asks for it (CheckCod), lists the most recent codes
// first when asked (OrdenCod) and applies the configured code marker.
//
// Its windows are children of the host dialog; their notifications reach the
// host, which hands them on through Notificar from its OnCommand.
#include "app/Vector.h"
#include "data/BibliotecaCodigos.h"
#include "data/LecturaEntera.h"
#include "data/ListaCodigos.h"
#include "platform/Controls.h"

// Control identifiers on the host dialog.
constexpr int IDC_CSC_SUFIJO = 1001;
constexpr int IDC_CSC_MAS = 1002;
constexpr int IDC_CSC_CODIGOS = 1003;

// What the codes are for: which codes are listed and where recent ones come from.
constexpr int MODO_CODIGOS_PUNTO = 1;        // point codes; recent from the points file
constexpr int MODO_CODIGOS_TODOS = 4;        // every code; recent from the points file
constexpr int MODO_CODIGOS_LONGITUDINAL = 8; // the reserved profile code; recent from the profile file
constexpr int MODO_CODIGOS_ESTACION = 10;    // point codes; recent from the field book's readings

class CComboSuf : public CComboBox {
public:
    CWnd* padre = nullptr;
    int idCodigos = IDC_CSC_CODIGOS;
    Vector<int> estados{16};  // the suffix state of each code added with "+"
    int conBotonMas = 0;
    int filas = 4;
};

class CComboCodigos : public CComboBox {
public:
    // Stores the working list and the text of the fill, and refreshes the suffixes.
    void FijarBiblioteca(const Vector<def_codigo_t>& lista, const char* textoRelleno);
    // The suffix list offered for the shown code; `cambioSeleccion` when the
    // user chose another code (the "+" states are then forgotten).
    void ActualizarSufijos(int cambioSeleccion);

    CWnd* padre = nullptr;
    int idCodigos = IDC_CSC_CODIGOS;
    Vector<def_codigo_t> biblioteca{32};
    CComboSuf* comboSufijo = nullptr;
    char texto[256] = {};
    int filas = 4;
};

class CBotonMas : public CButton {
public:
    int idCodigos = IDC_CSC_CODIGOS;
    CWnd* padre = nullptr;
    CComboSuf* comboSufijo = nullptr;
    int modo = MODO_CODIGOS_TODOS;
};

class CComboSufCodigos {
public:
    // Windowless: validation only.
    explicit CComboSufCodigos(int modo = MODO_CODIGOS_PUNTO);
    // On `padre` over the rectangle of the code combo (client pixels).
    CComboSufCodigos(CWnd* padre, const RECT& rect, int modo, int conMas, int conSufijo, const char* texto);
    virtual ~CComboSufCodigos();
    CComboSufCodigos(const CComboSufCodigos&) = delete;
    CComboSufCodigos& operator=(const CComboSufCodigos&) = delete;

    // The host's WM_COMMAND for one of the three controls; TRUE when taken.
    BOOL Notificar(UINT id, UINT codigo);

    void RellenarCodigos(const char* texto);
    int ValidarCodigo(char* codigo);
    int ValidarListaCodigos(char* lista);
    void LeerCodigos(char* texto);
    void MostrarCodigo(const char* texto);
    void FijarCodigo(const char* lista, char* codigo);
    void FijarCodigoReservado(int conInicio);
    void FijarTexto(const char* texto);
    int EstadoSufijo() const;
    void SeleccionarEstadoSufijo(int estado);
    void SeleccionarSufijoInicio();
    void Deshabilitar();
    void Habilitar();
    virtual CSize TamanoBarras() const;

    int TieneSufijo() const { return conSufijo; }
    CComboSuf* ComboSufijo() { return comboSufijo; }
    const Vector<def_codigo_t>& Lista() const { return lista; }

private:
    void LeerBiblioteca();
    void OrdenarCodigos();
    void LeerCodigosRecientes(Vector<codigo_t>& recientes);
    void EditarTexto();
    void ElegirSufijo();
    void PulsarMas();
    void TextoCodigos(char* texto) const;
    void PonerTexto(const char* texto);
    // Writes the library with the codes just learnt, `nuevas`.
    void GuardarBiblioteca(const Vector<def_codigo_t>& nuevas);

    CWnd* padre = nullptr;
    CComboSuf* comboSufijo = nullptr;
    CBotonMas* botonMas = nullptr;
    CComboCodigos* comboCodigos = nullptr;
    int idCodigos = IDC_CSC_CODIGOS;
    Vector<def_codigo_t> lista{32};
    Vector<def_codigo_t> listaCompleta{32};
    char rutaBiblioteca[256] = {};
    // A library not read whole never gets a new code: written from memory,
    // it would lose the codes it holds.
    LecturaEntera bibliotecaEntera;
    unsigned char conSufijo = 0;
    int modo = MODO_CODIGOS_PUNTO;
    int poniendoTexto = 0;
};

// The suffix state of a suffix-list text: 0 for the point item, else 1.
int EstadoDeTextoSufijo(const char* texto);
