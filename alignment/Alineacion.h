#pragma once
// A horizontal alignment held as an ordered chain of elements (straights,
// arcs and clothoids) that it owns: element k+1 starts where element k ends
// and leaves in the direction element k arrives. The chain numbers the
// start chainages, orders a loose set of elements, answers queries by
// chainage and point, carries out the edits that must keep it continuous,
// checks its joints for jumps and gaps, lists itself and exports itself as a
// vertex alignment. The chain is each held element's owner (Propietaria):
// it sets that when it takes an element and clears it when it lets go.
#include "alignment/Eje.h"
#include "alignment/ElementoTrazado.h"
#include "app/Vector.h"

class Alineacion : public VectorOrdenable<ElementoTrazado*>, public CadenaTrazado {
public:
    Alineacion();
    Alineacion(const Alineacion& otra);
    ~Alineacion() override;
    Alineacion& operator=(const Alineacion& otra);

    // Taking and letting go of elements (the vector's own, with the owner kept).
    int Anadir(ElementoTrazado* e);
    void Insertar(int posicion, ElementoTrazado* e);
    void Eliminar(int desde, int cuantos);
    void Intercambiar(int i, int j);

    void CopiarElementos(const Alineacion& otra);
    // Deletes every element; the count is left for the caller to reset.
    void BorrarElementos();

    // Flags and chainages.
    int Modificada() const { return modificada; }
    int Encadenada() const { return encadenada; }
    void CalcularPks(double pk0);
    void RecalcularPksDesde(int i);
    int FijarPkElemento(double pk, ElementoTrazado* e);
    double PkInicial() const;
    double PkFinal() const;
    int ReiniciarPks();
    void BloquearElemento(int i);
    void LiberarElemento(int i);

    // Queries.
    int ElementoEnPk(double pk) const;
    int ElementoEnPunto(const Punto3D* p, double tolerancia) const;
    int BuscarInicioLibre(Punto3D* p, double tolerancia) const;
    int EncadenaDesde(int i, double tolerancia);

    // Ordering.
    int Encadenar(const Punto3D* p, double tolerancia);
    int EncadenarYComprobar(const Punto3D* p, double tolerancia, const void* noUsado = nullptr);

    // Geometry edits: 1 done, 0 when the element is not held or the edit is refused.
    int MoverElemento(const Punto3D& p, ElementoTrazado* e) override;
    int MoverFinalElemento(const Punto3D& p, ElementoTrazado* e);
    int GirarElemento(double azimut, ElementoTrazado* e) override;
    int GirarRecta(double azimut, EtRecta* r) override;
    int CambiarLongitud(double longitud, ElementoTrazado* e);
    int CambiarLongitudGirando(double longitud, ElementoTrazado* e);
    int CambiarLongitudRecta(double longitud, EtRecta* r) override;
    // Curve groups are re-fitted elsewhere; this chain refuses these.
    int CambiarLongitudCurva(double longitud, EtCurva* c) override;
    int CambiarRadioCurva(double radio, EtCurva* c) override;
    void Invertir();
    int UnirConRectas(int desde, int hasta);
    int PropagarHaciaDelante(int i, double dAzimut, double dPk);
    int PropagarHaciaAtras(int i, double dAzimut, double dPk);

    // Files and export.
    // 1 when the listing was written and closed cleanly; 0 (nothing written)
    // when the file cannot be made.
    int EscribirListado(const char* ruta);
    int LeerFichero(const char* ruta);
    void ExportarEje(Eje* destino, double pk0);
    void ActualizarEje() { ExportarEje(&ejeExportado, PkInicial()); }
    const Eje& EjeExportado() const { return ejeExportado; }

    // Continuity of the joints.
    int ComprobarContinuidad();
    int ErroresAzimut(Vector<double>* lista, double tolerancia);
    int ErroresDistancia(Vector<double>* lista, double tolerancia);
    int ComprobarTangencia(int tolerar);
    int ComprobarDistancias(int completa);
    int ComprobarParametros(int estricta);

    // What the elements ask of their chain.
    int IndiceElemento(const ElementoTrazado* e) const override;
    int NumElementosCadena() const override { return NumElementos(); }
    ElementoTrazado* ElementoCadena(int i) const override { return ElementoConst(i); }

private:
    ElementoTrazado* E(int i) { return Elemento(i); }
    const ElementoTrazado* E(int i) const { return ElementoConst(i); }
    void Trasladar(double dx, double dy);

    int modificada = 0;
    int encadenada = 0;
    Eje ejeExportado;
};
