#pragma once
// One picture button of a drawing window's on-screen menu: its two bitmaps
// (the normal one also names the option), its cell in the strip, whether it
// toggles or belongs to the exclusive group of mode buttons, whether it takes
// touches, what it runs when pressed and whether that waits until the touch
// has been handled.
#include <cstdint>

// What a menu option runs: its owner (the drawing window for every option of
// the program) and its argument. The argument is as wide as a pointer, since
// hosts pass their own dialog in it.
using FuncionMenuCAD = void (*)(void* propietario, std::intptr_t argumento);

// Menu pictures are 23 x 23 bitmaps placed in cells of this side (pixels).
constexpr int LADO_OPCION_MENU = 24;

class COpcionMenu {
public:
    COpcionMenu() = default;
    ~COpcionMenu() = default;

    int FijarBitmaps(int normal, int pulsado);
    void FijarBitmapNormal(int id) { m_bitmapNormal = id; }
    int BitmapNormal() const { return m_bitmapNormal; }
    void FijarBitmapPulsado(int id) { m_bitmapPulsado = id; }
    int BitmapPulsado() const { return m_bitmapPulsado; }
    void MarcarPulsada() { m_pulsada = 1; }
    void MarcarSoltada() { m_pulsada = 0; }
    int Pulsada() const { return m_pulsada; }
    void FijarAncho(int ancho) { m_ancho = ancho; }
    int Ancho() const { return m_ancho; }
    void FijarAlto(int alto) { m_alto = alto; }
    int Alto() const { return m_alto; }
    void FijarRectangulo(int izquierda, int arriba, int derecha, int abajo);
    void Rectangulo(int* izquierda, int* arriba, int* derecha, int* abajo) const;
    // Left and top inside, right and bottom outside.
    bool Contiene(int x, int y) const;
    void FijarCallback(FuncionMenuCAD funcion, void* propietario, std::intptr_t argumento);
    // Runs the callback when there is one.
    void Ejecutar() const;
    void FijarConmutable(bool conmutable) { m_conmutable = conmutable; }
    bool Conmutable() const { return m_conmutable; }
    void FijarEnGrupo(bool enGrupo) { m_enGrupo = enGrupo; }
    bool EnGrupo() const { return m_enGrupo; }
    void Habilitar() { m_habilitada = true; }
    void Deshabilitar() { m_habilitada = false; }
    bool Habilitada() const { return m_habilitada; }
    void FijarDiferida(bool diferida) { m_diferida = diferida; }
    bool Diferida() const { return m_diferida; }

private:
    int m_bitmapNormal = 0;
    int m_bitmapPulsado = 0;
    int m_pulsada = 0;
    int m_ancho = 0;
    int m_alto = 0;
    int m_izquierda = 0;
    int m_arriba = 0;
    int m_derecha = LADO_OPCION_MENU;
    int m_abajo = LADO_OPCION_MENU;
    bool m_conmutable = false;
    bool m_enGrupo = false;
    bool m_habilitada = true;
    bool m_diferida = false;
    FuncionMenuCAD m_funcion = nullptr;
    std::intptr_t m_argumento = 0;
    void* m_propietario = nullptr;
};
