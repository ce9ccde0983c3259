/*
 * Turns a typed base name, instrument height and correction into the current station. Opening
 * fills the combo from the project's bases; OK validates, marks the stored station as not
 * oriented, appends the station line, looks up the base's point and only then changes the shared
 * station variables and saves them. That order lets a failed write leave the station before in
 * force. A base whose point is found nowhere still gives an orientation, but not an established
 * station.
 */
#include "roadwork/CLeaPosDlg.h"

#include <string>
#include <vector>

#include "app/CamposNumericos.h"
#include "app/CarpetasPrograma.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "app/Unidades.h"
#include "app/Validacion.h"
#include "app/dialogs/NumeroTecleado.h"
#include "data/CamposLinea.h"
#include "data/FicheroProyecto.h"
#include "data/LineasFichero.h"
#include "data/Proyecto.h"
#include "data/TiposFicheroDatos.h"
#include "data/UltimaBase.h"
#include "data/UltimaOrientacion.h"
#include "datamgmt/CEditarBaseDLG.h"
#include "roadwork/LibretaAnterior.h"

namespace {

constexpr int LONGITUD_NOMBRE_BASE = 32;
// Just under the full turn of 400 gon, so that a whole turn is not taken as a correction.
constexpr double CORRECCION_MAXIMA = 399.9999;  // gon

} // namespace

BEGIN_MESSAGE_MAP(CLeaPosDlg, CDialogoConEstado)
    ON_BN_CLICKED(IDC_LPO_CREAR, OnCrear)
    ON_BN_CLICKED(IDC_LPO_CANCELAR, OnCancelar)
END_MESSAGE_MAP()

int BuscarBaseEnTexto(const char* ruta, const char* nombre, Punto3D* punto)
{
    std::string contenido;
    std::vector<LineaTexto> lineas;
    if (!LeerLineasFichero(ruta, contenido, lineas))
        return 0;
    for (const LineaTexto& l : lineas) {
        // A null-terminated copy of the line, because the field reader walks along a plain
        // character pointer.
        const std::string linea(l.texto);
        const char* cursor = linea.c_str();
        const std::string primero(SiguienteCampo(cursor));
        double xyz[3];
        // Each call moves the cursor on one field, so the order of the conditions is the order X,
        // Y, Z. In "B1 100.0 200.0 abc" the third number fails, the point is left untouched and
        // the search goes on with the next line.
        if (CompararNombres(primero.c_str(), nombre) == 0 && LeerCampoReal(SiguienteCampo(cursor), xyz[0]) &&
            LeerCampoReal(SiguienteCampo(cursor), xyz[1]) && LeerCampoReal(SiguienteCampo(cursor), xyz[2])) {
            *punto = Punto3D{xyz[0], xyz[1], xyz[2]};
            return 1;
        }
    }
    return 0;
}

CLeaPosDlg::CLeaPosDlg(CWnd* padre) : CDialogoConEstado(IDD_LEA_POS, padre)
{
    // Opening the dialog already drops the restored set-up. Here only a completed OnOK turns it on
    // again, so after Cancel the readings that ask for it are refused.
    EstacionRecuperada = 0;
}

void CLeaPosDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoConEstado::DoDataExchange(dx);
    DDX_Control(dx, IDC_LPO_BASE, comboBase);
    DDX_Text(dx, IDC_LPO_ALTURA, textoAltura);
    DDX_Text(dx, IDC_LPO_CORRECCION, textoCorreccion);
}

BOOL CLeaPosDlg::OnInitDialog()
{
    ActivarEstadoEquipo(IDC_LPO_LINEA);
    CDialogoConEstado::OnInitDialog();
    // The font is a member because the control goes on using it after SetFont; a local one would
    // be destroyed on return.
    fuenteLinea.CreateFont(20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, FF_SWISS, "Arial");
    GetDlgItem(IDC_LPO_LINEA)->SetFont(&fuenteLinea, FALSE);
    textoCorreccion = "0.000";
    textoAltura = FormatearTexto("%0.3lf", AlturaAparato).c_str();
    UpdateData(FALSE);
    // Without a bases file the dialog stays open, as a name can still be typed. The empty path
    // then makes OnOK skip the bases file and search the text file.
    if (LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) != 1) {
        rutaBases[0] = '\0';
        MensajeError(2, 6, 90);
        return TRUE;
    }
    if (!CargarBases())
        return TRUE;
    comboBase.SetWindowText(BaseUltimaOrientacion);
    SetWindowText(LeeMensaje(0, 4, 122));
    return TRUE;
}

int CLeaPosDlg::CargarBases()
{
    // Both lists are emptied before reading, so a failed read leaves no bases of an earlier load
    // in the combo.
    bases.FijarNumElementos(0);
    comboBase.ResetContent();
    if (!LeerFicheroBases(bases, rutaBases))
        return 0;
    for (int i = 0; i < bases.NumElementos(); ++i)
        comboBase.AddString(bases[i].nombre);
    return 1;
}

void CLeaPosDlg::OnCrear()
{
    CEditarBaseDLG editor(this);
    CopiarTexto(editor.RutaFichero, rutaBases, sizeof editor.RutaFichero - 1);
    editor.RegistroActual = -1;
    editor.ModoApertura = 0;
    editor.DoModal();
    // The path is asked for again after the editor closes, so that the reload uses the file the
    // project names by then.
    if (LeerRutaProyecto(rutaBases, TIPO_BASES, ProyectoActual) != 1) {
        rutaBases[0] = '\0';
        MensajeError(2, 6, 77);
        return;
    }
    // CargarBases resets the combo, which also wipes the typed text; the name is kept here and put
    // back afterwards.
    CString nombre;
    comboBase.GetWindowText(nombre);
    CargarBases();
    comboBase.SetWindowText(nombre);
}

int CLeaPosDlg::ValidarDatos(double* altura, double* correccion)
{
    UpdateData(TRUE);
    CString nombre;
    comboBase.GetWindowText(nombre);
    if (nombre.IsEmpty()) {
        MensajeError(2, 6, 94);
        return 0;
    }
    // The limits are converted to the configured angle unit because they are compared with the
    // number as typed. Only an accepted value becomes gon, the unit in which the field book and
    // the station variables receive it.
    double tecleada = 0.0;
    if (!LeerAlturaAparatoTecleada(this, IDC_LPO_ALTURA, textoAltura, altura) ||
        !LeerAnguloTecleado(this, IDC_LPO_CORRECCION, textoCorreccion, &tecleada, GonAAngulo(UnidadAngulos, 0.0),
                            GonAAngulo(UnidadAngulos, CORRECCION_MAXIMA)))
        return 0;
    // This check gets the text but not its control, so the focus is moved to the combo here.
    if (!ValidarCampoNumerico(nombre, CAMPO_NOMBRE_FICHERO, 1, 0, 0.0, LONGITUD_NOMBRE_BASE, 0, 0.0)) {
        GetDlgItem(IDC_LPO_BASE)->SetFocus();
        return 0;
    }
    *correccion = AnguloAGon(UnidadAngulos, tecleada);
    return 1;
}

void CLeaPosDlg::OnOK()
{
    double altura = 0.0, correccion = 0.0;
    if (!ValidarDatos(&altura, &correccion))
        return;
    CString nombre;
    comboBase.GetWindowText(nombre);
    // A power loss once the new set-up is in the field book must not
    // restore the station before as oriented: the last-station file says
    // not oriented first, and a file that cannot say so changes nothing.
    if (!MarcarUltimaBaseAntesDeOrientar())
        return;
    if (!AnotarLineaEstacion(RutaLibreta, nombre, altura, correccion, {6, 91, 6, 87})) {
        // Nothing changed: the station that stands is written back.
        if (BaseActual[0] != '\0')
            GuardarUltimaBase();
        return;
    }
    // The line is in the field book: the set-up is restored and the dialog
    // ends, so that a second OK cannot write it again.
    CopiarTexto(BaseUltimaOrientacion, static_cast<const char*>(nombre), sizeof BaseUltimaOrientacion - 1);
    // Stays off unless one of the two searches below finds the point, so the coordinates of an
    // earlier orientation are not taken for this base.
    UltimaOrientacionValida = 0;
    Bse_t base{};
    if (rutaBases[0] != '\0' && LeerBasePorNombre(base, rutaBases, nombre, 1)) {
        PuntoUltimaOrientacion = Punto3D{base.x, base.y, base.z};
        UltimaOrientacionValida = 1;
    } else {
        // The text file gives only a name and three coordinates, so the scale factor is set to
        // neutral here.
        base.factorEscala = 1.0;
        // The format puts no separator between folder and name: a folder "C:\P\" and a book "obra"
        // give "C:\P\obra.$$$".
        const std::string temporal = FormatearTexto("%s%s.$$$", CarpetaPrograma, NombreLibreta);
        if (BuscarBaseEnTexto(temporal.c_str(), nombre, &PuntoUltimaOrientacion))
            UltimaOrientacionValida = 1;
    }
    AlturaAparato = altura;
    AlturaAparatoUltimaOrientacion = altura;
    CorreccionUltimaOrientacion = correccion;
    EstacionRecuperada = 1;
    // The set-up typed is the station: the readings that follow go on from
    // it (they would otherwise put the station before back in the field
    // book) and the next start restores it.
    CopiarTexto(BaseActual, BaseUltimaOrientacion, sizeof BaseActual - 1);
    CorreccionOrientacion = correccion;
    PuntoEstacion = UltimaOrientacionValida ? PuntoUltimaOrientacion : Punto3D{};
    // A factor of zero or less counts as 1.0, while 0.9998 is used as it is. Without a point the
    // factor is 1.0 as well.
    FactorEscala = UltimaOrientacionValida && base.factorEscala > 0.0 ? base.factorEscala : 1.0;
    // Established means that the point is known; oriented holds even without it. The profile
    // survey in COpcionesTomarDLG refuses to open on a station that is only oriented.
    EstacionEstablecida = UltimaOrientacionValida;
    EstacionOrientada = 1;
    // Takes no arguments, so it must come after the assignments above; it replaces the
    // not-oriented mark made before the line was written.
    GuardarUltimaBase();
    bases.FijarNumElementos(0);
    CDialogoConEstado::OnOK();
}

void CLeaPosDlg::OnCancel()
{
    bases.FijarNumElementos(0);
    CDialogoConEstado::OnCancel();
}
