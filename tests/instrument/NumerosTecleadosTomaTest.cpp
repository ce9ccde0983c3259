// Every number a crew types in the data-collection dialogs is read whole or
// refused: "--", "1.8o" and "1,8" (the comma is no decimal mark here) are
// refused with the field's warning, the cursor is left in the field and
// nothing is written; a valid value is taken. Heights a pole or an instrument
// cannot have are refused the same way. The recording driver answers for the
// instrument; the station stands on E1 as the field book's last set-up left it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BotonesTitulo.h"
#include "EntornoEquipo.h"
#include "ProyectoOrientacion.h"
#include "app/LimitesAltura.h"
#include "app/CarpetasPrograma.h"
#include "app/Formato.h"
#include "app/Unidades.h"
#include "app/dialogs/CDatoDlg.h"
#include "data/UltimaOrientacion.h"
#include "instrument/COrientarManualDlg.h"
#include "platform/testing/ScriptedDialogs.h"
#include "survey/CComboSufCodigos.h"
#include "survey/CConfigTomarDatosDlg.h"
#include "survey/CEscanearDlg.h"
#include "survey/CLeaLeerEstDlg.h"
#include "survey/CLeaLeerPtDlg.h"
#include "survey/CLeaPtDespDlg.h"
#include "survey/CRobotizadaGiroDlg.h"
#include "tests/EstacionPrueba.h"
#include "tests/FocoTeclado.h"

namespace ostrel::testing {
namespace {

const Punto3D E1_NUMEROS_TECLEADOS{445120.350, 4480210.720, 652.318};
constexpr double ALTURA_APARATO_NUMEROS_TECLEADOS = 1.55;

// What typing a text in a field and going on did.
struct Efecto {
    std::vector<std::string> avisos;  // the boxes shown
    bool foco = false;                // the cursor was left in the field
    bool tomado = false;              // the value went into a file, a setting or the instrument
};

// A field a number is typed in: its warning for a text that is no number,
// a value it takes, and how to type a text there and go on.
struct CampoNumerico {
    const char* campo;
    std::string aviso;
    const char* valido;
    std::function<Efecto(const char* texto)> probar;
};

class NumerosTecleadosToma : public EntornoEquipo {
protected:
    void SetUp() override
    {
        EntornoEquipo::SetUp();
        Conectar();
        PrepararReduccionSimple();
        std::snprintf(CarpetaMslIdioma, sizeof CarpetaMslIdioma, "%s", (SourceFolder() + "/resources/Msl/es/").c_str());
        ConfiguracionActual.lecturaConPrisma = 1;
        GuardarConfiguracion(ConfiguracionActual);
        UnidadAngulos = 1;
        EstacionarYOrientarConLibreta(
            {"E1", E1_NUMEROS_TECLEADOS, ALTURA_APARATO_NUMEROS_TECLEADOS, 1.8});
        guion.ResponderSiempre("LecturaCompleta", Lectura(120.0, 98.0, 25.0));
        dialogos.SetTimeout(30000);
    }

    void TearDown() override
    {
        CarpetaMslIdioma[0] = '\0';
        EntornoEquipo::TearDown();
    }

    // The focus on `id` as the dialog's script ends, after a box was shown.
    bool FocoTrasAviso(DialogDriver& d, int id) { return !cuadros.Texts().empty() && EsperarFoco(d, id); }

    // The project's field book and points file before and after `medir`
    // runs the dialog: taken when either changed, or as `tomado` says from
    // the lines added to the field book.
    Efecto EnProyecto(const std::function<bool(ProyectoOrientacion&)>& medir,
                      const std::function<bool(const std::string&)>& tomado = nullptr)
    {
        ProyectoOrientacion proyecto;
        proyecto.puntos = proyecto.carpeta + "obra.pun";
        platform::ReplaceFileContents(proyecto.puntos, "14 445130.000 4480220.000 652.500 EJE\n");
        AsignarRutaProyecto(proyecto.puntos.c_str(), TIPO_PUNTOS);
        const std::string libreta = proyecto.Libreta(), puntos = ProyectoPrueba::Leer(proyecto.puntos);
        cuadros.shown.clear();
        Efecto e;
        e.foco = medir(proyecto);
        e.avisos = cuadros.Texts();
        e.tomado = proyecto.Libreta() != libreta || ProyectoPrueba::Leer(proyecto.puntos) != puntos;
        if (tomado)
            e.tomado = tomado(proyecto.Libreta().substr(libreta.size()));
        return e;
    }

    // A point reading with `texto` typed in field `id` of the readings.
    Efecto LecturaPuntos(int id, const char* texto)
    {
        return EnProyecto([&](ProyectoOrientacion&) {
            bool foco = false;
            dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
                d.SetText(IDC_CSC_CODIGOS, "ARBOL");
                d.SetText(id, texto);
                d.Click(IDC_LP_MEDIR);
                foco = FocoTrasAviso(d, id);
                AceptarTitulo(d);
            });
            LeerPuntos();
            return foco;
        });
    }

    // A point reading numbered as point 14 of the points file, to go on
    // under the number typed in the box that asks for another: taken when
    // the reading is stored under another number than 14, which it keeps
    // when that box is given up.
    Efecto NumeroRepetido(const char* texto)
    {
        const auto otroNumero = [](const std::string& nuevas) {
            return !nuevas.empty() && nuevas.rfind("P 14 ", 0) != 0;
        };
        return EnProyecto([&](ProyectoOrientacion&) {
            bool foco = false;
            cuadros.answers = {IDYES, IDYES};
            dialogos.Expect(IDD_LEER_PUNTOS, [&](DialogDriver& d) {
                d.SetText(IDC_CSC_CODIGOS, "ARBOL");
                d.SetText(IDC_LP_NUMERO, "14");
                d.Click(IDC_LP_MEDIR);
                AceptarTitulo(d);
            });
            dialogos.Expect(IDD_DATO, [&](DialogDriver& d) {
                d.SetText(IDC_DATO_VALOR, texto);
                AceptarTitulo(d);
                // Refused in the box, which keeps what was typed: given up.
                if (platform::IsModalRunning(d.Dialog())) {
                    foco = d.Text(IDC_DATO_VALOR) == texto && EsperarFoco(d, IDC_DATO_VALOR);
                    CancelarTitulo(d);
                }
            });
            LeerPuntos();
            // The two questions are no warnings.
            cuadros.shown.erase(cuadros.shown.begin(), cuadros.shown.begin() + 2);
            return foco;
        }, otroNumero);
    }

    // A station reading of B9 with `texto` in the pole box.
    Efecto LecturaEstaciones(const char* texto)
    {
        return EnProyecto([&](ProyectoOrientacion&) {
            bool foco = false;
            dialogos.Expect(IDD_LEER_ESTACIONES, [&](DialogDriver& d) {
                d.SetText(IDC_LE_OBJETIVO, "B9");
                d.SetText(IDC_CSC_CODIGOS, "");
                d.SetText(IDC_LE_JALON, texto);
                d.Click(IDC_LE_MEDIR);
                foco = FocoTrasAviso(d, IDC_LE_JALON);
                AceptarTitulo(d);
            });
            LeerEstaciones();
            return foco;
        });
    }

    // The offset dialog with `texto` in field `id`: taken when it ends.
    Efecto PuntoDesplazado(int id, const char* texto)
    {
        Lev_t lectura{};
        InicializarLevantamiento(lectura);
        lectura.tipo = LEV_PUNTO;
        lectura.horizontal = 120.0;
        lectura.vertical = 100.0;
        lectura.distancia = 10.0;
        cuadros.shown.clear();
        Efecto e;
        dialogos.Expect(IDD_PUNTO_DESPLAZADO, [&](DialogDriver& d) {
            d.SetText(id, texto);
            AceptarTitulo(d);
            if (!cuadros.Texts().empty()) {
                e.foco = EsperarFoco(d, id);
                d.Dialog().OnCancel();
            }
        });
        CLeaPtDespDlg desplazado;
        desplazado.FijarLectura(lectura);
        e.tomado = desplazado.DoModal() == IDOK;
        e.avisos = cuadros.Texts();
        return e;
    }

    // The data-collection settings with `texto` in field `id`: taken when
    // the configuration file changed.
    Efecto AjustesToma(int id, const char* texto)
    {
        std::string antes;
        platform::ReadFileContents(RutaConfiguracion, antes);
        cuadros.shown.clear();
        Efecto e;
        dialogos.Expect(IDD_CONFIG_TOMAR_DATOS, [&](DialogDriver& d) {
            d.SetText(IDC_CT_INTERVALO, "10");
            d.SetText(IDC_CT_MULTIPLES, "3");
            d.SetText(id, texto);
            AceptarTitulo(d);
            if (!cuadros.Texts().empty()) {
                e.foco = EsperarFoco(d, id);
                d.Dialog().OnCancel();
            }
        });
        CConfigTomarDatosDlg ajustes;
        ajustes.DoModal();
        std::string despues;
        platform::ReadFileContents(RutaConfiguracion, despues);
        e.avisos = cuadros.Texts();
        e.tomado = despues != antes;
        return e;
    }

    // A scan started with `texto` as its horizontal step: taken when it starts.
    Efecto Escaneo(const char* texto)
    {
        cuadros.shown.clear();
        Efecto e;
        ProyectoOrientacion proyecto;
        dialogos.Expect(IDD_ESCANEAR, [&](DialogDriver& d) {
            d.SetText(IDC_ES_PASO_H, texto);
            d.SetText(IDC_ES_PASO_V, "5");
            d.Click(IDC_ES_INICIAR);
            e.foco = FocoTrasAviso(d, IDC_ES_PASO_H);
            e.tomado = d.Text(IDC_ES_INICIAR) == "Detener";
            if (e.tomado)
                d.Click(IDC_ES_INICIAR);
            d.ClickCaptionButton(0);
        });
        CEscanearDlg escaneo;
        escaneo.DoModal();
        e.avisos = cuadros.Texts();
        return e;
    }

    // The motorised turn with `texto` in field `id`, then "Girar" or the
    // right arrow: taken when the instrument was told to turn.
    Efecto Giro(int id, const char* texto)
    {
        cuadros.shown.clear();
        ProyectoOrientacion proyecto;
        const int antes = LlamadasA("Posicionar");
        Efecto e;
        dialogos.Expect(IDD_ROBOTIZADA_GIRO, [&](DialogDriver& d) {
            d.SetText(IDC_RG_HORIZONTAL, "120");
            d.SetText(IDC_RG_VERTICAL, "100");
            d.SetText(id, texto);
            // The direction the arrows step from, as the status line read it.
            auto linea = dynamic_cast<CDialogoConEstado&>(d.Dialog()).Linea();
            linea->ultimoHorizontal = 100.0;
            linea->ultimoVertical = 100.0;
            d.Click(id == IDC_RG_INCREMENTO_H ? IDC_RG_DERECHA : IDC_RG_GIRAR);
            e.foco = FocoTrasAviso(d, id);
            d.ClickCaptionButton(0);
        });
        CRobotizadaGiroDlg giro;
        giro.DoModal();
        e.avisos = cuadros.Texts();
        e.tomado = LlamadasA("Posicionar") > antes;
        return e;
    }

    // The manual orientation with `texto` as the instrument height; the
    // station it sets is forgotten afterwards.
    Efecto OrientacionManual(const char* texto)
    {
        const EstadoEstacion_t estacion = EstadoEstacion;
        cuadros.shown.clear();
        ProyectoOrientacion proyecto;
        Efecto e;
        dialogos.Expect(IDD_ORIENTAR_MANUAL, [&](DialogDriver& d) {
            d.SetText(IDC_OM_ALTURA, texto);
            d.Dialog().OnOK();
            if (!cuadros.Texts().empty()) {
                e.foco = EsperarFoco(d, IDC_OM_ALTURA);
                d.Dialog().OnCancel();
            }
        });
        COrientarManualDlg orientacion;
        e.tomado = orientacion.DoModal() == IDOK;
        e.avisos = cuadros.Texts();
        EstadoEstacion = estacion;
        return e;
    }

    ScriptedDialogs dialogos;
};

TEST_F(NumerosTecleadosToma, WhatIsNoNumberIsRefusedInItsFieldAndNothingIsWritten)
{
    const std::string noReal = LeeMensaje(2, 9, 20);
    const std::string noEntero = "Número inválido";
    const CampoNumerico campos[] = {
        {"point readings: pole height", noReal, "1.500", [&](const char* t) { return LecturaPuntos(IDC_LP_JALON, t); }},
        {"point readings: number", noEntero, "15", [&](const char* t) { return LecturaPuntos(IDC_LP_NUMERO, t); }},
        {"point readings: the new number of a repeated point", noEntero, "15",
         [&](const char* t) { return NumeroRepetido(t); }},
        {"station readings: pole height", noReal, "1.500", [&](const char* t) { return LecturaEstaciones(t); }},
        {"offset point: distance", noReal, "0.500", [&](const char* t) { return PuntoDesplazado(IDC_PD_DISTANCIA, t); }},
        {"offset point: height", noReal, "-0.200", [&](const char* t) { return PuntoDesplazado(IDC_PD_DESNIVEL, t); }},
        {"offset point: angle", noReal, "50", [&](const char* t) { return PuntoDesplazado(IDC_PD_ANGULO, t); }},
        {"settings: interval", noEntero, "7", [&](const char* t) { return AjustesToma(IDC_CT_INTERVALO, t); }},
        {"settings: readings", noEntero, "2", [&](const char* t) { return AjustesToma(IDC_CT_MULTIPLES, t); }},
        {"scan: horizontal step", noReal, "5", [&](const char* t) { return Escaneo(t); }},
        {"motorised turn: horizontal", noReal, "110", [&](const char* t) { return Giro(IDC_RG_HORIZONTAL, t); }},
        {"motorised turn: arrow step", noReal, "2", [&](const char* t) { return Giro(IDC_RG_INCREMENTO_H, t); }},
        {"manual orientation: instrument height", noReal, "1.600", [&](const char* t) { return OrientacionManual(t); }},
    };
    for (const CampoNumerico& c : campos) {
        for (const char* texto : {"--", "1.8o", "1,8"}) {
            const Efecto e = c.probar(texto);
            EXPECT_EQ(e.avisos, std::vector<std::string>{c.aviso}) << c.campo << " \"" << texto << "\"";
            EXPECT_TRUE(e.foco) << c.campo << " \"" << texto << "\"";
            EXPECT_FALSE(e.tomado) << c.campo << " \"" << texto << "\"";
        }
        const Efecto e = c.probar(c.valido);
        EXPECT_EQ(e.avisos, std::vector<std::string>{}) << c.campo << " " << c.valido;
        EXPECT_TRUE(e.tomado) << c.campo << " " << c.valido;
    }
}

// A pole or an instrument is never as high as that: the set-up and reading
// dialogs take heights up to the limits, not beyond.
TEST_F(NumerosTecleadosToma, HeightsNoPoleOrInstrumentHasAreRefused)
{
    const std::string demasiado = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 18), ALTURA_JALON_MAXIMA);
    const std::string muyPoco = FormatearTexto("%s%0.3lf", LeeMensaje(2, 9, 16), ALTURA_JALON_MINIMA);
    const struct {
        const char* texto;
        std::string aviso;  // empty: taken
    } alturas[] = {
        {"99999999999999999999", demasiado},
        {"100.001", demasiado},
        {"100", ""},
        {"-100", ""},
        {"-100.001", muyPoco},
    };
    for (const auto& a : alturas) {
        const std::vector<std::string> avisos = a.aviso.empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{a.aviso};
        const Efecto efectos[] = {LecturaPuntos(IDC_LP_JALON, a.texto), LecturaEstaciones(a.texto),
                                  OrientacionManual(a.texto)};
        const char* const donde[] = {"point readings", "station readings", "manual orientation"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(efectos[i].avisos, avisos) << donde[i] << " " << a.texto;
            EXPECT_EQ(efectos[i].tomado, a.aviso.empty()) << donde[i] << " " << a.texto;
        }
    }
}

} // namespace
} // namespace ostrel::testing
