// Loading of a DXF drawing's intermediate file into the drawing window.
#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "app/CuadrosMensaje.h"
#include "app/Formato.h"
#include "app/Mensajes.h"
#include "cad/CBrenzCAD.h"
#include "cad/CPolilineaCAD.h"
#include "cad/CPtCAD.h"
#include "cad/CTextoCAD.h"
#include "exchange/FicheroIntermedioDXF.h"
#include "exchange/ImportadorDXF.h"
#include "platform/Controls.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

// The word each section shows in the progress text.
constexpr int PALABRA_SECCION[NUM_SECCIONES_DXF] = {102, 103, 104, 105, 105, 105, 105, 106};

bool Dado(double x, double y)
{
    return x != COORDENADA_DXF_NO_DADA && y != COORDENADA_DXF_NO_DADA;
}

// The drawing was changed after its intermediate file was written. A time
// that cannot be read tells nothing.
bool CambiadoDespues(const char* rutaDxf, const std::string& ruta)
{
    std::int64_t dxf = 0, intermedio = 0;
    return ostrel::platform::FileModificationTime(rutaDxf, dxf)
           && ostrel::platform::FileModificationTime(ruta, intermedio) && intermedio < dxf;
}

class Carga {
public:
    Carga(LectorIntermedioDXF& lector, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto, CProgressCtrl* progreso)
        : m_lector(lector), m_ventana(ventana), m_ventanaTexto(ventanaTexto), m_idTexto(idTexto), m_progreso(progreso)
    {
    }

    void Cargar()
    {
        if (m_progreso != nullptr) {
            m_progreso->SetRange(0, 100);
            m_progreso->SetStep(1);
            m_progreso->SetPos(0);
        }
        for (int s = 0; s < NUM_SECCIONES_DXF; s++) {
            std::int32_t n = 0;
            m_lector.Entero32(&n);
            MostrarSeccion(s, n);
            for (std::int32_t i = 0; i < n; i++) {
                CargarRegistro(s);
                Avanzar();
            }
        }
    }

private:
    void MostrarSeccion(int s, int n)
    {
        if (m_ventanaTexto == nullptr)
            return;
        const std::string texto = FormatearTexto("%s (%d %s)...", LeeMensaje(0, 1, 101), n,
                                                 LeeMensaje(0, 1, PALABRA_SECCION[s]));
        m_ventanaTexto->SetDlgItemText(m_idTexto, texto.c_str());
    }

    // The bar moves only when its percentage changes: a drawing has far more
    // records than the bar has steps.
    void Avanzar()
    {
        if (m_progreso == nullptr || m_lector.Tamano() == 0)
            return;
        const int porcentaje = static_cast<int>(m_lector.Posicion() * 100 / m_lector.Tamano());
        if (porcentaje != m_porcentaje) {
            m_porcentaje = porcentaje;
            m_progreso->SetPos(porcentaje);
        }
    }

    // Layer names compare without regard to case, as the window's do.
    static std::string Clave(const char* nombre)
    {
        std::string clave(nombre);
        for (char& c : clave)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return clave;
    }

    // The record's colour, or its layer's; 0 without either.
    int ColorDe(int color, const char* capa) const
    {
        if (color != COLOR_DXF_DE_CAPA)
            return color;
        const auto encontrada = m_colorCapas.find(Clave(capa));
        if (encontrada == m_colorCapas.end() || encontrada->second == COLOR_DXF_DE_CAPA)
            return 0;
        return encontrada->second;
    }

    void CargarRegistro(int s)
    {
        switch (s) {
        case SECCION_CAPAS: {
            CapaDXF_t r;
            m_lector.Capa(&r);
            if (r.nombre[0] == '\0' || r.color == COLOR_DXF_DE_CAPA)
                return;
            if (m_colorCapas.emplace(Clave(r.nombre), r.color).second)
                m_ventana->AnadirCapa(r.nombre);
            return;
        }
        case SECCION_TEXTOS: {
            TextoDXF_t r;
            m_lector.Texto(&r);
            if (!Dado(r.x, r.y) || r.altura <= 0.0 || r.texto[0] == '\0')
                return;
            auto* texto = new CTextoCAD(Punto3D{r.x, r.y, r.z}, r.texto);
            texto->FijarAlturaMundo(r.altura);
            texto->FijarAngulo(r.rotacion);
            texto->FijarColorACI(ColorDe(r.color, r.capa));
            texto->FijarAlturaEnMundo(true);
            m_ventana->AnadirElemento(r.capa, texto);
            return;
        }
        case SECCION_LINEAS: {
            LineaDXF_t r;
            m_lector.Linea(&r);
            if (!Dado(r.x1, r.y1) || !Dado(r.x2, r.y2))
                return;
            auto* linea = new CPolilineaCAD;
            linea->AnadirVertice(Punto3D{r.x1, r.y1, r.z1}, m_ventana);
            linea->AnadirVertice(Punto3D{r.x2, r.y2, r.z2}, m_ventana);
            m_ventana->FijarColorACIElemento(linea, ColorDe(r.color, r.capa));
            m_ventana->AnadirElemento(r.capa, linea);
            return;
        }
        case SECCION_PUNTOS: {
            PuntoDXF_t r;
            m_lector.Punto(&r);
            if (!Dado(r.x, r.y))
                return;
            auto* punto = new CPtCAD(Punto3D{r.x, r.y, r.z});
            punto->FijarSimbolo(SIMBOLO_CRUZ);
            m_ventana->AnadirElemento(r.capa, punto);
            return;
        }
        default:
            CargarPolilinea();
        }
    }

    // Vertices without X or Y are left out, and so is a polyline left with
    // none; bulges were turned into chords by the conversion.
    void CargarPolilinea()
    {
        char capa[LONGITUD_CAPA_DXF];
        std::int32_t color, n;
        m_lector.CabeceraPolilinea(capa, &color, &n);
        CPolilineaCAD* polilinea = nullptr;
        for (std::int32_t i = 0; i < n; i++) {
            VerticeDXF_t v;
            m_lector.Vertice(&v);
            if (!Dado(v.x, v.y))
                continue;
            if (polilinea == nullptr)
                polilinea = new CPolilineaCAD;
            polilinea->AnadirVertice(Punto3D{v.x, v.y, v.z}, m_ventana);
        }
        if (polilinea == nullptr)
            return;
        m_ventana->FijarColorACIElemento(polilinea, ColorDe(color, capa));
        m_ventana->AnadirElemento(capa, polilinea);
    }

    LectorIntermedioDXF& m_lector;
    CBrenzCAD* m_ventana;
    CWnd* m_ventanaTexto;
    int m_idTexto;
    CProgressCtrl* m_progreso;
    int m_porcentaje = 0;
    std::unordered_map<std::string, int> m_colorCapas;
};

} // namespace

int ImportadorDXF::CargarEnCAD(const char* rutaDxf, CBrenzCAD* ventana, CWnd* ventanaTexto, int idTexto,
                               CProgressCtrl* progreso)
{
    const std::string ruta = RutaIntermediaDXF(rutaDxf);
    if (ventana == nullptr || ruta.empty())
        return 0;
    // A drawing changed since its conversion, or whose intermediate file is
    // missing or damaged, is converted again first: one that no longer reads
    // is refused here with the message its choice would have shown, and
    // nothing is loaded.
    bool sano = EsFicheroIntermedioDXFSano(ruta);
    if (ostrel::platform::FileExists(rutaDxf) && (!sano || CambiadoDespues(rutaDxf, ruta))) {
        char mensaje[LONGITUD_MENSAJE_DXF] = "";
        if (!ConvertirDXF(rutaDxf, mensaje)) {
            MensajeError(mensaje);
            return 0;
        }
        sano = EsFicheroIntermedioDXFSano(ruta);
    }
    // The whole file is checked first: a file of another kind, one cut short
    // or one holding values no conversion writes adds nothing to the window.
    if (!sano)
        return 0;
    ostrel::platform::FileHandle f(ruta, "rb");
    if (!f)
        return 0;
    std::fseek(f.Get(), 0, SEEK_END);
    const long tamano = std::ftell(f.Get());
    std::fseek(f.Get(), 0, SEEK_SET);
    LectorIntermedioDXF lector(f.Get(), static_cast<std::uint64_t>(tamano));
    Carga(lector, ventana, ventanaTexto, idTexto, progreso).Cargar();
    return 1;
}
