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
    // A curve's new length or radius with its group re-fitted (ReajusteCurvas.cpp).
    int CambiarLongitudCurva(double longitud, EtCurva* c) override;
    int CambiarRadioCurva(double radio, EtCurva* c) override { return CambiarRadioCurva(radio, c, 1); }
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

    // Fitting under the tolerances (EncajeAlineacion.cpp). Each works on a
    // copy of the chain and keeps the result only when every joint ends up
    // within tolerance; a refused fit leaves the chain as it was.
    int Encajar();
    int EncajarDistancias();
    int EncajarAzimuts();
    int EncajarRectas(EtRecta* r1, EtRecta* r2);
    int EncajarRectaCurva(EtRecta* r, EtCurva* c);
    int EncajarCurvas(EtCurva* c1, EtCurva* c2);

    // Curve groups re-fitted round a new radius (ReajusteCurvas.cpp); radii
    // in record sign, positive turning right. 1 done, 0 refused with the
    // chain as it was.
    int CambiarRadioCurva(double radio, EtCurva* c, int estricto);
    int CambiarRadioCurvaInicial(int i, double radio, EtCurva* c);
    int CambiarRadioCurvaFinal(int i, double radio, EtCurva* c);
    int EncajarCurva(int codigo, int i, double radio, int estricto);
    // Arc i's new length through its radius, re-fitted as EncajarCurva does
    // for the neighbour code.
    int CambiarLongitudCurvaGrupo(int codigo, int i, double longitud);
    // Groups with transitions (ReajusteCurvasGrupos.cpp): between straights
    // by their closed form, next to an arc or at an end of the chain by
    // iterating on the lengths of the elements beyond the transitions.
    int EncajarCurvaConClotoides(int i, double radio, int estricto);
    int EncajarGrupoClotoides(int i, double radio, int estricto);
    // An arc with a transition on one side only.
    int EncajarCurvaTrasClotoide(int i, double radio, int estricto);
    int EncajarCurvaAntesDeClotoide(int i, double radio, int estricto);
    int CambiarLongitudClotoide(double longitud, EtClotoide* c, int ambas) override;
    int EncajarClotoidesEntreRectas(int a, int b, double longitud, int ambas);
    int CambiarRadioCurvaYClotoides(double radio, EtCurva* c);
    int CambiarRadioInicialClotoide(double radio, ElementoTrazado* c);
    int CambiarRadioFinalClotoide(double radio, ElementoTrazado* c);
    int RedefinirClotoide(double radioInicial, double radioFinal, ElementoTrazado* c);
    // The pair of clothoids between two straights rebuilt to meet at the
    // given radius (the pair's parameters follow from it and the corner).
    int CambiarParametroClotoides(double parametro, ElementoTrazado* c);
    int CambiarParametroClotoideAnterior(double parametro, ElementoTrazado* e);
    int EncajarLongitudIntermedia(int i, double longitud);

    // Taking elements out with the chain repaired round the gap
    // (EliminacionAlineacion.cpp). The element taken out is deleted.
    int EsElementoEliminable(int i) const;
    int EsVerticeEntreRectas(int i) const;
    int EsClotoideEntreRectas(int i) const;
    int RectaAnterior(int i, int* indice, double* parametro) const;
    int RectaPosterior(int i, int* indice, double* parametro) const;
    int RectasDeCurva(int i, int indices[2], double parametros[2]) const;
    int RectasDeClotoide(int i, int indices[2], int* indiceCurva, double parametros[2]) const;
    int EliminarElemento(int i, int noUsado = 0);
    int EliminarRecta(int i);
    int EliminarCurva(int i);
    int EliminarClotoide(int i);
    int QuitarElemento(int i, int conservarAzimut);

    // What the elements ask of their chain.
    int IndiceElemento(const ElementoTrazado* e) const override;
    int NumElementosCadena() const override { return NumElementos(); }
    ElementoTrazado* ElementoCadena(int i) const override { return ElementoConst(i); }

private:
    ElementoTrazado* E(int i) { return Elemento(i); }
    const ElementoTrazado* E(int i) const { return ElementoConst(i); }
    void Trasladar(double dx, double dy);
    // The geometry of every element of `otra` (same kinds, same count)
    // copied onto this chain's elements, which keep their chainage, locks
    // and owner.
    void TomarGeometria(const Alineacion& otra);
    // The geometry of o (same kind) onto d, which keeps its chainage, locks and owner.
    static void AsignarGeometria(ElementoTrazado* d, const ElementoTrazado* o);
    // The element takes a new length keeping its end point.
    static void LongitudDesdeElFinal(ElementoTrazado* e, double longitud);
    int PasadasDistancias();
    int PasadasAzimuts();
    // A curve group from straight a to the next straight, its transitions
    // those whose parameter is not 0, rebuilt from copies of the straights;
    // 0 (nothing changed) when it cannot be.
    int RehacerGrupoEntreRectas(int a, double radio, double parametro1, double parametro2, int estricto);
    // Deletes elements desde..desde+cuantos-1 and takes them out.
    void Destruir(int desde, int cuantos);

    int modificada = 0;
    int encadenada = 0;
    Eje ejeExportado;
};
