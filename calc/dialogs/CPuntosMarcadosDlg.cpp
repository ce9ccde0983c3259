/*
 * Holds a copy of the selected points, the origin and the path of the project's points file for
 * the dialogs that derive from it. A derived dialog is given its points through AsignarPuntos,
 * finds the file with IniciarPuntos, changes m_puntos in its own OnOK and ends with
 * EscribirYCerrar. m_segundosTextos runs parallel to m_puntos by index, so the points must keep
 * their order and number in between.
 */
#include "calc/dialogs/CPuntosMarcadosDlg.h"

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "calc/GiroTraslacion.h"
#include "calc/dialogs/PuntosCalculo.h"
#include "common/CPuntosSeleccionarDlg.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"

CPuntosMarcadosDlg::CPuntosMarcadosDlg(UINT plantilla, CWnd* padre) : CDialogoBRENZO(plantilla, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

int CPuntosMarcadosDlg::AsignarPuntos(const Vector<Pun_t>& puntos)
{
    m_puntos.Reiniciar();
    for (int i = 0; i < puntos.NumElementos(); i++)
        if (m_puntos.Anadir(puntos[i]) < 0) {
            // A list cut short must not replace the whole file; this loss is what makes
            // EscribirYCerrar refuse to write.
            m_puntosEnteros.Perder();
            break;
        }
    // Texts of an earlier list would otherwise be paired by index with the new points.
    m_segundosTextos.clear();
    return HayPuntosMarcados(m_puntos);
}

int CPuntosMarcadosDlg::AsignarPuntos(const CPuntosSeleccionarDlg& seleccion)
{
    // The file as the selection read it, which the list is written back over.
    m_puntosEnteros = seleccion.PuntosEnteros;
    // Comes after the copy of PuntosEnteros: the other way round, a loss noted while adding would
    // be overwritten.
    const int hay = AsignarPuntos(seleccion.Puntos);
    for (int i = 0; i < m_puntos.NumElementos(); i++)
        m_segundosTextos.push_back(seleccion.SegundoTexto(i));
    return hay;
}

BOOL CPuntosMarcadosDlg::IniciarPuntos(int catalogo, int grupo, int numero)
{
    CDialogoBRENZO::OnInitDialog();
    if (LeerRutaProyecto(m_ruta, 4, ProyectoActual) != 1) {
        MensajeError(catalogo, grupo, numero);
        OnCancel();
        return FALSE;
    }
    SetDlgItemText(IDC_PM_CANCELAR, LeeMensaje(0, 1, 66));
    return TRUE;
}

void CPuntosMarcadosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Text(dx, IDC_PM_ORIGEN_X, m_origenX);
    DDX_Text(dx, IDC_PM_ORIGEN_Y, m_origenY);
}

void CPuntosMarcadosDlg::OnDesignar()
{
    UpdateData(TRUE);
    PuntoElegido_t elegido;
    if (ElegirPuntoCalculo(this, m_origen, elegido)) {
        m_origen = elegido.punto;
        MostrarOrigen();
    }
    UpdateData(FALSE);
}

void CPuntosMarcadosDlg::MostrarOrigen()
{
    // OnOK of the rotation reads the origin back from this text, so a designated 1234.56789 is
    // used as 1234.568.
    m_origenX = FormatearTexto("%0.3lf", m_origen.x).c_str();
    m_origenY = FormatearTexto("%0.3lf", m_origen.y).c_str();
}

void CPuntosMarcadosDlg::EscribirYCerrar(int grupoBien, int numeroBien, int grupoMal, int numeroMal)
{
    // The marks were the selection's; every point gets back the second text
    // it had in the file (none when the list came without them).
    for (int i = 0; i < m_puntos.NumElementos(); i++) {
        const char* segundo =
            i < static_cast<int>(m_segundosTextos.size()) ? m_segundosTextos[static_cast<std::size_t>(i)].c_str() : "";
        CopiarTexto(m_puntos[i].marca, segundo, sizeof m_puntos[i].marca - 1);
    }
    if (m_puntosEnteros.PuedeReescribir() && EscribirFicheroPuntos(m_ruta, m_puntos))
        MensajeInformacion(0, grupoBien, numeroBien);
    else
        MensajeError(0, grupoMal, numeroMal);
    // Reached after an error too, so closing with OK does not mean that the file was written.
    CDialogoBRENZO::OnOK();
}
