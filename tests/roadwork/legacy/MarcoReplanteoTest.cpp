// The frame of the older stake-out screens, on a small screen of its own and
// the recording test drivers: the quick key, the pole-height box without a
// prism, "Fino", closing by OK and by Cancel, and the remote-mode cycles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/EstadoEstacion.h"
#include "app/Mensajes.h"
#include "platform/DialogTemplate.h"
#include "platform/testing/ScriptedDialogs.h"
#include "roadwork/legacy/CMarcoReplanteo.h"
#include "tests/FocoTeclado.h"
#include "tests/instrument/EntornoEquipo.h"
#include "tests/roadwork/TextosNoNumero.h"

namespace {

constexpr int IDD_MARCO_PRUEBA = 9580;
constexpr int IDC_PRUEBA_MEDIR = 1144;
constexpr int IDC_PRUEBA_GRABAR = 1143;
constexpr int IDC_PRUEBA_COORDENADAS = 1145;
constexpr int IDC_PRUEBA_NOMBRE = 1136;

using ostrel::platform::Ctl;

} // namespace

OSTREL_DIALOG_TEMPLATE(9580) = {
    IDD_MARCO_PRUEBA, 178, 120, "Marco", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
    {
        {Ctl::Static, IDC_MR_LINEA_ESTADO, "", 2, 2, 174, 12},
        {Ctl::Static, IDC_MR_PANEL, "", 2, 16, 90, 60, WS_BORDER},
        {Ctl::Edit, IDC_PRUEBA_NOMBRE, "", 96, 16, 40, 12, WS_BORDER | WS_TABSTOP},
        {Ctl::Static, IDC_MR_ETIQUETA_JALON, "J.", 96, 32, 14, 9},
        {Ctl::ComboBox, IDC_MR_JALON, "", 112, 30, 40, 60, CBS_DROPDOWN | WS_TABSTOP},
        {Ctl::CheckBox, IDC_MR_FINO, "Fino", 96, 46, 40, 10, WS_TABSTOP},
        {Ctl::PushButton, IDC_MR_CONFIG, "Config", 140, 46, 34, 12, WS_TABSTOP},
        {Ctl::PushButton, IDC_PRUEBA_MEDIR, "Medir", 96, 62, 36, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_PRUEBA_GRABAR, "Grabar", 136, 62, 36, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_PRUEBA_COORDENADAS, "Coords.", 96, 80, 36, 14, WS_TABSTOP},
        {Ctl::Static, IDC_MR_ESTACION, "Posicionamiento Actual", 2, 100, 174, 18},
    }};

namespace ostrel::testing {
namespace {

class CMarcoPrueba : public CMarcoReplanteo {
public:
    explicit CMarcoPrueba(const DiferenciasMarco& d) : CMarcoReplanteo(IDD_MARCO_PRUEBA, nullptr, d) {}

    BOOL OnInitDialog() override
    {
        CDialogoConEstado::OnInitDialog();
        PrepararFuenteGuia({IDC_PRUEBA_NOMBRE});
        LlenarJalones();
        PrepararModoFino();
        MostrarEstacion();
        UpdateData(FALSE);
        return TRUE;
    }

    int evaluadas = 0, fallidas = 0, continuas = 0, cierres = 0;
    double distanciaEvaluada = 0.0;

protected:
    void EvaluarLectura(double distancia, double, double) override
    {
        ++evaluadas;
        distanciaEvaluada = distancia;
        puntoMedido = Punto3D{1.0, 2.0, 3.0};
    }
    void LecturaFallida() override { ++fallidas; }
    int LecturaContinua(double distancia, double horizontal, double vertical) override
    {
        ++continuas;
        puntoMedido = Punto3D{distancia, horizontal, vertical};
        return 1;
    }
    void DibujarReplanteo() override {}
    void AlCerrar() override { ++cierres; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMarcoPrueba, CMarcoReplanteo)
    ON_BN_CLICKED(IDC_PRUEBA_MEDIR, Medir)
    ON_BN_CLICKED(IDC_PRUEBA_COORDENADAS, MostrarCoordenadas)
END_MESSAGE_MAP()

DiferenciasMarco Diferencias()
{
    DiferenciasMarco d;
    d.idMedir = IDC_PRUEBA_MEDIR;
    d.idGrabar = IDC_PRUEBA_GRABAR;
    d.idCoordenadas = IDC_PRUEBA_COORDENADAS;
    d.idFocoTecla = IDC_PRUEBA_GRABAR;
    d.jalonVacio[0] = 8;
    d.jalonVacio[1] = 43;
    d.jalonVacioContinuo[0] = 8;
    d.jalonVacioContinuo[1] = 46;
    d.bloquearMedir = 1;
    return d;
}

std::string Est(int grupo, int numero) { return LeeMensaje(2, grupo, numero); }

class MarcoReplanteoTest : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        PrepararReduccionSimple();
        ConfiguracionActual.TeclaRapida = 'M';
        AlturaPrisma = 1.8;
        GuardarConfiguracion(ConfiguracionActual);
    }

    ScriptedDialogs dialogos;
};

TEST_F(MarcoReplanteoTest, QuickKeyInAnEditMeasuresAndNeverReachesTheEdit)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 25.0));
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        d.SetText(IDC_PRUEBA_NOMBRE, "P1");
        d.Focus(IDC_PRUEBA_NOMBRE);
        d.PressKey('M');
        EXPECT_EQ(d.Text(IDC_PRUEBA_NOMBRE), "P1") << "the key was consumed";
        EXPECT_EQ(dlg.evaluadas, 1);
        EXPECT_DOUBLE_EQ(dlg.distanciaEvaluada, 25.0);
        EXPECT_TRUE(d.Enabled(IDC_PRUEBA_MEDIR)) << "Medir enabled again after the reading";
        d.SaveScreen("marco_replanteo", 2);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8) << "the pole height came from its box";
}

TEST_F(MarcoReplanteoTest, EmptyPoleHeightAndFailedReading)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    guion.Responder("LecturaCompleta", Fallo());
    DiferenciasMarco sinCuadro = Diferencias();
    sinCuadro.jalonVacio[0] = 0;
    for (const DiferenciasMarco& diferencias : {Diferencias(), sinCuadro}) {
        cuadros.shown.clear();
        CMarcoPrueba dlg(diferencias);
        dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
            d.SetText(IDC_MR_JALON, "");
            d.Click(IDC_PRUEBA_MEDIR);
            d.End(IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.evaluadas + dlg.fallidas, 0) << "nothing read without a pole height";
        if (diferencias.jalonVacio[0] != 0)
            EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(Est(8, 43)));
        else
            EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
    }
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        d.Click(IDC_PRUEBA_MEDIR);
        EXPECT_EQ(dlg.fallidas, 1);
        EXPECT_TRUE(d.Enabled(IDC_PRUEBA_MEDIR));
        d.End(IDOK);
    });
    dlg.DoModal();
}

// A pole height is read whole or refused: Medir reads nothing and says why,
// the cursor in the pole's box, the height kept; a poll cycle passes over
// it without a box.
TEST_F(MarcoReplanteoTest, APoleHeightThatDoesNotReadWholeIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 25.0));
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        d.WaitUntil([] { return CWnd::GetFocus() != nullptr; });
        for (const char* tecleado : TEXTOS_NO_NUMERO) {
            SCOPED_TRACE(tecleado);
            cuadros.shown.clear();
            d.SetText(IDC_MR_JALON, tecleado);
            d.Click(IDC_PRUEBA_MEDIR);
            EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(AvisoNoNumero()));
            EXPECT_TRUE(EnfocadoEn(IDC_MR_JALON));
            EXPECT_EQ(dlg.evaluadas, 0);
            cuadros.shown.clear();
            dlg.CicloContinuo(25.0, 50.0, 100.0);
            EXPECT_THAT(cuadros.Texts(), ::testing::IsEmpty());
            EXPECT_EQ(dlg.continuas, 0);
            EXPECT_DOUBLE_EQ(AlturaPrisma, 1.8);
        }
        d.SetText(IDC_MR_JALON, "2.000");
        d.Click(IDC_PRUEBA_MEDIR);
        EXPECT_EQ(dlg.evaluadas, 1);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(AlturaPrisma, 2.0);
}

// An orientation the instrument did not confirm leaves the station to be
// oriented again: the screen reads nothing from it and says so.
TEST_F(MarcoReplanteoTest, NothingIsReadFromAStationWhoseOrientationDidNotStand)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 25.0));
    std::strcpy(BaseActual, "B1");
    EstacionOrientada = 0;
    OrientacionNoConfirmada = 1;
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        d.Click(IDC_PRUEBA_MEDIR);
        d.End(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.evaluadas + dlg.fallidas, 0);
    EXPECT_EQ(LlamadasA("LecturaCompleta"), 0) << "the instrument was not asked";
    EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(Est(7, 6)));
}

TEST_F(MarcoReplanteoTest, WithoutPrismThePoleHeightIsZero)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    // A screen reloads the configuration when it is built.
    ConfiguracionActual.lecturaConPrisma = 0;
    GuardarConfiguracion(ConfiguracionActual);
    for (int habilitado : {0, 1}) {
        AlturaPrisma = 1.8;
        DiferenciasMarco diferencias = Diferencias();
        diferencias.jalonSinPrismaHabilitado = habilitado;
        CMarcoPrueba dlg(diferencias);
        dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_MR_JALON), "0.000");
            EXPECT_EQ(d.Enabled(IDC_MR_JALON), habilitado != 0);
            d.End(IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ(AlturaPrisma, 0.0);
    }
}

TEST_F(MarcoReplanteoTest, FineModeTravelsWithTheReadingOutsideRemoteMode)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 25.0));
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_MR_FINO)) << "the instrument has a fine mode";
        guion.Reiniciar();
        guion.Responder("LecturaCompleta", Lectura(50.0, 100.0, 25.0));
        d.Click(IDC_MR_FINO);
        EXPECT_THAT(guion.Entradas(), ::testing::IsEmpty()) << "nothing sent on the click";
        d.Click(IDC_PRUEBA_MEDIR);
        const auto finos = Argumentos("AltaPrecision");
        EXPECT_FALSE(finos.empty());
        EXPECT_THAT(finos, ::testing::Each(std::vector<std::string>{"1"})) << "the reading in fine mode";
        d.End(IDOK);
    });
    dlg.DoModal();
}

// Cancel closes like OK on the screens that say so: the fine mode is saved
// and the result is IDOK; the others end with IDCANCEL and save nothing.
TEST_F(MarcoReplanteoTest, CancelClosesLikeOkOnlyWhereTheScreenSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    for (int comoAceptar : {1, 0}) {
        ConfiguracionActual.modoAltaPrecision = 0;
        GuardarConfiguracion(ConfiguracionActual);
        DiferenciasMarco diferencias = Diferencias();
        diferencias.cancelarComoAceptar = comoAceptar;
        CMarcoPrueba dlg(diferencias);
        dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
            d.Click(IDC_MR_FINO);
            dlg.OnCancel();
        });
        const INT_PTR resultado = dlg.DoModal();
        EXPECT_EQ(resultado, comoAceptar ? IDOK : IDCANCEL);
        EXPECT_EQ(ConfiguracionGuardada().modoAltaPrecision, comoAceptar) << comoAceptar;
        EXPECT_EQ(dlg.cierres, comoAceptar);
    }
}

TEST_F(MarcoReplanteoTest, CoordinatesWithoutAMeasurementShowTheScreensBox)
{
    ASSERT_NO_FATAL_FAILURE(Conectar());
    DiferenciasMarco diferencias = Diferencias();
    diferencias.sinMedidaCoordenadas[0] = 8;
    diferencias.sinMedidaCoordenadas[1] = 46;
    CMarcoPrueba dlg(diferencias);
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        d.Click(IDC_PRUEBA_COORDENADAS);
        d.End(IDOK);
    });
    dlg.DoModal();
    ASSERT_EQ(cuadros.shown.size(), 1u);
    EXPECT_EQ(cuadros.shown[0].text, Est(8, 46));
    EXPECT_EQ(cuadros.shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

// The cycles of the remote mode: a reading is used and resets the count of
// cycles without one; the sixth such cycle in a row forgets the measured
// point; an empty pole height shows the screen's box and counts nothing;
// nothing runs once the screen is closing.
TEST_F(MarcoReplanteoTest, RemoteCyclesCountMissesAndStopWhenClosing)
{
    ASSERT_NO_FATAL_FAILURE(Conectar("ET_PruebaRC2.dll"));
    CMarcoPrueba dlg(Diferencias());
    dialogos.Expect(IDD_MARCO_PRUEBA, [&](DialogDriver& d) {
        dlg.CicloContinuo(25.0, 50.0, 100.0);
        EXPECT_EQ(dlg.continuas, 1);
        EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido()));
        for (int i = 1; i <= 5; ++i) {
            dlg.CicloContinuo(0.0, 50.0, 100.0);
            EXPECT_TRUE(HayPuntoMarco(dlg.PuntoMedido())) << "cycle " << i;
        }
        dlg.CicloContinuo(0.0, 0.0, 0.0);
        EXPECT_FALSE(HayPuntoMarco(dlg.PuntoMedido())) << "the sixth cycle without a reading";
        EXPECT_EQ(dlg.continuas, 1) << "no reading handed on";
        dlg.CicloContinuo(25.0, 50.0, 100.0);
        EXPECT_EQ(dlg.CiclosSinLectura(), 0);

        d.SetText(IDC_MR_JALON, "");
        dlg.CicloContinuo(25.0, 50.0, 100.0);
        dlg.CicloContinuo(25.0, 50.0, 100.0);
        EXPECT_THAT(cuadros.Texts(), ::testing::ElementsAre(Est(8, 46), Est(8, 46)));
        EXPECT_EQ(dlg.continuas, 2);

        d.SetText(IDC_MR_JALON, "2.000");
        guion.Reiniciar();
        d.Click(IDC_PRUEBA_MEDIR);
        EXPECT_THAT(guion.Entradas(), ::testing::Not(::testing::Contains("LecturaCompleta")))
            << "in remote mode Medir only starts the prism search";
        EXPECT_EQ(dlg.evaluadas, 0);
        dlg.OnOK();
    });
    dlg.DoModal();
    const int antes = dlg.continuas;
    dlg.CicloContinuo(25.0, 50.0, 100.0);
    EXPECT_EQ(dlg.continuas, antes) << "no cycle once closing has begun";
}

} // namespace
} // namespace ostrel::testing
