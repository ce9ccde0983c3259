#include "platform/testing/ScreenChecks.h"

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include "platform/UiThread.h"
#include "platform/qt/Internal.h"

using namespace ostrel::platform;

namespace ostrel::testing {
namespace {

// Pixels a text keeps from the window's edge: a text that reaches it reads as
// cut off, whether or not its last pixel shows.
constexpr int kMargenBorde = 2;
// Pixels of a letter's ink a label may clip at its bottom: the lowest row of
// a parenthesis or a descender is no text lost.
constexpr int kHolguraTinta = 1;
// Rows of a list looked at: enough for every list a test fills.
constexpr int kFilasMiradas = 500;

struct Revision {
    WindowData* dialogo;
    int anchoCliente;
    std::vector<std::string> fallos;

    void Anotar(WindowData* c, const QString& texto, const std::string& que)
    {
        QString corto = texto.left(40);
        if (corto.size() < texto.size())
            corto += "...";
        fallos.push_back("control " + std::to_string(c->id) + " \"" + corto.toStdString() + "\": " + que);
    }
    // A text ending at `derecha` in the control's coordinates.
    void ComprobarBorde(WindowData* c, const QString& texto, int derecha)
    {
        const QPoint origen = c->widget->mapTo(dialogo->widget, QPoint(0, 0));
        if (origen.x() + derecha > anchoCliente - kMargenBorde)
            Anotar(c, texto, "runs into the window's right edge");
    }
};

int MasAncha(const QFontMetrics& fm, const QString& texto)
{
    int ancho = 0;
    for (const QString& linea : texto.split('\n'))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// The height the wrapped text's ink needs from the label's top: the lines
// above the last, and the last down to the lowest pixel its letters draw (a
// line of digits and capitals needs no room for descenders).
int AltoTinta(const QFontMetrics& fm, const QRect& caja, const QString& partido)
{
    const int lineas = std::max(1, fm.boundingRect(caja, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, partido)
                                           .height() / std::max(1, fm.lineSpacing()));
    const QString ultima = partido.section('\n', -1);
    return (lineas - 1) * fm.lineSpacing() + fm.ascent() + std::max(0, fm.tightBoundingRect(ultima).bottom() + 1);
}

void RevisarEtiqueta(Revision& r, WindowData* c)
{
    QString texto = c->widget->windowTitle();
    if (!(c->style & SS_NOPREFIX))
        texto = StripPrefix(texto);
    texto.remove('\r');
    if (texto.trimmed().isEmpty())
        return;
    const QFontMetrics fm(c->widget->font());
    const QRect caja = c->widget->rect();
    const bool unaLinea = (c->style & 0x1F) == SS_LEFTNOWORDWRAP;
    const QString partido = unaLinea ? texto : WrapStaticText(texto, fm, caja.width());
    const int ancho = MasAncha(fm, partido);
    if (ancho > caja.width())
        r.Anotar(c, texto, "wider than its label (" + std::to_string(ancho) + " > " + std::to_string(caja.width()) + ")");
    else if (!unaLinea && !(c->style & SS_CENTERIMAGE) && AltoTinta(fm, caja, partido) > caja.height() + kHolguraTinta)
        r.Anotar(c, texto, "has lines below its label's bottom");
    const int izquierda = (c->style & 0x3) == SS_CENTER  ? (caja.width() - ancho) / 2
                          : (c->style & 0x3) == SS_RIGHT ? caja.width() - ancho
                                                         : 0;
    r.ComprobarBorde(c, texto, izquierda + std::min(ancho, caja.width()));
}

void RevisarBoton(Revision& r, WindowData* c, QAbstractButton* b)
{
    const QString texto = StripPrefix(b->text());
    if (texto.trimmed().isEmpty() || c->button_images[0])
        return;
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
        const int necesita = b->sizeHint().width();
        if (necesita > b->width())
            r.Anotar(c, texto, "wider than its box (" + std::to_string(necesita) + " > " + std::to_string(b->width()) + ")");
        r.ComprobarBorde(c, texto, std::min(necesita, b->width()));
        return;
    }
    const int necesita = QFontMetrics(b->font()).horizontalAdvance(texto) + 4;
    if (necesita > b->width())
        r.Anotar(c, texto, "wider than its button");
}

void RevisarGrupo(Revision& r, WindowData* c, QGroupBox* g)
{
    const QFontMetrics fm(g->font());
    const QString texto = g->title();
    if (!texto.isEmpty() && fm.averageCharWidth() + fm.horizontalAdvance(texto) + 4 > g->width())
        r.Anotar(c, texto, "wider than its group's frame");
}

void RevisarEdicion(Revision& r, WindowData* c, QLineEdit* e)
{
    const QString texto = e->displayText();
    if (texto.isEmpty())
        return;
    const QMargins margenes = e->textMargins();
    const int marco = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const int cabe = e->width() - 2 * marco - margenes.left() - margenes.right() - 4;
    if (QFontMetrics(e->font()).horizontalAdvance(texto) > cabe)
        r.Anotar(c, texto, "wider than its edit");
}

void RevisarCombo(Revision& r, WindowData* c, QComboBox* combo)
{
    const QString texto = combo->currentText();
    if (texto.isEmpty())
        return;
    QStyleOptionComboBox opcion;
    opcion.initFrom(combo);
    opcion.editable = combo->isEditable();
    const QRect campo = combo->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, combo);
    const int ancho = QFontMetrics(combo->font()).horizontalAdvance(texto);
    if (ancho > campo.width())
        r.Anotar(c, texto, "wider than its combo box (" + std::to_string(ancho) + " > " + std::to_string(campo.width()) + ")");
}

// The list's own measure of a column, as its delegate and style draw the
// cells (a grid's cell borders included): a column narrower than its widest
// text elides that text.
// QTreeView keeps its measure of a column's cells protected; a member
// pointer taken through a derived class reaches it on any view.
struct MedidaColumna : QTreeView {
    using QTreeView::sizeHintForColumn;
};

void RevisarLista(Revision& r, WindowData* c, QTreeView* lista)
{
    int (QTreeView::*medir)(int) const = &MedidaColumna::sizeHintForColumn;
    QAbstractItemModel* modelo = lista->model();
    if (!modelo)
        return;
    const QFontMetrics fm(lista->font());
    QHeaderView* cabecera = lista->header();
    const int filas = std::min(modelo->rowCount(), kFilasMiradas);
    for (int col = 0; col < modelo->columnCount(); ++col) {
        const int ancho = lista->columnWidth(col);
        if (lista->isColumnHidden(col) || ancho <= 0)
            continue;
        const QString titulo = modelo->headerData(col, Qt::Horizontal).toString();
        if (!lista->isHeaderHidden() && cabecera->sectionSizeHint(col) > ancho)
            r.Anotar(c, titulo, "column title wider than its column");
        if (filas == 0 || (lista->*medir)(col) <= ancho)
            continue;
        QString masAncho;
        for (int fila = 0; fila < filas; ++fila) {
            const QString texto = modelo->data(modelo->index(fila, col)).toString();
            if (fm.horizontalAdvance(texto) > fm.horizontalAdvance(masAncho))
                masAncho = texto;
        }
        r.Anotar(c, masAncho, "wider than its column " + std::to_string(col));
    }
}

void RevisarControl(Revision& r, WindowData* c)
{
    QWidget* w = c->widget;
    if (!w || !w->isVisibleTo(r.dialogo->widget))
        return;
    if (c->kind == Ctl::Static && c->draw_text)
        RevisarEtiqueta(r, c);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        RevisarGrupo(r, c, g);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        RevisarBoton(r, c, b);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        RevisarEdicion(r, c, e);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        RevisarCombo(r, c, combo);
    else if (auto* lista = qobject_cast<QTreeView*>(w))
        RevisarLista(r, c, lista);
    for (WindowData* hijo : c->controls)
        RevisarControl(r, hijo);
}

// The caption the layer draws above a dialog: a title that shows, whole.
void RevisarTituloMarco(Revision& r)
{
    QString titulo;
    QFont fuente;
    int cabe = 0;
    if (!CaptionTitle(r.dialogo, titulo, fuente, cabe))
        return;
    if (titulo.trimmed().isEmpty())
        r.fallos.push_back("its caption shows no title");
    else if (QFontMetrics(fuente).horizontalAdvance(titulo) > cabe)
        r.fallos.push_back("its caption's title \"" + titulo.toStdString() + "\" is cut");
}

// A title bar the dialog paints itself: some text in its title's rectangle,
// and none at the rectangle's far edges, where DrawText would cut it.
void RevisarTituloPintado(Revision& r)
{
    const QRect area = PaintedTitleArea(r.dialogo);
    if (area.isEmpty())
        return;
    QImage imagen(r.dialogo->widget->size(), QImage::Format_RGB32);
    r.dialogo->widget->render(&imagen, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRect dentro = area.intersected(imagen.rect());
    std::map<QRgb, int> colores;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++colores[imagen.pixel(x, y)];
    if (colores.empty())
        return;
    const QRgb fondo = std::max_element(colores.begin(), colores.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    if (colores.size() == 1) {
        r.fallos.push_back("its title bar shows no title");
        return;
    }
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        if (imagen.pixel(dentro.right(), y) != fondo) {
            r.fallos.push_back("its title runs past its title bar");
            return;
        }
}

} // namespace

std::vector<std::string> TextsNotShownWhole(const CDialog& dialog)
{
    return CallOnUiThread([&] {
        Revision r{dialog.Data(), 0, {}};
        if (!r.dialogo || !r.dialogo->widget)
            return r.fallos;
        r.anchoCliente = r.dialogo->widget->width();
        RevisarTituloMarco(r);
        RevisarTituloPintado(r);
        for (WindowData* c : r.dialogo->controls)
            RevisarControl(r, c);
        return r.fallos;
    });
}

} // namespace ostrel::testing
