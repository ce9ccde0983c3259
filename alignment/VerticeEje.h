#pragma once
// One element of a horizontal alignment written as a vertex: where it
// starts, in which direction and what it is. Kind numbers of the record are
// 0 straight, 1 circular arc, 2 clothoid (an element's Tipo() answers 1, 2, 3).
#include <cstdio>

#include "data/FicheroEje.h"
#include "geometria/Punto3D.h"

constexpr int VERTICE_RECTA = 0;
constexpr int VERTICE_ARCO = 1;
constexpr int VERTICE_CLOTOIDE = 2;

// Chainages closer than this are the same vertex.
constexpr double TOLERANCIA_PK_VERTICE = 0.0001;

class VerticeEje {
public:
    double Pk = 0.0;         // chainage of the start, m
    int Tipo = VERTICE_RECTA;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double Azimut = 0.0;     // at the start, gon, [0, 400)
    double Radio = 0.0;      // signed: > 0 turns right; a clothoid's radius at its end
    double Parametro = 0.0;  // clothoid parameter A
    double Longitud = 0.0;   // m

    VerticeEje() = default;
    VerticeEje(const VerticeEje&) = default;
    VerticeEje& operator=(const VerticeEje&) = default;

    // Equal for the searches of a vertex list: the same chainage.
    bool operator==(const VerticeEje& otro) const;

    Punto3D Punto() const;

    // "Rec", "Cur", "Clt", "--"; " " for a vertex of length 0.
    const char* NombreTipo() const;

    // Listing columns: type, chainage, X, Y, azimuth, parameter, radius, length.
    static int NumColumnas() { return 8; }
    static const char* TituloColumna(int c);
    // `texto` holds at least 64 characters.
    void TextoColumna(char* texto, int c) const;

    // One line of the fixed-column listing; the azimuth is first brought
    // into [0, 400). Reading: 1 when taken, 0 when the line lacks the prefix,
    // -1 (the vertex as it was) when a value's columns hold no number.
    int EscribirLineaColumnas(std::FILE* f);
    int LeerLineaColumnas(char linea[256]);

    // Field by field with the alignment-table record.
    void DesdeRegistro(const Eje_t& r);
    void HaciaRegistro(Eje_t& r) const;

    // The point of a straight or an arc at a chainage; 0 for a clothoid.
    int PuntoEnPk(Punto3D* punto, double pk) const;
    // The centre of an arc (0 for other types).
    int CentroArco(Punto3D* centro) const;
    // Signed bulge of an arc vertex up to the start of the next vertex, as
    // polyline vertices draw it (negative turning right); 0 for other types.
    double Comba(const VerticeEje* siguiente) const;
};

// One azimuth jump at the joint between element k and element k+1.
struct errTan_t {
    double pk = 0.0;               // chainage of the joint
    double azimutSiguiente = 0.0;  // at the start of element k+1, gon
    double azimutAnterior = 0.0;   // at the end of element k, gon
    double diferencia = 0.0;       // anterior minus siguiente across north, gon
    Punto3D punto;                 // start of element k+1
};

// One gap at a joint: its chainage, and how wide it is.
struct errDistancia_t {
    double pk = 0.0;
    double distancia = 0.0;  // plan distance from the end of k to the start of k+1, m
    Punto3D punto;           // start of element k+1
};
