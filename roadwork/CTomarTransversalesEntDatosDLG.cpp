#include "roadwork/CTomarTransversalesEntDatosDLG.h"

#include <cstdio>
#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/SeleccionFichero.h"
#include "data/TiposFicheroDatos.h"
#include "data/UtilidadesFichero.h"
#include "datamgmt/CDibujarTraDLG.h"
#include "platform/WaitCursor.h"
#include "road/TablaEje.h"
#include "road/Transversal.h"
#include "roadwork/CTomarTransversalesDLG.h"

ValoresTomaTransversales UltimosValoresTomaTransversales;

namespace {

CString TextoCampo(const char* formato, double valor) { return CString(FormatearTexto(formato, valor).c_str()); }

} // namespace

BEGIN_MESSAGE_MAP(CTomarTransversalesEntDatosDLG, CDialogoBRENZO)
    ON_BN_CLICKED(IDC_TTD_ELEGIR_EJE, SeleccionarEje)
    ON_BN_CLICKED(IDC_TTD_ELEGIR_REFERENCIA, SeleccionarReferencia)
    ON_CBN_SELCHANGE(IDC_TTD_TRANSVERSAL, CambiarFicheroTransversal)
    ON_BN_CLICKED(IDC_TTD_CANCELAR, Cancelar)
END_MESSAGE_MAP()

CTomarTransversalesEntDatosDLG::CTomarTransversalesEntDatosDLG(CWnd* padre)
    : CDialogoBRENZO(IDD_TOMAR_TRANSVERSALES_DATOS, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CTomarTransversalesEntDatosDLG::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_TTD_TRANSVERSAL, m_combo);
    DDX_Text(dx, IDC_TTD_PK_INICIAL, PkInicial);
    DDX_Text(dx, IDC_TTD_PK_FINAL, PkFinal);
    DDX_Text(dx, IDC_TTD_INTERVALO, Intervalo);
    DDX_Text(dx, IDC_TTD_TOLERANCIA, Tolerancia);
    DDX_Text(dx, IDC_TTD_ANCHO_IZQ, AnchoIzquierdo);
    DDX_Text(dx, IDC_TTD_ANCHO_DER, AnchoDerecho);
    DDX_Text(dx, IDC_TTD_EXCESO_IZQ, ExcesoIzquierdo);
    DDX_Text(dx, IDC_TTD_EXCESO_DER, ExcesoDerecho);
    DDX_Text(dx, IDC_TTD_EJE, TextoEje);
    DDX_Text(dx, IDC_TTD_FICHERO_REFERENCIA, TextoReferencia);
    DDX_Check(dx, IDC_TTD_PEDIR_CODIGO, PedirCodigo);
}

int CTomarTransversalesEntDatosDLG::ComprobarFicheros()
{
    // The alignment.
    const int eje = LeerRutaProyecto(m_eje, TIPO_EJE, ProyectoActual);
    if (eje < 0)
        return 0;
    if (eje == 0) {
        if (!PreguntaSiNo("No existe fichero de eje en el proyecto.\n¿Desea seleccionar uno?"))
            return 0;
        char nombre[256] = "";
        if (!SeleccionarFichero(nombre, m_eje, "Ejes", "eje", 1, nullptr, 0, ""))
            return 0;
        AsignarRutaProyecto(m_eje, TIPO_EJE);
    }
    if (!LeerPkExtremosEje(m_eje, &m_primerPk, &m_ultimoPk)) {
        MensajeError(1, 8, 100);
        return 0;
    }

    // The cross-section file that receives the sections.
    if (FicheroTransversalActual[0] != '\0') {
        CopiarTexto(m_transversal, FicheroTransversalActual, sizeof m_transversal - 1);
    } else {
        Vector<Cadena_t> lista(128);
        if (!LeerTransversalesProyecto(lista))
            return 0;
        if (lista.NumElementos() > 0) {
            CopiarTexto(m_transversal, lista[0].texto, sizeof m_transversal - 1);
        } else {
            if (!PreguntaSiNo(1, 8, 101))
                return 0;
            char nombre[256] = "";
            if (!SeleccionarFichero(nombre, m_transversal, "Modificados", "tra", 0, nullptr, 0, ""))
                return 0;
            if (!CrearFicheroVacio(m_transversal)) {
                MensajeError(1, 8, 102);
                return 0;
            }
            AsignarRutaProyecto(m_transversal, TIPO_TRANSVERSAL);
        }
        CopiarTexto(FicheroTransversalActual, m_transversal, sizeof FicheroTransversalActual - 1);
    }

    // The points file.
    const int puntos = LeerRutaProyecto(m_puntos, TIPO_PUNTOS, ProyectoActual);
    if (puntos < 0)
        return 0;
    if (puntos == 1)
        return 1;
    if (!PreguntaSiNo(1, 8, 48))
        return 0;
    char nombre[256] = "";
    if (!SeleccionarFichero(nombre, m_puntos, "Puntos", "pun", 1, nullptr, 0, ""))
        return 0;
    AsignarRutaProyecto(m_puntos, TIPO_PUNTOS);
    return 1;
}

BOOL CTomarTransversalesEntDatosDLG::OnInitDialog()
{
    FijarTitulo(LeeMensaje(1, 3, 80));
    CDialogoBRENZO::OnInitDialog();
    if (!CargarDatos()) {
        OnCancel();
        return TRUE;
    }
    const struct {
        int id, grupo, numero;
    } etiquetas[] = {
        {IDC_TTD_ETIQUETA_PK_INICIAL, 3, 49}, {IDC_TTD_ETIQUETA_PK_FINAL, 4, 28},
        {IDC_TTD_ETIQUETA_INTERVALO, 8, 104}, {IDC_TTD_ETIQUETA_ANCHO_IZQ, 8, 105},
        {IDC_TTD_ETIQUETA_ANCHO_DER, 8, 106}, {IDC_TTD_ETIQUETA_TOLERANCIA, 4, 31},
        {IDC_TTD_PEDIR_CODIGO, 3, 43},        {IDC_TTD_REFERENCIA, 8, 108},
        {IDC_TTD_ETIQUETA_FICHERO, 2, 60},    {IDC_TTD_ETIQUETA_EXCESO_IZQ, 8, 109},
        {IDC_TTD_ETIQUETA_EXCESO_DER, 8, 110}, {IDC_TTD_CANCELAR, 1, 53},
    };
    for (const auto& e : etiquetas)
        SetDlgItemText(e.id, LeeMensaje(1, e.grupo, e.numero));
    return TRUE;
}

void CTomarTransversalesEntDatosDLG::MostrarNombreEje()
{
    TextoEje = FormatearTexto(LeeMensaje(1, 8, 103), NombreSinCarpetaNiExtension(m_eje).c_str()).c_str();
}

int CTomarTransversalesEntDatosDLG::CargarDatos()
{
    const ValoresTomaTransversales& v = UltimosValoresTomaTransversales;
    if (m_puntos[0] == '\0')
        LeerRutaProyecto(m_puntos, TIPO_PUNTOS, ProyectoActual);
    if (!RutaEje(m_eje, 1) || !LeerPkExtremosEje(m_eje, &m_primerPk, &m_ultimoPk))
        return 0;
    PkInicial = TextoCampo("%0.8lf", m_primerPk);
    PkFinal = TextoCampo("%0.8lf", m_ultimoPk);
    Tolerancia = TextoCampo("%0.3lf", v.tolerancia);
    Intervalo = TextoCampo("%0.1lf", v.intervalo);
    AnchoIzquierdo = TextoCampo("%0.3lf", v.anchoIzquierdo);
    AnchoDerecho = TextoCampo("%0.3lf", v.anchoDerecho);
    ExcesoIzquierdo = TextoCampo("%0.3lf", v.excesoIzquierdo);
    ExcesoDerecho = TextoCampo("%0.3lf", v.excesoDerecho);
    PedirCodigo = v.pedirCodigo;
    MostrarNombreEje();

    m_transversales.Reiniciar();
    if (!LeerTransversalesProyecto(m_transversales) || m_transversales.NumElementos() == 0) {
        MensajeAviso(1, 7, 164);
        return 0;
    }
    if (FicheroTransversalActual[0] == '\0')
        CopiarTexto(FicheroTransversalActual, m_transversales[0].texto, sizeof FicheroTransversalActual - 1);
    m_combo.ResetContent();
    int elegido = 0;
    for (int i = 0; i < m_transversales.NumElementos(); i++) {
        m_combo.AddString(NombreSinCarpetaNiExtension(m_transversales[i].texto).c_str());
        if (CompararNombres(m_transversales[i].texto, FicheroTransversalActual) == 0)
            elegido = i;
    }
    m_combo.SetCurSel(elegido);
    CopiarTexto(m_transversal, m_transversales[elegido].texto, sizeof m_transversal - 1);
    CopiarTexto(FicheroTransversalActual, m_transversal, sizeof FicheroTransversalActual - 1);
    UpdateData(FALSE);
    return 1;
}

void CTomarTransversalesEntDatosDLG::SeleccionarEje()
{
    UpdateData(TRUE);
    char nombre[256] = "";
    char ruta[256] = "";
    if (!SeleccionarFichero(nombre, ruta, "Ejes", "eje", 1, nullptr, 0, ""))
        return;
    double primero = 0.0, ultimo = 0.0;
    if (!LeerPkExtremosEje(ruta, &primero, &ultimo)) {
        MensajeError(1, 8, 100);
        return;
    }
    AsignarRutaProyecto(ruta, TIPO_EJE);
    CopiarTexto(m_eje, ruta, sizeof m_eje - 1);
    m_primerPk = primero;
    m_ultimoPk = ultimo;
    PkInicial = TextoCampo("%0.8lf", m_primerPk);
    PkFinal = TextoCampo("%0.8lf", m_ultimoPk);
    MostrarNombreEje();
    UpdateData(FALSE);
}

void CTomarTransversalesEntDatosDLG::SeleccionarReferencia()
{
    UpdateData(TRUE);
    char nombre[256] = "";
    char ruta[256] = "";
    if (SeleccionarFichero(nombre, ruta, "Modificados", "tra", 1, nullptr, 0, "")) {
        CopiarTexto(m_referencia, ruta, sizeof m_referencia - 1);
        TextoReferencia = NombreSinCarpetaNiExtension(ruta).c_str();
    } else {
        m_referencia[0] = '\0';
        TextoReferencia.Empty();
    }
    UpdateData(FALSE);
}

void CTomarTransversalesEntDatosDLG::CambiarFicheroTransversal()
{
    const int i = m_combo.GetCurSel();
    if (i < 0 || i >= m_transversales.NumElementos())
        return;
    CopiarTexto(m_transversal, m_transversales[i].texto, sizeof m_transversal - 1);
    CopiarTexto(FicheroTransversalActual, m_transversal, sizeof FicheroTransversalActual - 1);
}

int CTomarTransversalesEntDatosDLG::ValidarDatos()
{
    UpdateData(TRUE);
    const bool conReferencia = m_referencia[0] != '\0';
    ValoresTomaTransversales& v = m_leidos;
    if (!LeerRealTecleado(this, IDC_TTD_PK_INICIAL, PkInicial, &m_pkInicio, m_primerPk, m_ultimoPk + 0.001)
        || !LeerRealTecleado(this, IDC_TTD_PK_FINAL, PkFinal, &m_pkFin, m_primerPk, m_ultimoPk + 0.001)
        || !LeerRealTecleado(this, IDC_TTD_TOLERANCIA, Tolerancia, &v.tolerancia, 0.0))
        return 0;
    if (conReferencia) {
        if (!LeerRealTecleado(this, IDC_TTD_EXCESO_IZQ, ExcesoIzquierdo, &v.excesoIzquierdo, 0.0)
            || !LeerRealTecleado(this, IDC_TTD_EXCESO_DER, ExcesoDerecho, &v.excesoDerecho, 0.0))
            return 0;
    } else if (!LeerRealTecleado(this, IDC_TTD_INTERVALO, Intervalo, &v.intervalo, 0.0)
               || !LeerRealTecleado(this, IDC_TTD_ANCHO_IZQ, AnchoIzquierdo, &v.anchoIzquierdo, 0.0)
               || !LeerRealTecleado(this, IDC_TTD_ANCHO_DER, AnchoDerecho, &v.anchoDerecho, 0.0)) {
        return 0;
    }
    return GenerarSecciones();
}

int CTomarTransversalesEntDatosDLG::GenerarSecciones()
{
    m_secciones.Reiniciar();
    const ValoresTomaTransversales& v = m_leidos;
    const double inicio = m_pkInicio;
    double fin = m_pkFin;
    if (fin > m_ultimoPk)
        fin = m_ultimoPk;
    if (m_referencia[0] == '\0') {
        Vector<double> pks(128), extras(1);
        if (!GenerarPuntosEje(pks, m_eje, inicio, fin, v.intervalo, 0, extras))
            return 0;
        SeccionesEnPks(pks, v.anchoIzquierdo, v.anchoDerecho, m_secciones);
        return m_secciones.NumElementos() > 0 ? 1 : 0;
    }
    Transversal referencia;
    BeginWaitCursor();
    const int leidos = referencia.Leer(m_referencia);
    EndWaitCursor();
    if (leidos <= 0) {
        MensajeError(1, 8, 111);
        return 0;
    }
    // Sections are kept between the two chainages whichever way they were typed.
    SeccionesDeReferencia(referencia.puntos, inicio < fin ? inicio : fin, inicio < fin ? fin : inicio,
                          v.excesoIzquierdo, v.excesoDerecho, m_secciones);
    // Walked from the start chainage, as along the alignment.
    if (inicio > fin)
        InvertirSecciones(m_secciones);
    if (m_secciones.NumElementos() == 0) {
        MensajeAviso(1, 8, 112);
        return 0;
    }
    return 1;
}

void CTomarTransversalesEntDatosDLG::OnOK()
{
    if (!ValidarDatos())
        return;
    ValoresTomaTransversales& v = UltimosValoresTomaTransversales;
    v.tolerancia = m_leidos.tolerancia;
    v.pedirCodigo = PedirCodigo;
    if (m_referencia[0] != '\0') {
        v.excesoIzquierdo = m_leidos.excesoIzquierdo;
        v.excesoDerecho = m_leidos.excesoDerecho;
    } else {
        v.intervalo = m_leidos.intervalo;
        v.anchoIzquierdo = m_leidos.anchoIzquierdo;
        v.anchoDerecho = m_leidos.anchoDerecho;
    }
    CTomarTransversalesDLG toma(this);
    if (toma.Preparar(m_eje, m_transversal, m_puntos, m_secciones, v.tolerancia, PedirCodigo, m_referencia,
                      m_leidos.excesoIzquierdo, m_leidos.excesoDerecho))
        toma.DoModal();
}

void CTomarTransversalesEntDatosDLG::OnCancel() { CDialogoBRENZO::OnCancel(); }

void CTomarTransversalesEntDatosDLG::Cancelar() { OnCancel(); }
