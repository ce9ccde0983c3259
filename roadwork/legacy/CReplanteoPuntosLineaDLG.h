#pragma once
// "Punto en Línea": a straight line by two points, typed, measured or taken
// by number from the points file, and the distance of the point to stake out
// from the first one. "Replantear" works out the point and stakes it out
// (CReplanteoPLinea2Dlg); the fields stay for the next point of the line.
#include "app/dialogs/CDialogoZUVEX.h"
#include "geometria/Punto3D.h"
#include "platform/CString.h"

constexpr int IDD_PUNTO_EN_LINEA = 158;
constexpr int IDC_PEL_X1 = 1027;
constexpr int IDC_PEL_Y1 = 1028;
constexpr int IDC_PEL_Z1 = 1029;
constexpr int IDC_PEL_MEDIR1 = 1216;
constexpr int IDC_PEL_ETIQUETA_NUM1 = 1111;
constexpr int IDC_PEL_NUM1 = 1034;
constexpr int IDC_PEL_BUSCAR1 = 1218;
constexpr int IDC_PEL_X2 = 1032;
constexpr int IDC_PEL_Y2 = 1031;
constexpr int IDC_PEL_Z2 = 1030;
constexpr int IDC_PEL_MEDIR2 = 1217;
constexpr int IDC_PEL_ETIQUETA_NUM2 = 1169;
constexpr int IDC_PEL_NUM2 = 1035;
constexpr int IDC_PEL_BUSCAR2 = 1220;
constexpr int IDC_PEL_ETIQUETA_DISTANCIA = 1170;
constexpr int IDC_PEL_DISTANCIA = 1033;
constexpr int IDC_PEL_REPLANTEAR = 1215;

class CReplanteoPuntosLineaDLG : public CDialogoZUVEX {
public:
    explicit CReplanteoPuntosLineaDLG(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;

    // The line's points read with the instrument.
    void MedirPuntoInicial();
    void MedirPuntoFinal();
    // The line's points by number from the project's points file.
    void BuscarPuntoInicial();
    void BuscarPuntoFinal();
    // The design point at the distance typed, then its stake-out.
    void Replantear();
    // 1 when the six coordinates and the distance are numbers, with the
    // line's two points taken and the distance in `distancia`; else the
    // first that is not has the focus and nothing is taken.
    int ValidarCamposLinea(double* distancia);

    const Punto3D& PuntoReplanteo() const { return puntoReplanteo; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // `textos`: the X, Y and Z texts of the point.
    void MedirPunto(CString* textos);
    void BuscarPunto(const CString& numero, int idNumero, CString* textos);

    Punto3D puntoInicial{}, puntoFinal{}, puntoReplanteo{};
    char rutaPuntos[512] = {};
    CString textosInicial[3], textosFinal[3], numeroInicial, numeroFinal, distancia;

    DECLARE_MESSAGE_MAP()
};
