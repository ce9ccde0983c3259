// Layers of the drawing window and the layer visibility remembered from one
// window to the next.
#include <string>

#include "EntornoCAD.h"
#include "cad/CListaCapas.h"
#include "cad/CPtCAD.h"
#include "cad/ListaControlCapas.h"

using namespace prueba_cad;

namespace {

// An item that counts its drawings and its deletion.
class ItemContado : public CPtCAD {
public:
    // The counters belong to the test and must outlive the item, whose destructor still writes
    // through one of them.
    ItemContado(const Punto3D& p, int* dibujos, int* borrados) : CPtCAD(p), dibujos_(dibujos), borrados_(borrados) {}
    ~ItemContado() override { ++*borrados_; }
    void Dibujar(CBrenzCAD*) override { ++*dibujos_; }

private:
    int* dibujos_;
    int* borrados_;
};

TEST(CListaCapas, NamesMatchWithoutCaseAndAreCutTo32Characters)
{
    CListaCapas lista;
    lista.AnadirCapa("Puntos");
    const std::string largo(40, 'L');
    lista.AnadirCapa(largo.c_str());
    EXPECT_EQ(lista.BuscarCapa("PUNTOS"), 0);
    // Only the stored name is cut: the search compares all 40 characters with the 32 kept, so a
    // caller holding a long name has to cut it before looking it up.
    EXPECT_EQ(lista.BuscarCapa(largo.c_str()), -1) << "a 40-character name is stored as its first 32";
    EXPECT_EQ(lista.BuscarCapa(largo.substr(0, 32).c_str()), 1);
    int dibujos = 0, borrados = 0;
    auto* item = new ItemContado(Punto3D{}, &dibujos, &borrados);
    EXPECT_EQ(lista.AnadirElemento("puntos", item), 0);
    // The item already belongs to layer 0, so this call has to leave it alone; a second owner
    // would delete it again, and the count of 1 below would not hold.
    EXPECT_EQ(lista.AnadirElemento("Nadie", item), -1) << "an unknown layer takes nothing";
    EXPECT_EQ(lista.FijarVisible("Nadie", false), -1);
    EXPECT_EQ(lista.Visible("Nadie"), 0);
    lista.EliminarCapa("PUNTOS");
    EXPECT_EQ(borrados, 1) << "deleting a layer deletes its items";
    EXPECT_EQ(lista.NumCapas(), 1);
}

TEST(CListaCapas, ExtensionOfItemsShownOrHidden)
{
    CListaCapas lista;
    lista.AnadirCapa("A");
    lista.AnadirCapa("B");
    RectanguloEnvolvente e(1, 2, 3, 4);
    EXPECT_EQ(lista.Extension(&e), 0) << "layers without items";
    EXPECT_EQ(e.XMin(), 1) << "the box is left as it was";
    lista.AnadirElemento("B", new CPtCAD(Punto3D{10, 20, 0}));
    lista.AnadirElemento("B", new CPtCAD(Punto3D{-5, 30, 0}));
    lista.FijarVisible("B", false);
    // Layer B is hidden and its items still count. The box is built from the items alone: x runs
    // from -5 to 10 and y from 20 to 30, whereas joining it to the old box would have given a YMin
    // of 2.
    ASSERT_EQ(lista.Extension(&e), 1);
    EXPECT_EQ(e.XMin(), -5);
    EXPECT_EQ(e.YMin(), 20);
    EXPECT_EQ(e.XMax(), 10);
    EXPECT_EQ(e.YMax(), 30);
    for (int i = 0; i < lista.NumCapas(); i++)
        lista.Capa(i).BorrarElementos();
}

TEST_F(PruebaCAD, LayerDrawsOnlyWhatItHasNotDrawn)
{
    VentanaPrueba ventana(100, 100);
    CCapaCAD capa("C");
    int dibujos = 0, borrados = 0;
    capa.AnadirElemento(new ItemContado(Punto3D{}, &dibujos, &borrados));
    capa.AnadirElemento(new ItemContado(Punto3D{}, &dibujos, &borrados));
    capa.Dibujar(&ventana);
    capa.Dibujar(&ventana);
    EXPECT_EQ(dibujos, 2) << "the second call draws nothing";
    capa.AnadirElemento(new ItemContado(Punto3D{}, &dibujos, &borrados));
    capa.Dibujar(&ventana);
    EXPECT_EQ(dibujos, 3) << "only the new item";
    // The layer keeps a count of items already drawn and goes on from there. Back at 0, all three
    // are pending again, so the total rises from 3 to 6.
    capa.FijarDibujados(0);
    capa.Dibujar(&ventana);
    EXPECT_EQ(dibujos, 6);
    capa.BorrarElementos();
    EXPECT_EQ(borrados, 3);
    EXPECT_EQ(capa.NumElementos(), 0);
    // The drawn count has to fall with the items; left at 3, it would make the layer take the next
    // items added for ones already drawn.
    EXPECT_EQ(capa.Dibujados(), 0);
}

TEST_F(PruebaCAD, NearestElementOutsideTheViewIsNone)
{
    VentanaPrueba ventana(100, 100);
    ventana.FijarVentana(RectanguloEnvolvente(0, 0, 10, 10));
    CCapaCAD capa("C");
    capa.AnadirElemento(new CPtCAD(Punto3D{50, 50, 0}));
    InfoElementoCAD info;
    double distancia = 0;
    capa.ElementoMasCercano(&info, Punto3D{5, 5, 0}, &ventana, &distancia);
    EXPECT_STREQ(info.texto, "");
    // The distance started at 0, so finding the sentinel here shows that the call writes it even
    // when no item qualifies. The point at (50, 50) lies outside the 0 to 10 view.
    EXPECT_EQ(distancia, DISTANCIA_SIN_ELEMENTO);
    capa.AnadirElemento(new CPtCAD(Punto3D{8, 9, 0}));
    capa.ElementoMasCercano(&info, Punto3D{5, 5, 0}, &ventana, &distancia);
    // From (5, 5) to (8, 9) is 3 across and 4 up, hence 5, measured in world units and not in
    // pixels.
    EXPECT_DOUBLE_EQ(distancia, 5.0);
    EXPECT_EQ(info.x, 8);
    capa.BorrarElementos();
}

TEST(ListaControlCapas, OneRecordPerNameWhateverItsCase)
{
    ListaControlCapas lista;
    lista.Recordar("Cotas", true);
    lista.Recordar("COTAS", false);
    lista.Recordar("", true);
    lista.Recordar(nullptr, true);
    // Four calls leave one record: the second only changes the flag of the first, and empty and
    // null names are ignored.
    ASSERT_EQ(lista.NumElementos(), 1);
    char nombre[33];
    bool visible = true;
    ASSERT_EQ(lista.Leer(nombre, &visible, 0), 1);
    EXPECT_STREQ(nombre, "Cotas");
    EXPECT_FALSE(visible) << "the last flag remembered";
    EXPECT_EQ(lista.Leer(nombre, &visible, 1), 0);
    lista.Olvidar("cotas");
    EXPECT_EQ(lista.NumElementos(), 0);
}

TEST_F(PruebaCAD, WindowsRememberLayerVisibilityButNotTheStatusLayer)
{
    // The memory is shared by the windows and outlives them, so the test clears it before and
    // after; a leftover layer would upset the count of 1.
    CBrenzCAD::OlvidarVisibilidadCapas();
    {
        VentanaPrueba primera(100, 100);
        primera.AnadirCapa("B");
        primera.ElegirVisibilidadCapa("B", false);
        primera.FijarVisibilidadCapa(primera.NombreCapaEstado(), true);
    }
    const ListaControlCapas& recordada = VisibilidadCapasRecordada();
    ASSERT_EQ(recordada.NumElementos(), 1) << "only B: the status layer is never remembered";
    VentanaPrueba segunda(100, 100);
    CListaCapas copia;
    segunda.CopiarCapas(&copia);
    const int b = copia.BuscarCapa("b");
    ASSERT_GE(b, 0) << "a later window gets the remembered layer, empty";
    EXPECT_FALSE(copia.Capa(b).Visible());
    EXPECT_EQ(copia.Capa(b).NumElementos(), 0);
    CBrenzCAD::OlvidarVisibilidadCapas();
}

// A host that hides or shows a layer for its own view (a stake-out map hides
// the points) does not choose for the next window: only the user's change in
// the layers dialog is remembered, and a layer the host set keeps what was
// remembered before.
TEST_F(PruebaCAD, OnlyTheUsersChoiceOfVisibilityIsRemembered)
{
    const struct {
        const char* porque;
        int recordadaAntes;  // -1 none, else the flag remembered before the window
        bool anfitrion;      // the host sets the layer hidden
        int usuario;         // -1 untouched, else the user's choice in the layers dialog
        int recordadaDespues;  // -1 none
    } casos[] = {
        {"a layer nobody touched is remembered as shown", -1, false, -1, 1},
        {"hidden by the host only: nothing remembered", -1, true, -1, -1},
        {"hidden by the host, the memory of the user's choice kept", 1, true, -1, 1},
        {"hidden by the host, shown again by the user", 0, true, 1, 1},
        {"hidden by the user", -1, false, 0, 0},
        {"hidden by the host, left hidden by the user's dialog", -1, true, 0, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        CBrenzCAD::OlvidarVisibilidadCapas();
        // The memory is filled before the window is built, since a new window takes the remembered
        // visibility of its layers from it.
        if (c.recordadaAntes >= 0)
            VisibilidadCapasRecordada().Recordar("Puntos", c.recordadaAntes == 1);
        {
            VentanaPrueba ventana(100, 100);
            ventana.AnadirCapa("Puntos");
            // The host acts first and the user after it, which the last row depends on: the dialog
            // then leaves the layer hidden as it already was, no change is made, and nothing is
            // remembered. With no host, the same choice hides a shown layer and is remembered as
            // 0.
            if (c.anfitrion)
                ventana.FijarVisibilidadCapa("Puntos", false);
            if (c.usuario >= 0)
                ventana.ElegirVisibilidadCapa("Puntos", c.usuario == 1);
        }
        const ListaControlCapas& recordada = VisibilidadCapasRecordada();
        char nombre[LONGITUD_NOMBRE_CAPA_CAD];
        bool visible = false;
        int encontrada = -1;
        for (int i = 0; i < recordada.NumElementos(); i++)
            if (recordada.Leer(nombre, &visible, i) == 1 && std::string(nombre) == "Puntos")
                encontrada = visible ? 1 : 0;
        EXPECT_EQ(encontrada, c.recordadaDespues);
    }
    CBrenzCAD::OlvidarVisibilidadCapas();
}

} // namespace
