// A survey drawing converted from DXF over a geo-referenced aerial image, in
// a drawing window filled by a worker as the project-data loader fills it,
// with the loader's text line and progress bar. Saved under build/screens/.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "ImagenesPrueba.h"
#include "app/Formato.h"
#include "exchange/CImagenGeoJPG.h"
#include "exchange/ImportadorDXF.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"
#include "tests/cad/EntornoCAD.h"

using namespace prueba_intercambio;

namespace {

// Paints a synthetic aerial photo, converts a DXF drawing and shows both in a modal dialog whose
// drawing window is filled from a second thread. The test prepares the files and registers a
// script before DoModal; OnInitDialog starts the worker, which adds the photo, loads the drawing
// and raises listo last. The script waits for that flag, checks the text line, the progress bar
// and the pixels on screen, saves a picture and ends the dialog. The dialog's destructor joins the
// worker.
constexpr int IDD_PRUEBA_FONDO = 9611;
constexpr int IDC_PRUEBA_CAD = 1001;
constexpr int IDC_PRUEBA_TEXTO = 1472;
constexpr int IDC_PRUEBA_PROGRESO = 1473;

OSTREL_DIALOG_TEMPLATE(9611) = {IDD_PRUEBA_FONDO, 248, 206, "Cartografía", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
                                {{ostrel::platform::Ctl::Static, IDC_PRUEBA_CAD, "", 0, 0, 248, 188},
                                 {ostrel::platform::Ctl::Static, IDC_PRUEBA_TEXTO, "", 2, 190, 150, 12},
                                 {ostrel::platform::Ctl::Progress, IDC_PRUEBA_PROGRESO, "", 156, 191, 88, 10}}};

// The aerial image of the drawing's site: 320 x 240 pixels of 0.25 m from
// (452000, 4478060), fields, the road, two roofs, a pond and trees.
COLORREF Aerea(int px, int py)
{
    // Pixel centres in metres from the lower left corner, with y turned upwards: pixel (0, 0)
    // gives x = 0.125, y = 59.875.
    const double x = (px + 0.5) * 0.25, y = 60.0 - (py + 0.5) * 0.25;
    // Past x = 50 the road climbs 4 m in every 30 m, so its 25 to 33 band lies at 29 to 37 by x =
    // 80.
    const double subida = x > 50 ? (x - 50) * 4.0 / 30.0 : 0.0;
    if (y > 25 + subida && y < 33 + subida)
        return std::fabs(y - 29 - subida * 0.5 - x / 40) < 0.12 ? RGB(235, 235, 220) : RGB(118, 118, 116);
    if (x > 10 && x < 24 && y > 40 && y < 52)
        return (px + py) % 9 == 0 ? RGB(150, 70, 50) : RGB(172, 84, 62);
    // The first match wins, so this roof has to be tested before the striped field below, which
    // covers the same ground.
    if (x > 52 && x < 70 && y > 6 && y < 18)
        return RGB(176, 178, 186);
    if (std::hypot(x - 30, y - 12) < 5.5)
        return RGB(64 + (px * 3 % 12), 104, 150);
    // Crowns darken outwards: green is 86 at the centre and 74 at 2 m.
    for (const auto& [tx, ty] : {std::pair{40.0, 48.0}, {45.0, 52.0}, {5.0, 10.0}, {75.0, 50.0}, {38.0, 15.0}})
        if (std::hypot(x - tx, y - ty) < 2.4)
            return RGB(40, 86 - static_cast<int>(std::hypot(x - tx, y - ty) * 6), 38);
    // Stripes three pixel rows high, 0.75 m on the ground.
    if (x > 44 && y < 22)
        return (py / 3) % 2 ? RGB(196, 184, 110) : RGB(180, 170, 96);
    return RGB(104 + (px * 7 + py * 3) % 18, 146 + (px * 3 + py * 5) % 22, 78);
}

class DialogoFondo : public CDialog {
public:
    DialogoFondo(std::string imagen, std::string dxf) : CDialog(IDD_PRUEBA_FONDO), imagen_(imagen), dxf_(dxf)
    {
        cad.FijarPosicionVentana(0, 0);
        // The template's 248 x 188 units at 1.5 pixels each, and the same area the test scans for
        // colours.
        cad.FijarTamanoVentana(372, 282);
    }
    ~DialogoFondo() override
    {
        // Destroying a thread that is still joinable ends the process, and the worker uses cad and
        // progreso, so it has to finish before they go. Without OnInitDialog there is no thread to
        // join.
        if (trabajador.joinable())
            trabajador.join();
    }

    BOOL OnInitDialog() override
    {
        // Comes first so that cad and progreso are tied to their controls before the worker draws
        // in them.
        CDialog::OnInitDialog();
        cad.MostrarBrujula();
        cad.Regenerar();
        trabajador = std::thread([this] {
            // Images first: the layers draw in order, so the drawing lies over them.
            auto* foto = new CImagenGeoJPG;
            // On success the photo is handed over to cad; on failure it is deleted here and the
            // drawing is loaded all the same.
            if (foto->Cargar(imagen_.c_str()))
                cad.AnadirElemento("aerea.jpg", foto);
            else
                delete foto;
            cargado = ImportadorDXF().CargarEnCAD(dxf_.c_str(), &cad, this, IDC_PRUEBA_TEXTO, &progreso);
            cad.Redibujar();
            // Set last: whoever sees it true also sees the final value of cargado, and the redraw
            // has already been asked for.
            listo = true;
        });
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_PRUEBA_CAD, cad);
        DDX_Control(dx, IDC_PRUEBA_PROGRESO, progreso);
    }

    CBrenzCAD cad;
    CProgressCtrl progreso;
    std::thread trabajador;
    std::atomic<bool> listo{false};
    // -1 until the import has returned; the test expects 1.
    std::atomic<int> cargado{-1};

private:
    std::string imagen_;
    std::string dxf_;
};

class PruebaFondo : public prueba_cad::PruebaCAD {};

TEST_F(PruebaFondo, SurveyDrawingOverAnAerialImage)
{
    const std::string carpeta = ostrel::testing::PrivateFolder();
    ASSERT_TRUE(HacerDibujosDXF(carpeta));
    EscribirPixmap(carpeta + "aerea.ppm", 320, 240, false, Aerea);
    ASSERT_TRUE(HacerJPEG(carpeta + "aerea.ppm", carpeta + "aerea.jpg"));
    // 0.25 m a pixel, negative downwards because rows run south: 320 x 240 pixels cover 80 x 60 m
    // from the upper left corner.
    ostrel::testing::EscribirFichero(carpeta + "aerea.jpgw", Mundo(0.25, -0.25, 452000, 4478060));
    char mensaje[LONGITUD_MENSAJE_DXF];
    ASSERT_EQ(ImportadorDXF().ConvertirDXF((carpeta + "plano_fondo.dxf").c_str(), mensaje), 1) << mensaje;

    ostrel::testing::ScriptedDialogs dialogos;
    DialogoFondo dlg(carpeta + "aerea.jpg", carpeta + "plano_fondo.dxf");
    // Registered before DoModal, which does not return until the script ends the dialog.
    dialogos.Expect(IDD_PRUEBA_FONDO, [&](ostrel::testing::DialogDriver& d) {
        ASSERT_TRUE(d.WaitUntil([&] { return dlg.listo.load(); }, 10000));
        // A condition that never holds uses up the full 300 ms, leaving time for the last repaint
        // before pixels are read.
        d.WaitUntil([] { return false; }, 300);
        EXPECT_EQ(dlg.cargado.load(), 1);
        EXPECT_EQ(d.Text(IDC_PRUEBA_TEXTO), FormatearTexto("%s (%d %s)...", LeeMensaje(0, 1, 101), 4, LeeMensaje(0, 1, 106)))
            << "the last section's line";
        EXPECT_EQ(dlg.progreso.GetPos(), 100);
        // The road's asphalt shows between the drawn edges, and the red edges over it.
        CClientDC pantalla(&dlg.cad);
        int asfalto = 0, bordes = 0;
        for (int y = 0; y < 282; y += 2)
            for (int x = 0; x < 372; x += 2) {
                const COLORREF c = pantalla.GetPixel(x, y);
                // JPEG compression shifts colours, hence a tolerance of 12; the edges are drawn as
                // lines and must match exactly.
                asfalto += Parecido(c, RGB(118, 118, 116), 12);
                bordes += c == ColorTablaACI(1);
            }
        // Every second pixel both ways makes 186 x 141 = 26226 samples, so over 300 is little more
        // than 1% of the window.
        EXPECT_GT(asfalto, 300);
        EXPECT_GT(bordes, 40);
        d.SaveScreen("dxf_sobre_jpeg", 2);
        d.End(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
