#pragma once
// File conversion: the user chooses a foreign format, a source file and a
// target file, and the action button runs the conversion plug-in's export
// for the entry, the data kind and the direction. The dialog stays open
// after each conversion; accepting it converts nothing.
#include <string>
#include <vector>

#include "app/dialogs/CDialogoBRENZO.h"
#include "data/TiposFicheroDatos.h"
#include "exchange/ConversionFicheros.h"
#include "platform/CString.h"
#include "platform/Controls.h"

constexpr int IDD_CONV_FICH = 736;
constexpr int IDC_CF_FORMATO = 1354;
constexpr int IDC_CF_ORIGEN = 2207;
constexpr int IDC_CF_DESTINO = 2208;
constexpr int IDC_CF_ELEGIR_ORIGEN = 1256;
constexpr int IDC_CF_ELEGIR_DESTINO = 1257;
constexpr int IDC_CF_ETIQUETA_ORIGEN = 2211;
constexpr int IDC_CF_ETIQUETA_DESTINO = 2212;
constexpr int IDC_CF_ETIQUETA_TIPO = -1;  // the template's one unnumbered control
constexpr int IDC_CF_CONVERTIR = 1339;

class CConvFichDlg : public CDialogoBRENZO {
public:
    explicit CConvFichDlg(CWnd* padre = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Set by the opener before the modal run.
    int Direccion = CONVERSION_IMPORTAR;
    int TipoDatos = TIPO_PUNTOS;

    CString FicheroOrigen;
    CString FicheroDestino;
    // -1 until a conversion is asked for, 0 while it starts, then the
    // plug-in's answer (non-zero: converted).
    int Resultado = -1;

    // 1 when the last conversion succeeded and the target shown is the file
    // it wrote: only then may an opener take the target into the project.
    int HayFicheroConvertido() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelchangeFormato();
    afx_msg void OnElegirOrigen();
    afx_msg void OnElegirDestino();
    afx_msg void OnConvertir();
    DECLARE_MESSAGE_MAP()

private:
    const FormatoConversion* FormatoElegido() const;
    // The file dialog's answer replaces the field; a cancel empties it.
    void Elegir(CString& campo, const char* descripcion, const char* extension, int abrir, int filtro);
    // The extension of the target: the project kind's on import, the
    // format's on export (nullptr when no format is chosen).
    const char* ExtensionDestino() const;
    // A name typed without a folder is the project's file, as the project
    // file takes its bare names; the foreign file is the one its converter
    // uses (RutaFicheroExterno), and a target without an extension takes
    // ExtensionDestino: both fields are completed and shown so, before
    // anything is asked, converted or handed to the opener.
    void CompletarRutas();
    // The files the conversion writes: the target, with its companions on
    // an export to a format of several files.
    std::vector<std::string> FicherosEscritos() const;
    // Existing files are replaced only after the user agreed: asked here
    // about the first of FicherosEscritos that exists (No is the default)
    // unless the save dialog or an earlier conversion already settled that
    // target. 0 when the user keeps the files.
    int PuedeEscribirDestino();

    CComboBox formatos;
    const FormatoConversion* lista = nullptr;
    int numFormatos = 0;
    std::string convertido;
    std::string destinoAceptado;  // a target the user agreed to write over
};
