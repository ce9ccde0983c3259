#pragma once
// The survey points of a project file as one item of a drawing window: each
// point's coordinates, its name and code in a shared text store (equal codes
// stored once) and its code symbol as an index into a table of the few
// distinct symbols, about 32 bytes a point (34 with symbols) where a
// CPuntoCAD takes more than 400. Point by point it draws, snaps and informs
// as a CPuntoCAD with the same texts would; the item's colour, pen width,
// symbol and size are those of all its points. Points measured later are
// added as CPuntoCAD.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Vector.h"
#include "cad/CPuntoCAD.h"
#include "data/LineasNoLeidas.h"
#include "data/TextosCompactos.h"

class CPuntosProyectoCAD : public CItemCAD {
public:
    CPuntosProyectoCAD();
    ~CPuntosProyectoCAD() override = default;

    // Every element of the item is a survey point.
    int Tipo() const override { return ITEM_PUNTO; }
    void ActualizarExtension() override;
    void Dibujar(CBrenzCAD* ventana) override;
    void Liberar() override;
    // The nearest point in view to `elegido` (the first of equals); 0 when
    // no point is in view.
    int PuntoReferencia(Punto3D* punto, const Punto3D& elegido, CBrenzCAD* ventana) override;
    // The information of that same point, as a CPuntoCAD gives it.
    void Info(InfoElementoCAD* info, const Punto3D& elegido, CBrenzCAD* ventana) override;

    // Appends a point without symbol; its index, or -1 when no storage could
    // be had (the point is then not added).
    int Anadir(const Punto3D& punto, const char* nombre, const char* codigo);
    // The index of a code symbol in the table (added when new), or -1 when
    // the table is full (65,535 symbols). An empty layer makes the point
    // follow its code's layer, as a CPuntoCAD without symbol layer does.
    int AnadirSimbolo(const char* texto, const char* fuente, const char* capa);
    // Point i shows symbol s of the table; -1: none.
    void FijarSimboloPunto(int i, int simbolo);
    CPuntosProyectoCAD* FijarTamanoEtiquetas(int pixeles);
    // Only lowers the count: the points from n on are dropped.
    void Recortar(int n);

    int NumPuntos() const { return m_puntos.NumElementos(); }
    Punto3D Punto(int i) const;
    const char* NombrePunto(int i) const { return m_textos.Texto(m_puntos[i].nombre); }
    const char* CodigoPunto(int i) const { return m_textos.Texto(m_puntos[i].codigo); }
    // The symbol of point i in the table, -1 for none.
    int SimboloPunto(int i) const
    {
        return i < m_simbolosPunto.NumElementos() ? static_cast<int>(m_simbolosPunto[i]) - 1 : -1;
    }
    int NumSimbolos() const { return static_cast<int>(m_simbolos.size()); }
    const char* TextoSimbolo(int s) const { return m_simbolos[static_cast<std::size_t>(s)].texto.c_str(); }
    const char* FuenteSimbolo(int s) const { return m_simbolos[static_cast<std::size_t>(s)].fuente.c_str(); }
    const char* CapaSimbolo(int s) const { return m_simbolos[static_cast<std::size_t>(s)].capa.c_str(); }
    // Bytes the item holds.
    std::size_t Memoria() const;

private:
    struct Registro {
        double x, y, z;
        TextosCompactos::Clave nombre, codigo;
    };
    struct Simbolo {
        std::string texto, fuente, capa;
    };

    // The index of the nearest point in view, -1 when there is none.
    int PuntoMasCercano(const Punto3D& elegido, CBrenzCAD* ventana) const;
    // Whether point i's code symbol shows: its layer, or its code's.
    bool SimboloVisible(int i, const std::vector<signed char>& visibles, CBrenzCAD* ventana) const;

    // The last answer of PuntoMasCercano: a designation asks for the snap
    // point and then for the information of the same point.
    struct Busqueda {
        bool valida = false;
        double x = 0.0, y = 0.0;
        RectanguloEnvolvente vista;
        int indice = -1;
    };
    mutable Busqueda m_ultimaBusqueda;

    Vector<Registro> m_puntos;
    // Each point's symbol, its index in the table plus one (0: none); made
    // with the first symbol, and points after its end have none.
    Vector<std::uint16_t> m_simbolosPunto;
    TextosCompactos m_textos;
    // Codes already stored, for the next point with the same code (up to a
    // bound, so that a file of all-different codes costs no more).
    std::unordered_map<std::string_view, TextosCompactos::Clave> m_codigos;
    std::vector<Simbolo> m_simbolos;
    std::unordered_map<std::string, std::uint32_t> m_indiceSimbolos;
    int m_tamanoEtiquetas = 12;
};

// Appends the points of a file (name, code and coordinates), read and parsed
// as LeerFicheroPuntos reads them; 0 when the file cannot be read, and then
// the points read are left out again. `noLeidas` and `lineaNoLeida` as for
// LeerFicheroPuntos.
int LeerFicheroPuntos(CPuntosProyectoCAD& puntos, const char* ruta, LineasNoLeidas& noLeidas);
int LeerFicheroPuntos(CPuntosProyectoCAD& puntos, const char* ruta, int* lineaNoLeida = nullptr);
