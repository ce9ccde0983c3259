#include "calc/AjustesLocales.h"

#include <string>

#include "app/Ficheros.h"
#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/TextCompare.h"

namespace {

constexpr const char* CAMPO_DESCONOCIDO = "Campo Desconocido";

std::string EnCarpeta(const char* carpeta, const std::string& nombre)
{
    std::string ruta = carpeta ? carpeta : "";
    if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\')
        ruta += '/';
    return ruta + nombre;
}

} // namespace

AjustesLocales::AjustesLocales(EditarAjusteLocal e) : Vector<AjusteLocal>(128), editar(std::move(e)) {}

void AjustesLocales::Cargar(const char* carpeta)
{
    for (const std::string& fichero : ostrel::platform::ListFolder(carpeta ? carpeta : "", "*.trf")) {
        const std::string ruta = EnCarpeta(carpeta, fichero);
        if (ruta.size() > 255)
            continue;
        AjusteLocal ajuste;
        if (ajuste.LeerFichero(ruta.c_str()))
            Anadir(ajuste);
    }
}

int AjustesLocales::Guardar(const char* carpeta)
{
    int todos = 1;
    for (int i = 0; i < NumElementos(); i++) {
        const AjusteLocal& a = (*this)[i];
        if (a.ruta[0]) {
            todos &= a.GuardarFichero(a.ruta);
        } else if (NombreAjusteValido(a.nombre)) {
            todos &= a.GuardarFichero(EnCarpeta(carpeta, std::string(a.nombre) + ".trf").c_str());
        } else {
            // A name that is no plain file name is never turned into a path.
            todos = 0;
        }
    }
    return todos;
}

AjusteLocal* AjustesLocales::Buscar(const char* nombre)
{
    for (int i = 0; i < NumElementos(); i++)
        if (ostrel::platform::CompareNoCase((*this)[i].nombre, nombre ? nombre : "") == 0)
            return &(*this)[i];
    return nullptr;
}

int AjustesLocales::NombreValido(const AjusteLocal& ajuste)
{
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
    copia.ruta[0] = '\0';
    return AnadirEditado(copia, 0);
}
