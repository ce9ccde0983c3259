#pragma once
// "Coordenadas del Punto": the name, coordinates and code list of one point,
// or the name, coordinates and text of one base, from the graphic views.
#include "app/dialogs/CDialogoBRENZO.h"
#include "data/FicheroBases.h"
#include "data/FicheroPuntos.h"
#include "platform/CString.h"

constexpr int IDD_DIBUJAR_PUNTO_COORD = 262;
constexpr int IDC_DPC_ETIQUETA_NUMERO = 1111;
constexpr int IDC_DPC_ETIQUETA_X = 1116;
constexpr int IDC_DPC_ETIQUETA_Y = 1117;
constexpr int IDC_DPC_ETIQUETA_Z = 1118;
constexpr int IDC_DPC_ETIQUETA_CODIGO = 1364;
constexpr int IDC_DPC_NUMERO = 1031;
constexpr int IDC_DPC_X = 1374;
constexpr int IDC_DPC_Y = 1375;
constexpr int IDC_DPC_Z = 1376;
constexpr int IDC_DPC_CODIGO = 1120;

enum ModoPuntoCoord { MODO_PUNTO = 0, MODO_BASE = 1 };

// The five display texts (number or name, X, Y, Z, code or text): empty
// unless the record of the mode has a name.
struct TextosPuntoCoord {
    CString numero, x, y, z, codigo;
};
TextosPuntoCoord TextosInformacionPunto(int modo, const char* nombrePunto, const char* nombreBase,
                                        const char* texto, double x, double y, double z);

class CDibujarPuntoCoord : public CDialogoBRENZO {
public:
    explicit CDibujarPuntoCoord(CWnd* padre = nullptr);

    void FijarPunto(const Pun_t& punto);
    void FijarBase(const Bse_t& base);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The mode and the record's name (into the point's or the base's), text and coordinates.
    void Fijar(int modo, char* destino, const char* nombre, const char* texto, double x, double y, double z);

    int m_modo = MODO_PUNTO;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    char m_nombrePunto[256] = {};
    char m_nombreBase[256] = {};
    char m_texto[256] = {};
    TextosPuntoCoord m_textos;
};
