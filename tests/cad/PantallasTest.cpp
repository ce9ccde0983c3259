// The drawing window in a dialog, filled by a worker thread as the drawing
// dialogs fill it: a small survey plan with points, bases, labels, kerb lines,
// an alignment with clothoids, the scale bar, the north arrow, the grid and
// the moving marker. Saved under build/screens/ for review. Also the
// project's name drawn on a window.
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "EntornoCAD.h"
#include "cad/CBaseCAD.h"
#include "cad/CEjeCAD.h"
#include "cad/CPuntoCAD.h"
#include "cad/CTextoCAD.h"
#include "cad/NombreProyecto.h"
#include "data/Proyecto.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"
#include "road/PuntoPkDesplazamiento.h"

using namespace prueba_cad;

namespace {

// A dialog whose control is a drawing window is opened under a script that stands in for the user.
// DialogoPlano sets the window up in OnInitDialog and starts a thread that runs LlenarPlano, which
// in turn takes the alignment from TablaEje, then redraws, zooms and places the marker. The thread
// raises an atomic flag as its last step; the script waits for it before comparing the control
// with the composed picture. The second test opens the same template with a plain CDialog and
// draws the name held in the global ProyectoActual, first set and then empty.
constexpr int IDD_PRUEBA_PLANO = 9601;
constexpr int IDC_PRUEBA_CAD = 1001;

// The single static control covers the whole client area; DoDataExchange later attaches the
// drawing window to it by its identifier.
OSTREL_DIALOG_TEMPLATE(9601) = {IDD_PRUEBA_PLANO, 248, 188, "Plano", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
                                {{ostrel::platform::Ctl::Static, IDC_PRUEBA_CAD, "", 0, 0, 248, 188}}};

// The alignment: a straight, a clothoid into a right-hand arc of 60 m, the
// arc, a clothoid out of it and a straight, each row starting where the one
// before ends.
Vector<Eje_t> TablaEje()
{
    Vector<Eje_t> t(128);
    Eje_t fila;
    fila.tipo = EJE_RECTA;
    fila.x = 15;
    fila.y = 20;
    fila.azimut = 60;
    t.Anadir(fila);
    // A clothoid's length is its parameter squared over the radius: 40 * 40 / 60 = 26.67 m. Each
    // clothoid therefore turns 26.67 / 120 = 0.222 rad and the arc 28 / 60 = 0.467, about 58 gon
    // in all.
    const struct {
        int tipo;
        double longitud, parametro, radio;
    } elementos[] = {{EJE_CLOTOIDE, 40.0 * 40.0 / 60.0, 40, 60}, {EJE_ARCO, 28, 0, 60},
                     {EJE_CLOTOIDE, 40.0 * 40.0 / 60.0, 40, 0}, {EJE_RECTA, 18, 0, 0}};
    // Holds the length of the last row in the table, not of the one being added; it starts with
    // the 18 m of the first straight.
    double largo = 18;
    for (const auto& e : elementos) {
        const int i = t.NumElementos() - 1;
        Eje_t siguiente;
        siguiente.tipo = e.tipo;
        siguiente.pk = t[i].pk + largo;
        siguiente.parametro = e.parametro;
        siguiente.radio = e.radio;
        // The new row goes in with its pk but without a position, since the calculations below
        // read t[i + 1].pk to know where row i ends.
        t.Anadir(siguiente);
        Punto3D p;
        double az, r;
        // The pointer is asked for again on each pass, after the append, so that it covers the row
        // just added.
        const Eje_t* tabla = t.HacerContiguo();
        // The type of row i chooses the formula, because the new row begins where row i ends.
        if (t[i].tipo == EJE_RECTA)
            CalcularPuntoRecta(&tabla[i], t[i + 1].pk, &p, &az, &r);
        else if (t[i].tipo == EJE_ARCO)
            CalcularPuntoArco(&tabla[i], t[i + 1].pk, &p, &az, &r);
        else
            CalcularPuntoElementoClotoide(tabla, i, t[i + 1].pk, &p, 0, &az, &r);
        t[i + 1].x = p.x;
        t[i + 1].y = p.y;
        t[i + 1].azimut = az;
        largo = e.longitud;
    }
    // The loop leaves the last straight without an end, so a closing row is worked out from its
    // start. Azimuths run from north, so x advances with the sine and y with the cosine.
    Eje_t fin = t.Ultimo();
    fin.tipo = EJE_RECTA;
    fin.pk += largo;
    const double a = fin.azimut * GON_A_RADIANES;
    fin.x += largo * std::sin(a);
    fin.y += largo * std::cos(a);
    t.Anadir(fin);
    return t;
}

// Fills the window as the project-data loader would: bases, points with their
// labels' layers, kerb lines, the alignment, a text.
void LlenarPlano(CBrenzCAD& cad)
{
    const char* capaBases = LeeMensaje(0, 4, 135);
    cad.AnadirElemento(capaBases, new CBaseCAD(Punto3D{8, 8, 101.215}, "B1", "BASE"));
    cad.AnadirElemento(capaBases, new CBaseCAD(Punto3D{106, 4, 98.604}, "B2", "BASE"));
    for (const char* capa : {cad.NombreCapaNombres(), cad.NombreCapaCotas(), cad.NombreCapaCodigos()})
        cad.AnadirCapa(capa);

    Vector<Eje_t> tabla = TablaEje();
    // The closing row's pk is the end of the alignment: 18 + 26.67 + 28 + 26.67 + 18 = 117.33 m
    // after the first row.
    const double pkFin = tabla.Ultimo().pk;
    auto* eje = new CEjeCAD;
    for (int i = 0; i < tabla.NumElementos(); i++) {
        const Eje_t& f = tabla[i];
        eje->AnadirVertice(Punto3D{f.x, f.y, 0}, &cad, f.tipo, f.pk, f.x, f.y, f.z, f.azimut, f.parametro, f.radio,
                           f.longitud);
    }
    eje->FijarColorACI(12)->FijarGrosor(2);
    cad.AnadirElemento(LeeMensaje(0, 4, 142), eje);

    // Kerbs 5 m each side, and survey points along them, staggered.
    const char* capaPuntos = LeeMensaje(0, 4, 134);
    int numero = 101;
    for (double lado : {-5.0, 5.0}) {
        auto* bordillo = new CPolilineaCAD;
        for (double pk = 0; pk <= pkFin; pk += 2) {
            Punto3D p;
            double az, r;
            CalcularPuntoPkDesplazamientoVector(tabla, pk, lado, &p, &az, &r);
            bordillo->AnadirVertice(p, &cad);
        }
        bordillo->FijarColorACI(8);
        cad.AnadirElemento("Bordillos", bordillo);
        // The sides start at 8 and 26 and step by 36, stopping 20 m short of the end: pk 8, 44 and
        // 80 on the first side and 26 and 62 on the second. That gives the numbers 101 to 105.
        for (double pk = lado < 0 ? 8 : 26; pk < pkFin - 20; pk += 36) {
            Punto3D p;
            double az, r;
            CalcularPuntoPkDesplazamientoVector(tabla, pk, lado, &p, &az, &r);
            p.z = 100 + pk / 100;
            char nombre[16];
            std::snprintf(nombre, sizeof nombre, "%d", numero++);
            cad.AnadirElemento(capaPuntos, new CPuntoCAD(p, nombre, "BORD"));
        }
    }
    cad.AnadirElemento(capaPuntos, new CPuntoCAD(Punto3D{35, 70, 102.33}, "131", "POZO"));
    auto* rotulo = new CTextoCAD(Punto3D{50, 12, 0}, "CAMINO DEL MOLINO");
    rotulo->FijarColorACI(8)->FijarTamano(11);
    cad.AnadirElemento("Rotulos", rotulo);
}

class DialogoPlano : public CDialog {
public:
    DialogoPlano() : CDialog(IDD_PRUEBA_PLANO)
    {
        cad.FijarPosicionVentana(0, 0);
        cad.FijarTamanoVentana(370, 280);
    }
    ~DialogoPlano() override
    {
        // The thread uses cad, so it must end before the members are destroyed; destroying a
        // std::thread that is still joinable would also terminate the program. This covers a
        // script that gives up early too.
        if (trabajador.joinable())
            trabajador.join();
    }

    BOOL OnInitDialog() override
    {
        // The base class runs the data exchange that attaches cad to its control, so it comes
        // before the calls that set up the window.
        CDialog::OnInitDialog();
        cad.FijarVisibilidadCapa(cad.NombreCapaEstado(), true);
        cad.MostrarBrujula();
        cad.FijarSeparacionRejilla(20, 20);
        cad.MostrarRejilla();
        cad.FijarObjetoMovil(0);
        cad.Regenerar();
        // The drawing dialogs fill their window from a worker after a pause.
        trabajador = std::thread([this] {
            LlenarPlano(cad);
            cad.Redibujar();
            cad.ReducirZoom(1.2);
            cad.FijarDestinoObjetoMovil(Punto3D{35, 70, 0});
            cad.MoverObjetoMovil(Punto3D{48, 52, 0}, 0);
            // Raised last, so that a script that sees it finds the plan filled, zoomed and with
            // its marker in place.
            listo = true;
        });
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PRUEBA_CAD, cad); }

    CBrenzCAD cad;
    std::thread trabajador;
    std::atomic<bool> listo{false};
};

TEST_F(PruebaCAD, SurveyPlanFilledByAWorker)
{
    ostrel::testing::ScriptedDialogs dialogos;
    DialogoPlano dlg;
    dialogos.Expect(IDD_PRUEBA_PLANO, [&](ostrel::testing::DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.listo.load(); }, 5000));
        // Let the repaint the worker asked for reach the control.
        d.WaitUntil([] { return false; }, 200);
        CClientDC pantalla(&dlg.cad);
        // One pixel in nine is compared, every third column of every third row, which is 124 by 94
        // samples.
        int distintos = 0;
        for (int y = 0; y < 280; y += 3)
            for (int x = 0; x < 370; x += 3)
                if (pantalla.GetPixel(x, y) != dlg.cad.DCPantalla()->GetPixel(x, y))
                    distintos++;
        EXPECT_EQ(distintos, 0) << "the control shows the composed picture";
        EXPECT_GT(PixelesPintados(&pantalla, 0, 0, 370, 260), 1000);
        EXPECT_TRUE(dlg.cad.EtiquetasVisibles()) << "a plan at a scale that shows the labels";
        d.SaveScreen("cad_plano", 2);
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(PruebaCAD, ProjectNameAboveTheBottomOfAWindow)
{
    ostrel::testing::ScriptedDialogs dialogos;
    CDialog dlg(IDD_PRUEBA_PLANO);
    // ProyectoActual is shared by the whole program; its value is put back once the dialog has
    // closed.
    char anterior[256];
    std::strcpy(anterior, ProyectoActual);
    dialogos.Expect(IDD_PRUEBA_PLANO, [&](ostrel::testing::DialogDriver& d) {
        CRect cliente;
        dlg.GetClientRect(&cliente);
        // Drawn outside the paint message: after the dialog's first paint.
        d.WaitUntil([] { return false; }, 100);
        std::strcpy(ProyectoActual, "/obras/Variante Norte/Variante Norte.prj");
        DibujarNombreProyecto(&dlg);
        {
            CClientDC dc(&dlg);
            // The top right pixel serves as the background colour, far from the name at the bottom
            // left.
            const CRect texto = CajaPintada(&dc, cliente.Width(), cliente.Height(), dc.GetPixel(cliente.Width() - 1, 0));
            EXPECT_EQ(texto.left, 0);
            EXPECT_GE(texto.top, cliente.bottom - 50);
            EXPECT_LE(texto.bottom, cliente.bottom - 36);
            EXPECT_GT(texto.Width(), 100) << "the catalogue's prefix and the name";
        }
        d.SaveScreen("cad_nombre_proyecto", 2);
        ProyectoActual[0] = '\0';
        DibujarNombreProyecto(&dlg);
        CClientDC dc(&dlg);
        const COLORREF fondo = dc.GetPixel(cliente.Width() - 1, 0);
        // The strip checked is the 14 rows where the name was found, but just its first 90 pixels.
        EXPECT_EQ(PixelesPintados(&dc, 0, cliente.bottom - 50, 90, cliente.bottom - 36, fondo), 0)
            << "blanks wipe the name out as far as they reach";
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    std::strcpy(ProyectoActual, anterior);
}

} // namespace
