#pragma once
// The controller behind the alignment editor: the user types a horizontal
// alignment vertex by vertex (chainage, X, Y, azimuth, clothoid parameter,
// radius, length); each value is checked when its field is left, dependent
// values are worked out, and the vertex list is kept up to date. It owns no
// window: everything it shows goes out through the fifteen display
// operations a dialog implements.
#include "alignment/Eje.h"

class ElementoTrazado;

// Field bits of EntradaEje::MostrarCampos.
constexpr int CAMPO_EJE_PK = 1;
constexpr int CAMPO_EJE_X = 2;
constexpr int CAMPO_EJE_Y = 4;
constexpr int CAMPO_EJE_AZIMUT = 8;
constexpr int CAMPO_EJE_PARAMETRO = 16;
constexpr int CAMPO_EJE_RADIO = 32;
constexpr int CAMPO_EJE_LONGITUD = 64;
constexpr int CAMPOS_EJE_TODOS = 127;
constexpr int CAMPOS_EJE_TRAS_RECTA = 120;  // azimuth, parameter, radius, length
constexpr int CAMPOS_EJE_TRAS_CURVA = 112;  // parameter, radius, length

// The fields a vertex may edit after an element of type `tipo`.
int MascaraTrasTipo(int tipo);

class EntradaEje {
public:
    EntradaEje() = default;
    EntradaEje(const EntradaEje&) = delete;
    EntradaEje& operator=(const EntradaEje&) = delete;

    // The display, in its fixed order. `habilitado` 1 lets the user edit the
    // field; `texto` is overwritten by the next formatting call, so copy it.
    virtual ~EntradaEje() { eje = nullptr; }
    virtual void MostrarTipo(int habilitado, const char* texto) = 0;
    virtual void MostrarPk(int habilitado, const char* texto) = 0;
    virtual void MostrarX(int habilitado, const char* texto) = 0;
    virtual void MostrarY(int habilitado, const char* texto) = 0;
    // The text is in gon; the display shows it in the user's angle unit.
    virtual void MostrarAzimut(int habilitado, const char* texto) = 0;
    virtual void MostrarRadio(int habilitado, const char* texto) = 0;
    virtual void MostrarParametro(int habilitado, const char* texto) = 0;
    virtual void MostrarLongitud(int habilitado, const char* texto) = 0;
    virtual void VerticeInsertado(int indice) = 0;
    virtual void SinUso1(int) = 0;
    virtual void LimpiarCampos() = 0;
    // The seven values of vertex `indice` of the list (not of `actual`).
    virtual void MostrarVertice(int indice) = 0;
    virtual void SinUso2(int) = 0;
    virtual void MostrarError(const char* texto) = 0;
    virtual void Refrescar() = 0;

    // What the dialog calls: 1 done, 0 refused.
    void AsignarEje(Eje* lista);
    void SeleccionarElemento(int i);
    int IndiceActual() const { return indice; }
    void MostrarCampos(int mascara);
    int EntrarPk(const char* texto);
    int EntrarX(const char* texto);
    int EntrarY(const char* texto);
    int EntrarAzimut(const char* texto);
    int EntrarParametro(const char* texto);
    int EntrarRadio(const char* texto);
    int EntrarLongitud(const char* texto);
    void BorrarElemento(int i);
    void InsertarVertice(int i);
    void GuardarElemento();
    void RestaurarElemento();
    int EntrarTipo(const char* texto);

    const char* TextoTipo() const { return NombreTipo(actual.Tipo); }
    const char* TextoPk() const { return Formatear(actual.Pk, "%0.3lf"); }
    const char* TextoX() const { return Formatear(actual.X, "%0.3lf"); }
    const char* TextoY() const { return Formatear(actual.Y, "%0.3lf"); }
    const char* TextoAzimut() const { return Formatear(actual.Azimut, "%0.6lf"); }
    const char* TextoParametro() const { return Formatear(actual.Parametro, "%0.3lf"); }
    const char* TextoRadio() const { return Formatear(actual.Radio, "%0.3lf"); }
    const char* TextoLongitud() const { return Formatear(actual.Longitud, "%0.3lf"); }

    // The element of a vertex, to compute geometry with: a clothoid starts at
    // radioAnterior (straight when 0). Null for an unknown type; the caller
    // deletes it.
    static ElementoTrazado* CrearElemento(const VerticeEje* v, double radioAnterior);
    // Type from the values: a parameter makes a clothoid, else a radius an arc.
    static int AsignarTipo(VerticeEje* v);
    static void ProponerSiguiente(VerticeEje* siguiente, Eje* lista);
    static int ComprobarClotoide(const VerticeEje* anterior, const VerticeEje* v);
    // Vertex i becomes *v (or, v null, is deleted with an exit clothoid left
    // without its curve); every later vertex then starts where, and as far
    // on as, the element before it ends.
    static void RecalcularDesde(Eje* lista, int i, const VerticeEje* v);
    static const char* NombreTipo(int tipo);
    static int TextoDistinto(double valor, const char* formato, const char* texto);
    static const char* Formatear(double valor, const char* formato);

protected:
    bool modificado = false;
    Eje* eje = nullptr;
    VerticeEje actual;
    int indice = 0;

private:
    // The start radius of the clothoid at vertex i of the list.
    double RadioInicialEn(int i) const;
    // RecalcularDesde on a copy of the list, which replaces the list only
    // when every value reads back from the alignment file and no clothoid
    // turns invalid; else the reason is shown and the answer is 0.
    int RecalcularComprobando(int i, const VerticeEje* v);
    void MostrarFalta(int mensaje);
};
