/*
 * Each saved view is a heap object owned by the pointer array until Desapilar copies it out or
 * Vaciar or QuitarPrimera deletes it. Inicializar must run before Apilar stores anything, since
 * the capacity starts at 0.
 */
#include "cad/HistorialVistas.h"

#include <new>

#include "cad/GeometriaCAD.h"

HistorialVistas::~HistorialVistas()
{
    Vaciar();
    LiberarMemoria(m_vistas);
}

void HistorialVistas::Inicializar(int capacidad)
{
    // Deletes the views while m_capacidad still describes the old array; the array itself is freed
    // only afterwards.
    Vaciar();
    LiberarMemoria(m_vistas);
    m_numVistas = 0;
    m_capacidad = 0;
    m_vistas = static_cast<VistaCAD**>(ReservarMemoria(capacidad > 0 ? capacidad + 1 : 1, sizeof(VistaCAD*)));
    // Without memory the history stays empty and every pop answers 0.
    if (m_vistas != nullptr && capacidad > 0)
        m_capacidad = capacidad;
}

void HistorialVistas::Apilar(const RectanguloEnvolvente& ventana, double escala)
{
    if (m_capacidad < 1)
        return;
    if (m_numVistas == m_capacidad)
        QuitarPrimera();
    VistaCAD* vista = new (std::nothrow) VistaCAD(ventana, escala);
    if (vista == nullptr)
        return;
    m_vistas[m_numVistas++] = vista;
}

int HistorialVistas::Desapilar(VistaCAD* vista)
{
    if (m_numVistas < 1)
        return 0;
    VistaCAD*& ultima = m_vistas[m_numVistas - 1];
    *vista = *ultima;
    delete ultima;
    ultima = nullptr;
    m_numVistas--;
    return 1;
}

void HistorialVistas::QuitarPrimera()
{
    if (m_numVistas == 0)
        return;
    delete m_vistas[0];
    // With capacity 3 and views A, B, C, adding D deletes A, moves B and C to slots 0 and 1, and
    // leaves slot 2 for D.
    for (int i = 0; i < m_capacidad - 1; i++)
        m_vistas[i] = m_vistas[i + 1];
    m_vistas[m_capacidad - 1] = nullptr;
    m_numVistas--;
}

void HistorialVistas::Vaciar()
{
    for (int i = 0; i < m_capacidad; i++) {
        delete m_vistas[i];
        m_vistas[i] = nullptr;
    }
    m_numVistas = 0;
}
