#include "cad/CDatoListaDLG.h"

#include "app/Mensajes.h"

namespace {
const char* const ENTRADAS[] = {"1", "2", "5", "10", "20"};
const int FACTORES[] = {1, 2, 5, 10, 20};
constexpr int NUM_ENTRADAS = 5;
} // namespace

BEGIN_MESSAGE_MAP(CDatoListaDLG, CDialogoBRENZO)
    ON_CBN_SELCHANGE(IDC_DATO_LISTA_FACTOR, OnSelchangeFactor)
END_MESSAGE_MAP()

CDatoListaDLG::CDatoListaDLG(CWnd* padre) : CDialogoBRENZO(IDD_DATO_LISTA, padre)
{
    FijarPantallaCompleta(0);
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CDatoListaDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_DATO_LISTA_FACTOR, m_factor);
}

BOOL CDatoListaDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 1, 88));
    CDialogoBRENZO::OnInitDialog();
    int elegida = -1;
    for (int i = 0; i < NUM_ENTRADAS; i++) {
        m_factor.InsertString(i, ENTRADAS[i]);
        if (FACTORES[i] == FactorInicial)
            elegida = i;
    }
    m_factor.SetCurSel(elegida);
    Factor = FactorInicial;
    EnfocarAlAbrir(IDC_DATO_LISTA_FACTOR);
    return TRUE;
}

void CDatoListaDLG::OnSelchangeFactor()
{
    const int i = m_factor.GetCurSel();
    Factor = i >= 0 && i < NUM_ENTRADAS ? FACTORES[i] : FACTOR_VERTICAL_SIN_ELECCION;
}
