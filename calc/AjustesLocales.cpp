/*
 * Keeps a folder's adjustments in memory and carries them between the ".trf" files, the list view
 * and the combo boxes. Cargar appends what reads and remembers in noLeidos the paths that failed,
 * and Guardar consults that list before writing, so it protects only files met by an earlier
 * Cargar. New and copied records both pass through AnadirEditado, which appends only under a
 * valid, unused name.
 */
#include "calc/AjustesLocales.h"

#include <string>

#include "app/CuadrosMensaje.h"
#include "app/Ficheros.h"
#include "data/LineasFichero.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

constexpr const char* CAMPO_DESCONOCIDO = "Campo Desconocido";

std::string EnCarpeta(const char* carpeta, const std::string& nombre)
{
    std::string ruta = carpeta ? carpeta : "";
    // Either separator counts as already present: "obra" with "a.trf" gives "obra/a.trf", "obra/"
    // gives the same, and an empty folder leaves the bare name.
    if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\')
        ruta += '/';
    return ruta + nombre;
}

} // namespace

// An empty callback is accepted; AnadirRegistro, EditarRegistro and DuplicarRegistro then answer 0
// and change nothing.
AjustesLocales::AjustesLocales(EditarAjusteLocal e) : Vector<AjusteLocal>(128), editar(std::move(e)) {}

void AjustesLocales::Cargar(const char* carpeta)
{
    for (const std::string& fichero : ostrel::platform::ListFolder(carpeta ? carpeta : "", "*.trf")) {
        const std::string ruta = EnCarpeta(carpeta, fichero);
        // 255 characters and the terminator are what the 256-character ruta of an adjustment can
        // hold.
        if (ruta.size() > 255)
            continue;
        AjusteLocal ajuste;
        int lineaNoValida = 0;
        if (ajuste.LeerFichero(ruta.c_str(), &lineaNoValida)) {
            Anadir(ajuste);
            continue;
        }
        // Stored in resolved form because NoLeido resolves its argument too and compares the two
        // texts exactly.
        noLeidos.push_back(ostrel::platform::ResolveExistingPath(ruta));
        if (lineaNoValida > 0)
            AvisarLineaNoValida(ruta.c_str(), lineaNoValida);
        else
            MensajeError(2, 8, 113, ruta);
    }
}

int AjustesLocales::NoLeido(const std::string& ruta) const
{
    const std::string enDisco = ostrel::platform::ResolveExistingPath(ruta);
    for (const std::string& r : noLeidos)
        if (r == enDisco)
            return 1;
    return 0;
}

int AjustesLocales::Guardar(const char* carpeta)
{
    int todos = 1;
    for (int i = 0; i < NumElementos(); i++) {
        const AjusteLocal& a = (*this)[i];
        std::string ruta = a.ruta;
        if (ruta.empty()) {
            // A name that is no plain file name is never turned into a path.
            if (!NombreAjusteValido(a.nombre)) {
                todos = 0;
                continue;
            }
            ruta = EnCarpeta(carpeta, std::string(a.nombre) + ".trf");
        }
        // What a file that did not read holds is not known: written over,
        // it would be lost.
        if (NoLeido(ruta)) {
            MensajeError(2, 8, 148, a.nombre, ostrel::platform::ResolveExistingPath(ruta));
            todos = 0;
            continue;
        }
        // A failure clears the result but does not end the loop, so the remaining adjustments are
        // still written.
        todos &= a.GuardarFichero(ruta.c_str());
    }
    return todos;
}

// Ignores case and answers the first match; the pointer refers to the element inside the
// collection, not to a copy.
AjusteLocal* AjustesLocales::Buscar(const char* nombre)
{
    for (int i = 0; i < NumElementos(); i++)
        if (ostrel::platform::CompareNoCase((*this)[i].nombre, nombre ? nombre : "") == 0)
            return &(*this)[i];
    return nullptr;
}

int AjustesLocales::NombreValido(const AjusteLocal& ajuste)
{
    // An adjustment already in the collection finds itself here and gets 0, so this suits only one
    // not yet appended.
    return NombreAjusteValido(ajuste.nombre) && Buscar(ajuste.nombre) == nullptr;
}

void AjustesLocales::LlenarCombo(CComboBox* combo, const char* actual, int conNinguno)
{
    if (conNinguno)
        combo->AddString("--Ninguno--");
    int seleccion = -1;
    for (int i = 0; i < NumElementos(); i++) {
        combo->AddString((*this)[i].nombre);
        if (ostrel::platform::CompareNoCase((*this)[i].nombre, actual ? actual : "") == 0)
            seleccion = i;
    }
    // "--Ninguno--" takes row 0 and moves the names down one: match 2 becomes row 3, and no match,
    // -1, becomes 0 and selects "--Ninguno--".
    if (conNinguno)
        seleccion++;
    combo->SetCurSel(seleccion);
}

const char* AjustesLocales::NombreCampo(int campo)
{
    switch (campo) {
    case 0:
        return "Nombre";
    case 1:
        return "Tipo";
    default:
        return CAMPO_DESCONOCIDO;
    }
}

const char* AjustesLocales::ValorCampo(int registro, int campo)
{
    switch (campo) {
    case 0:
        return (*this)[registro].nombre;
    case 1:
        return (*this)[registro].tipo;
    default:
        return CAMPO_DESCONOCIDO;
    }
}

int AjustesLocales::AnadirEditado(AjusteLocal& ajuste, int nuevo)
{
    // A refused name brings the callback back with the same object, so earlier input is kept; only
    // cancelling leaves without appending.
    do {
        if (!editar(ajuste, nuevo, *this))
            return 0;
    } while (!NombreValido(ajuste));
    Anadir(ajuste);
    return 1;
}

int AjustesLocales::AnadirRegistro()
{
    if (!editar)
        return 0;
    AjusteLocal ajuste;
    return AnadirEditado(ajuste, 1);
}

int AjustesLocales::EditarRegistro(int registro)
{
    if (!editar || registro < 0 || registro >= NumElementos())
        return 0;
    return editar((*this)[registro], 0, *this);
}

int AjustesLocales::EliminarRegistro(int registro)
{
    // The file goes first, because its path is read from the element that Eliminar then removes.
    if (registro >= 0 && registro < NumElementos() && (*this)[registro].ruta[0])
        EliminarFichero((*this)[registro].ruta);
    Eliminar(registro, 1);
    return 1;
}

int AjustesLocales::DuplicarRegistro(int registro)
{
    if (!editar)
        return 0;
    AjusteLocal copia = (*this)[registro];
    copia.nombre[0] = '\0';
    // With the source's path kept, Guardar would write the copy over the source's file and
    // EliminarRegistro would delete that file.
    copia.ruta[0] = '\0';
    return AnadirEditado(copia, 0);
}
