#pragma once
// The user's WMS servers: a list kept in "wms.xml" of the Msl folder, a
// server's layers, reference systems and image formats as its capabilities
// offer them, a look at the chosen map in a drawing window, and the choice
// stored as the configuration's WMS settings on OK.
//
// The server list is filled by a worker shortly after the dialog opens;
// until it is done (and around every later reload) the dialog is busy, and
// its buttons, OK and Cancel do nothing.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/ConfiguracionWMS.h"
#include "app/dialogs/CDialogoBRENZO.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_GESTION_WMS = 896;
constexpr int IDC_GW_SERVIDOR = 1273;
constexpr int IDC_GW_SISTEMA = 1275;
constexpr int IDC_GW_FORMATO = 1276;
constexpr int IDC_GW_CAPAS = 1955;
constexpr int IDC_GW_DIRECCION = 2410;
constexpr int IDC_GW_NUEVO = 1256;
constexpr int IDC_GW_EDITAR = 1257;
constexpr int IDC_GW_BORRAR = 1260;
constexpr int IDC_GW_MAS = 1258;
constexpr int IDC_GW_VER_MAPA = 1259;
constexpr int IDC_GW_ETIQUETA_SERVIDOR = 2408;
constexpr int IDC_GW_ETIQUETA_CAPAS = 2409;
constexpr int IDC_GW_ETIQUETA_SISTEMA = 2411;
constexpr int IDC_GW_ETIQUETA_FORMATO = 2412;

// Pause of the worker before it fills the server list (ms).
constexpr unsigned MS_ANTES_DE_CARGAR_WMS = 200;
// At most this many exception texts of a server go into its error box.
constexpr int MAX_EXCEPCIONES_WMS = 8;

class CGestionWmsDlg : public CDialogoBRENZO {
public:
    explicit CGestionWmsDlg(CWnd* padre = nullptr);
    ~CGestionWmsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The first filling of the server list (the worker's), and a reload that
    // selects the server of the given name (none: position 0).
    void CargarListaServidores();
    void RecargarServidores(const char* nombre);

    bool Ocupado() const { return m_ocupado.load() != 0; }
    const char* FicheroLista() const { return m_ficheroLista; }
    // The settings the map window reads while "Ver Mapa" shows it.
    const ConfiguracionWMS_t& SeleccionMapa() const { return m_seleccion; }

    afx_msg void CambioServidor();
    afx_msg void BotonNuevo();
    afx_msg void BotonEditar();
    afx_msg void BotonBorrar();
    afx_msg void BotonMas();
    afx_msg void BotonVerMapa();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()

private:
    struct Servidor {
        std::string nombre;
        std::string direccion;
    };
    // The texts of a bounding box as the server sent them.
    struct Extension {
        std::string sistema;
        std::string minX, maxX, minY, maxY;
    };

    static void HiloCargarServidores(CGestionWmsDlg* dlg);
    // Fills the server combo, selecting the server whose address (por
    // direccion) or name equals `clave`, without regard to case.
    void LlenarServidores(const std::string& clave, bool porDireccion);
    // The checks shared by OK and "Ver Mapa"; 1 with the selection in `wms`.
    int ComprobarSeleccion(ConfiguracionWMS_t* wms);
    // 1 with the value of the limit `nombre` of reference system `e`; else
    // the user is told which one of which server is no number, and 0.
    int LeerLimite(const Extension& e, const char* nombre, const std::string& texto, double* valor);
    // The selected server, nullptr at position 0 or with nothing selected.
    const Servidor* ServidorElegido() const;
    void MostrarErrorCapacidades(class ClienteWMS& cliente);
    void Cerrar(int resultado);

    CComboBox m_servidores;
    CComboBox m_sistemas;
    CComboBox m_formatos;
    CListBox m_capas;
    CString m_direccion;

    char m_ficheroLista[256] = "";
    std::atomic<int> m_ocupado{0};
    std::atomic<int> m_hiloTerminado{1};
    std::thread m_hilo;
    // Position i + 1 of the server combo is m_lista[i]; position i of the
    // reference-system combo is m_extensiones[i].
    std::vector<Servidor> m_lista;
    std::vector<Extension> m_extensiones;
    ConfiguracionWMS_t m_seleccion{};
};
