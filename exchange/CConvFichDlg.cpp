#include "exchange/CConvFichDlg.h"

#include <cstring>

#include "app/CuadrosMensaje.h"
#include "app/Mensajes.h"
#include "data/FicheroProyecto.h"
#include "data/LargoRuta.h"
#include "data/SeleccionFichero.h"
#include "exchange/CConversores.h"
#include "platform/Files.h"

namespace {

constexpr int FILTRO_PROPIO = 0;  // "%s (*.%s) | *.%s||" from the title and the extension
constexpr int FILTRO_PUNTOS = 6;

// A file name without an extension with `extension` added; a pattern ("*")
// or no extension adds nothing, nor does a path that names no file.
std::string ConExtension(const std::string& ruta, const char* extension)
{
    const std::size_t nombre = ruta.find_last_of("/\\") + 1;  // 0 when there is no folder
    if (extension == nullptr || extension[0] == '\0' || std::strpbrk(extension, "*?") != nullptr ||
        nombre >= ruta.size() || ruta.find('.', nombre) != std::string::npos)
        return ruta;
    return ruta + "." + extension;
}

} // namespace

BEGIN_MESSAGE_MAP(CConvFichDlg, CDialogoBRENZO)
    ON_CBN_SELCHANGE(IDC_CF_FORMATO, OnSelchangeFormato)
    ON_BN_CLICKED(IDC_CF_ELEGIR_ORIGEN, OnElegirOrigen)
    ON_BN_CLICKED(IDC_CF_ELEGIR_DESTINO, OnElegirDestino)
    ON_BN_CLICKED(IDC_CF_CONVERTIR, OnConvertir)
END_MESSAGE_MAP()

CConvFichDlg::CConvFichDlg(CWnd* padre) : CDialogoBRENZO(IDD_CONV_FICH, padre)
{
    AnadirBotonCancelar();
    AnadirBotonAceptar();
}

void CConvFichDlg::DoDataExchange(CDataExchange* dx)
{
    CDialogoBRENZO::DoDataExchange(dx);
    DDX_Control(dx, IDC_CF_FORMATO, formatos);
    DDX_Text(dx, IDC_CF_ORIGEN, FicheroOrigen);
    DDX_Text(dx, IDC_CF_DESTINO, FicheroDestino);
}

BOOL CConvFichDlg::OnInitDialog()
{
    const bool importar = Direccion == CONVERSION_IMPORTAR;
    FijarTitulo(LeeMensaje(0, 9, importar ? 128 : 129));
    CDialogoBRENZO::OnInitDialog();
    SetDlgItemText(IDC_CF_ETIQUETA_ORIGEN, LeeMensaje(0, 9, 126));
    SetDlgItemText(IDC_CF_ETIQUETA_DESTINO, LeeMensaje(0, 9, 127));
    SetDlgItemText(IDC_CF_ETIQUETA_TIPO, LeeMensaje(0, 9, 114));
    SetDlgItemText(IDC_CF_CONVERTIR, LeeMensaje(0, 9, importar ? 147 : 148));

    numFormatos = FormatosConversion(TipoDatos, Direccion, &lista);
    for (int i = 0; i < numFormatos; ++i)
        formatos.AddString(LeeMensaje(0, 9, lista[i].numero));
    formatos.SetCurSel(0);
    FicheroOrigen.Empty();
    FicheroDestino.Empty();
    UpdateData(FALSE);
    return TRUE;
}

const FormatoConversion* CConvFichDlg::FormatoElegido() const
{
    const int i = formatos.GetCurSel();
    return i >= 0 && i < numFormatos ? &lista[i] : nullptr;
}

int CConvFichDlg::HayFicheroConvertido() const
{
    return Resultado != 0 && Resultado != -1 && !convertido.empty() && FicheroDestino.Str() == convertido;
}

void CConvFichDlg::OnSelchangeFormato()
{
    FicheroOrigen.Empty();
    FicheroDestino.Empty();
    destinoAceptado.clear();
    UpdateData(FALSE);
}

void CConvFichDlg::Elegir(CString& campo, const char* descripcion, const char* extension, int abrir, int filtro)
{
    UpdateData(TRUE);
    char nombre[256] = "";
    char ruta[256] = "";
    if (!SeleccionarFichero(nombre, ruta, descripcion, extension, abrir, nullptr, filtro, ""))
        ruta[0] = '\0';
    campo = ruta;
    UpdateData(FALSE);
}

void CConvFichDlg::OnElegirOrigen()
{
    const FormatoConversion* formato = FormatoElegido();
    if (Direccion == CONVERSION_EXPORTAR)
        Elegir(FicheroOrigen, TitulosFicheroDatos[TIPO_PUNTOS], ExtensionesFicheroDatos[TIPO_PUNTOS], 1, FILTRO_PUNTOS);
    else if (formato != nullptr)
        Elegir(FicheroOrigen, TitulosFicheroDatos[TipoDatos], formato->extension, 1, FILTRO_PROPIO);
}

const char* CConvFichDlg::ExtensionDestino() const
{
    if (Direccion != CONVERSION_EXPORTAR)
        return ExtensionesFicheroDatos[TipoDatos];
    const FormatoConversion* formato = FormatoElegido();
    return formato != nullptr ? formato->extension : nullptr;
}

void CConvFichDlg::OnElegirDestino()
{
    const char* extension = ExtensionDestino();
    if (extension != nullptr)
        Elegir(FicheroDestino, TitulosFicheroDatos[TipoDatos], extension, 0, FILTRO_PROPIO);
    // The save dialog has already asked before naming an existing file; a
    // new name it did not ask about, and so not about the files written
    // beside it either.
    const std::string elegido = FicheroDestino.GetString();
    destinoAceptado = ostrel::platform::FileExists(elegido) ? elegido : std::string();
}

void CConvFichDlg::CompletarRutas()
{
    std::string origen = RutaEnProyecto(FicheroOrigen.GetString());
    std::string destino = RutaEnProyecto(FicheroDestino.GetString());
    // The foreign side shows the file its converter really reads or writes
    // (a shapefile's name takes ".shp" whatever extension it was given).
    if (const FormatoConversion* formato = FormatoElegido()) {
        std::string& externo = Direccion == CONVERSION_EXPORTAR ? destino : origen;
        externo = RutaFicheroExterno(*formato, externo);
    }
    FicheroOrigen = origen.c_str();
    // The target takes the extension the save dialog would give it, so that
    // the question before replacing a file is about the file written.
    FicheroDestino = ConExtension(destino, ExtensionDestino()).c_str();
    UpdateData(FALSE);
}

std::vector<std::string> CConvFichDlg::FicherosEscritos() const
{
    const std::string destino = FicheroDestino.GetString();
    const FormatoConversion* formato = FormatoElegido();
    if (Direccion != CONVERSION_EXPORTAR || formato == nullptr)
        return {destino};
    return FicherosExportados(*formato, destino);
}

int CConvFichDlg::PuedeEscribirDestino()
{
    const std::string destino = FicheroDestino.GetString();
    if (destino == destinoAceptado)
        return 1;
    for (const std::string& fichero : FicherosEscritos()) {
        if (!ostrel::platform::FileExists(fichero))
            continue;
        if (!PreguntaSiNo(POR_DEFECTO_NO, 0, 9, 249, fichero))
            return 0;
        destinoAceptado = destino;
        return 1;
    }
    return 1;
}

void CConvFichDlg::OnConvertir()
{
    UpdateData(TRUE);
    CompletarRutas();
    Resultado = 0;
    const int i = formatos.GetCurSel();
    CString entrada;
    if (i >= 0)
        formatos.GetLBText(i, entrada);
    if (FicheroOrigen.IsEmpty() || FicheroDestino.IsEmpty())
        return;
    // A path longer than the program keeps is refused whole: the project
    // and the openers would keep it cut, as another file's name.
    if (!RutaCabe(FicheroOrigen.GetString()) || !RutaCabe(FicheroDestino.GetString()))
        return;
    if (!PuedeEscribirDestino())
        return;

    const int respuesta = ConvertirFichero(entrada.GetString(), TipoDatos, Direccion, FicheroOrigen.GetString(),
                                           FicheroDestino.GetString());
    // A plug-in that has told the user why it refused leaves nothing to add.
    const bool avisado = respuesta == CONVERSION_RECHAZADA_AVISADA;
    Resultado = avisado ? 0 : respuesta;
    if (Resultado != 0) {
        convertido = FicheroDestino.GetString();
        // What this dialog wrote there may be converted over again.
        destinoAceptado = convertido;
        MensajeInformacion(0, 9, 144);
    } else {
        convertido.clear();
        if (!avisado)
            MensajeError(0, 9, 145);
    }
}

void CConvFichDlg::OnOK()
{
    // The opener reads the target as the edit shows it, completed as a
    // conversion completes it.
    UpdateData(TRUE);
    CompletarRutas();
    CDialogoBRENZO::OnOK();
}
