#pragma once
// The actions that only the older text menus reach (alignment, vertical
// alignment, cross sections, superelevation, codes-library editor, points on
// an alignment, road stake-outs), and those of the older menu tree that no
// menu lists. Each data kind's submenu also opens the kind's file manager.

// Alignments.
void EditorEje(void* ventana, int valor);
void DibujoEje(void* ventana, int valor);
void CalculoEje(void* ventana, int valor);
void PolilineaAEje(void* ventana, int valor);
void ElegirEje(void* ventana, int valor);
void CrearEje(void* ventana, int valor);
void BorrarEje(void* ventana, int valor);
// Vertical alignments.
void EditorRasante(void* ventana, int valor);
void DibujoRasante(void* ventana, int valor);
void CalculoRasante(void* ventana, int valor);
void ElegirRasante(void* ventana, int valor);
void CrearRasante(void* ventana, int valor);
void BorrarRasante(void* ventana, int valor);
// Cross sections and superelevation.
void DibujoTransversales(void* ventana, int valor);
void GestionTransversales(void* ventana, int valor);
void EliminarTransversales(void* ventana, int valor);
void ElegirPeraltes(void* ventana, int valor);
void CrearPeraltes(void* ventana, int valor);
void BorrarPeraltes(void* ventana, int valor);
// The codes-library editor, then the configuration read again.
void EditorBaseCodigos(void* ventana, int valor);
void PuntosSobreEje(void* ventana, int valor);
// Road stake-outs.
void ReplanteoPkDesplazamiento(void* ventana, int valor);
void ReplanteoPkCodigo(void* ventana, int valor);
void ReplanteoCabezasPies(void* ventana, int valor);
void ReplanteoControlTalud(void* ventana, int valor);
void ReplanteoSeccionSencilla(void* ventana, int valor);
void ReplanteoPuntosSeccion(void* ventana, int valor);

// The data-file managers, one per data kind.
void GestorBases(void* ventana, int valor);
void GestorEjes(void* ventana, int valor);
void GestorRasantes(void* ventana, int valor);
void GestorPeraltes(void* ventana, int valor);
void GestorPuntos(void* ventana, int valor);
void GestorLongitudinales(void* ventana, int valor);
void GestorResultados(void* ventana, int valor);
void GestorSuperficies(void* ventana, int valor);
void GestorLevantamiento(void* ventana, int valor);

// Of the menu tree, listed by no menu.
void ReplanteoPkPolilinea(void* ventana, int valor);
void TomarEjeCampo(void* ventana, int valor);
void ImportarEje(void* ventana, int valor);
void ImportarRasante(void* ventana, int valor);
void HerramientasTransversales(void* ventana, int valor);
void TomarEjeGrafico(void* ventana, int valor);
void TomarTransversales(void* ventana, int valor);
void NivelElectronico(void* ventana, int valor);
void Terminal(void* ventana, int valor);
void GiroRobotizado(void* ventana, int valor);
void BusquedaPrisma(void* ventana, int valor);
void DetenerMedicionContinua(void* ventana, int valor);
