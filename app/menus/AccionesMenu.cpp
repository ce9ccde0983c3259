/*
 * Turns menu tables into pop-ups and gives the menu actions their shared steps on the title, the
 * instrument and the configuration. Each table row passes through its condition and TextoEntrada
 * into the dialog, which hands itself over as the context of its commands. The title is composed
 * from the globals ProyectoActual and BaseActual at the moment of the call.
 */
#include "app/menus/AccionesMenu.h"

#include "app/Configuracion.h"
#include "app/CuadrosMensaje.h"
#include "app/EstadoEstacion.h"
#include "app/TituloPrograma.h"
#include "data/Proyecto.h"
#include "instrument/Equipo.h"

std::string TextoEntrada(const TextoMenu& texto)
{
    if (texto.literal != nullptr)
        return texto.literal;
    // A TextoMenu left at its defaults has catalogo -1 and no literal, so a row without text
    // yields an empty string and no catalogue lookup.
    if (texto.catalogo < 0)
        return {};
    const std::string mensaje = LeeMensaje(texto.catalogo, texto.grupo, texto.numero);
    return texto.blanco ? " " + mensaje : mensaje;
}

void MostrarMenuTabla(CDialogoBRENZO* dialogo, const EntradaMenu* entradas, int n)
{
    dialogo->IniciarMenu();
    for (int i = 0; i < n; ++i) {
        const EntradaMenu& e = entradas[i];
        if (e.condicion != nullptr && !e.condicion())
            continue;
        dialogo->AnadirOpcionMenu(e.tipo, TextoEntrada(e.texto).c_str(), e.accion, dialogo, 0);
    }
    dialogo->MostrarMenu();
}

FuncionBoton AccionEntrada(const EntradaMenu* entradas, int n, int entrada)
{
    // With n = 5, entries 1 to 5 reach indexes 0 to 4, while 0 and 6 give null. The range tests
    // must stay ahead of the index.
    if (entrada < 1 || entrada > n || entradas[entrada - 1].tipo != ORDEN)
        return nullptr;
    return entradas[entrada - 1].accion;
}

int NombreProyectoActual(std::string& nombre)
{
    nombre = NombreProyecto(ProyectoActual);
    return ProyectoActual[0] != '\0' ? 1 : 0;
}

void ActualizarTituloMenu(CDialogoBRENZO* ventana)
{
    std::string nombre;
    if (!NombreProyectoActual(nombre))
        return;
    const std::string titulo = BaseActual[0] != '\0' ? FormatearMensaje(2, 10, 55, nombre, BaseActual)
                                                      : FormatearTexto("Ostrel - %s", nombre);
    ventana->FijarTitulo(titulo.c_str());
    ventana->ActualizarTitulo();
}

void DetenerLecturaRemota()
{
    if (EquipoTieneSoportaRC2())
        EquipoDetieneLectura();
}

void ReleerConfiguracion()
{
    CargarConfiguracion(&ConfiguracionActual);
}
