#pragma once
// "Opciones de Dibujo": what a point view draws beside each point (name,
// elevation, codes), whether it draws the coded lines, the point symbol and
// its size. The caller presets the six values and reads them back after the
// dialog, whatever its result.
#include "app/dialogs/CDialogoZUVEX.h"
#include "platform/Controls.h"

constexpr int IDD_DIBUJAR_PUNTOS_CAPAS = 273;
constexpr int IDC_DPK_NUMERO = 1031;
constexpr int IDC_DPK_COTA = 1146;
constexpr int IDC_DPK_CODIGOS = 1120;
constexpr int IDC_DPK_ROTURA = 1121;
constexpr int IDC_DPK_VISIONAR = 1114;
constexpr int IDC_DPK_RELLENO = 1647;
constexpr int IDC_DPK_CRUZ = 1648;
constexpr int IDC_DPK_TIPO = 1113;
constexpr int IDC_DPK_TAMANO = 1039;
constexpr int IDC_DPK_ETIQUETA_TAMANO = 1115;
constexpr int IDC_DPK_IMAGEN_RELLENO = 1649;
constexpr int IDC_DPK_IMAGEN_CRUZ = 1650;
constexpr int BITMAP_PUNTO_RELLENO = 360;
constexpr int BITMAP_PUNTO_CRUZ = 361;

enum TipoPuntoDibujo { PUNTO_RELLENO = 0, PUNTO_CRUZ = 1 };

struct OpcionesPuntos {
    int numero = 0;
    int cota = 0;
    int codigos = 0;
    int rotura = 0;
    int tipoPunto = PUNTO_CRUZ;
    int tamano = 2;
};

constexpr int TAMANO_PUNTO_MINIMO = 1;

// The size typed in the combo box: 1 with it when the text is a whole number
// of at least TAMANO_PUNTO_MINIMO; else 0 after the field's warning.
int LeerTamanoPunto(const char* texto, int& tamano);

class CDibujarPuntosCapas : public CDialogoZUVEX {
public:
    explicit CDibujarPuntosCapas(CWnd* padre = nullptr);

    // A size of 0 becomes 1.
    void FijarOpciones(int numero, int cota, int codigos, int rotura, int tipoPunto, int tamano);
    const OpcionesPuntos& Opciones() const { return m_opciones; }

    int modoBases = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnRelleno();
    afx_msg void OnCruz();
    DECLARE_MESSAGE_MAP()

private:
    OpcionesPuntos m_opciones;
    CComboBox m_tamano;
    int m_codigos = 0, m_cota = 0, m_rotura = 0, m_numero = 0;
    int m_radio = 0;
};
