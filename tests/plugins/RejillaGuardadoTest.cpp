// What the grid hands its listing to write: only rows the file's reader takes
// back (a row without the name or code the reader needs is refused at OK and
// the user removes it or completes it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/CuadrosMensaje.h"
#include "datamgmt/CListadoBases.h"
#include "datamgmt/CListadoCodigos.h"
#include "datamgmt/CListadoPeraltes.h"
#include "datamgmt/CListadoPuntos.h"
#include "tests/plugins/EntornoRejilla.h"

namespace ostrel::testing {
namespace rejilla_guardado {

using namespace tabvix;

const char* const BASES = "B1 1.000 2.000 3.000 1.00000000 uno\nB2 4.000 5.000 6.000 1.00000000 dos\n";
const char* const CODIGOS = "BORDE 1 L BORDES 3 x\nARBOL 2 P VEGETACION 0 x\n";
const char* const PUNTOS = "1 1.000 1.000 1.000 A\n2 2.000 2.000 2.000 B\n";
const char* const PERALTES = "10.000 2.000 -2.000\n20.000 1.500 -1.500\n";

std::string Pregunta(int fila, const char* campo)
{
    return "La fila " + std::to_string(fila) + " no se puede guardar: el campo \"" + campo +
           "\" está vacío.\n\n¿Quitar la fila? Responda No para completarla.";
}

// The records of each file as its listing reads them back, names joined.
template <class Listado>
std::string NombresLeidos(const std::string& ruta)
{
    Listado listado(ruta.c_str());
    std::string nombres;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        nombres += std::string(nombres.empty() ? "" : ",") + listado.Registros[i].nombre;
    return nombres;
}

std::string CodigosLeidos(const std::string&)
{
    CListadoCodigos listado;
    std::string codigos;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        codigos += std::string(codigos.empty() ? "" : ",") + listado.Registros[i].codigo + "/" +
                   listado.Registros[i].capa;
    return codigos;
}

std::string PuntosLeidos(const std::string& ruta)
{
    CListadoPuntos listado(ruta.c_str());
    std::string nombres;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        nombres += std::string(nombres.empty() ? "" : ",") + listado.Registros.Nombre(i);
    return nombres;
}

std::string PeraltesLeidos(const std::string& ruta)
{
    CListadoPeraltes listado(ruta.c_str());
    std::string pks;
    for (int i = 0; i < listado.Registros.NumElementos(); ++i)
        pks += std::string(pks.empty() ? "" : ",") + TextoNumero(listado.Registros[i].pk, 3);
    return pks;
}

template <class Listado>
void MostrarYGuardar(const std::string& ruta)
{
    Listado listado(ruta.c_str());
    listado.Mostrar(0);
    listado.GuardarFichero();
}

void MostrarYGuardarCodigos(const std::string&)
{
    CListadoCodigos listado;
    listado.Mostrar(0);
    listado.GuardarFichero();
}

TEST_F(Rejilla, ARowIsWrittenOnlyAsALineThatReadsBack)
{
    const std::string nombre40(40, 'N');
    struct Caso {
        const char* etiqueta;
        const char* fichero;
        const char* antes;
        std::vector<int> respuestas;                   // to the questions, in order
        std::function<void(DialogDriver&)> enLaRejilla;  // after Añadir
        void (*mostrar)(const std::string&);
        std::string (*leer)(const std::string&);
        std::vector<std::string> avisos;
        std::string leido;  // the file read back
    } casos[] = {
        {"a nameless base, removed", "obra.bse", BASES, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardar<CListadoBases>, NombresLeidos<CListadoBases>, {Pregunta(3, "Nombre")}, "B1,B2"},
        {"a base whose long name was refused, then completed", "obra.bse", BASES, {IDNO},
         [&nombre40](DialogDriver& d) {
             d.SetText(IDC_TEXTO_CELDA, nombre40);
             d.PressKey(VK_RETURN);
             d.ClickCaptionButton(0);  // asked; No: back to the name
             EXPECT_TRUE(EnfocadoEn(IDC_TEXTO_CELDA));
             EXPECT_EQ(d.Selected(IDC_LISTA), 2);
             d.SetText(IDC_TEXTO_CELDA, "B9");
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoBases>, NombresLeidos<CListadoBases>,
         {FormatearMensaje(2, 8, 142, nombre40.c_str(), 254), Pregunta(3, "Nombre")}, "B1,B2,B9"},
        {"a code typed without a layer takes its name as layer", "obra.bdc", CODIGOS, {},
         [](DialogDriver& d) {
             d.SetText(IDC_TEXTO_CELDA, "ARQUETA");
             d.PressKey(VK_RETURN);
             EXPECT_EQ(d.Items(IDC_LISTA)[2], "ARQUETA|Punto|ARQUETA|0|");
         },
         MostrarYGuardarCodigos, CodigosLeidos, {}, "ARBOL/VEGETACION,ARQUETA/ARQUETA,BORDE/BORDES"},
        {"a code row left empty, removed", "obra.bdc", CODIGOS, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardarCodigos, CodigosLeidos, {Pregunta(3, "Código")}, "ARBOL/VEGETACION,BORDE/BORDES"},
        {"a code given a layer of its own", "obra.bdc", CODIGOS, {},
         [](DialogDriver& d) {
             Escribir(d, 2, 2, "REDES");
             Escribir(d, 2, 0, "POZO");
         },
         MostrarYGuardarCodigos, CodigosLeidos, {}, "ARBOL/VEGETACION,BORDE/BORDES,POZO/REDES"},
        {"a nameless point, removed", "obra.pun", PUNTOS, {IDYES}, [](DialogDriver&) {},
         MostrarYGuardar<CListadoPuntos>, PuntosLeidos, {Pregunta(3, "Nombre")}, "1,2"},
        {"a point with its name", "obra.pun", PUNTOS, {},
         [](DialogDriver& d) {
             d.SetText(IDC_TEXTO_CELDA, "9");
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoPuntos>, PuntosLeidos, {}, "1,2,9"},
        {"a superelevation row shows and keeps its slopes", "obra.per", PERALTES, {},
         [](DialogDriver& d) {
             EXPECT_EQ(d.Items(IDC_LISTA)[2], "0.000|0.000|0.000");
             d.SetText(IDC_TEXTO_CELDA, "30");
             d.PressKey(VK_RETURN);
         },
         MostrarYGuardar<CListadoPeraltes>, PeraltesLeidos, {}, "10.000,20.000,30.000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.etiqueta);
        const std::string ruta = Fichero(caso.fichero, caso.antes);
        Fichero("obra.smb", "");
        cuadros.shown.clear();
        cuadros.answers.assign(caso.respuestas.begin(), caso.respuestas.end());
        dialogos.Expect(IDD_REJILLA, [&](DialogDriver& d) {
            d.Click(IDC_ANADIR);
            ASSERT_TRUE(EsperarFoco(d, IDC_TEXTO_CELDA)) << "a new row starts in its first cell";
            caso.enLaRejilla(d);
            d.ClickCaptionButton(0);
        });
        caso.mostrar(ruta);
        EXPECT_EQ(cuadros.Texts(), caso.avisos);
        EXPECT_EQ(caso.leer(ruta), caso.leido);
    }
}

} // namespace rejilla_guardado
} // namespace ostrel::testing
