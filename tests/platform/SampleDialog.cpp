/*
 * Defines two nested dialogs and draws the pictures they load. The templates lay out the controls,
 * DoDataExchange ties them to members, OnInitDialog fills them, and the message maps lead clicks
 * and menu choices to handlers that leave their results in public members or in the status text.
 * CMuestraDlg opens CDetalleDlg from its "more" button and keeps its answer. PrepareSampleBitmaps
 * has to run before the first dialog opens, because that dialog asks for bitmaps 9101 and 9102 by
 * number.
 */
#include "SampleDialog.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "platform/DialogTemplate.h"
#include "platform/qt/Internal.h"
#include "platform/testing/TestEnvironment.h"

using namespace ostrel::platform;

// Sizes are in dialog units, not pixels. The order of the rows matters: it is the tab order, and
// the radio group runs from the WS_GROUP on IDC_PRISMA up to the next one, on IDC_REGISTRAR. An id
// of -1 marks controls that no code looks up. A combo box's height of 60 includes its dropped
// list. The picture's text "9101" is BMP_LOGO written out, and "C\xF3" "digo:" is split because
// "d" would be read as part of the hex escape.
OSTREL_DIALOG_TEMPLATE(9001) = {
    IDD_MUESTRA, 160, 196, "Configuraci\xF3n de estaci\xF3n", "MS Sans Serif", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {Ctl::Static, -1, "Nombre:", 4, 6, 40, 9},
        {Ctl::Edit, IDC_NOMBRE, "", 46, 4, 110, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {Ctl::Static, -1, "Altura (m):", 4, 22, 40, 9},
        {Ctl::Edit, IDC_ALTURA, "", 46, 20, 50, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT},
        {Ctl::Edit, IDC_SOLO_LECTURA, "s\xF3lo lectura", 100, 20, 56, 12, WS_BORDER | ES_READONLY},
        {Ctl::GroupBox, -1, "Medici\xF3n", 4, 35, 152, 26},
        {Ctl::RadioButton, IDC_PRISMA, "Prisma", 10, 46, 60, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::RadioButton, IDC_SIN_PRISMA, "Sin prisma", 80, 46, 70, 10},
        {Ctl::CheckBox, IDC_REGISTRAR, "Registrar en libreta", 4, 65, 150, 10, WS_GROUP | WS_TABSTOP},
        {Ctl::Static, -1, "Modelo:", 4, 81, 40, 9},
        {Ctl::ComboBox, IDC_MODELO, "", 46, 79, 110, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
        {Ctl::Static, -1, "C\xF3" "digo:", 4, 96, 40, 9},
        {Ctl::ComboBox, IDC_CODIGO, "", 46, 94, 110, 60, CBS_DROPDOWN | WS_TABSTOP},
        {Ctl::ListBox, IDC_LISTA, "", 4, 110, 62, 38, WS_BORDER | WS_TABSTOP | LBS_NOTIFY},
        {Ctl::ListView, IDC_PUNTOS, "", 70, 110, 86, 38, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP},
        {Ctl::Progress, IDC_PROGRESO, "", 4, 152, 120, 7},
        {Ctl::Frame, -1, "", 128, 150, 28, 20, SS_ETCHEDFRAME},
        {Ctl::Picture, IDC_LOGO, "9101", 132, 152, 20, 16, SS_CENTERIMAGE},
        {Ctl::Static, IDC_ESTADO, "Esperando Datos...", 4, 162, 120, 9},
        {Ctl::BitmapButton, IDC_FLECHA, "", 4, 177, 16, 14, WS_TABSTOP},
        {Ctl::PushButton, IDC_MAS, "M\xE1s...", 24, 177, 40, 14, WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "Aceptar", 68, 177, 42, 14, WS_TABSTOP},
        {Ctl::PushButton, IDCANCEL, "Cancelar", 114, 177, 42, 14, WS_TABSTOP},
    }};

// The Custom row is a bare rectangle until DDX_Control attaches the CDibujo member to it. Only
// then do its painting and click handlers run.
OSTREL_DIALOG_TEMPLATE(9002) = {
    IDD_DETALLE, 140, 110, "Detalle", "Tahoma", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    {
        {Ctl::TreeView, IDC_ARBOL, "", 4, 4, 64, 84, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_TABSTOP},
        {Ctl::Custom, IDC_DIBUJO, "", 72, 4, 64, 64},
        {Ctl::PushButton, IDC_MENU, "Opciones", 72, 72, 64, 14, WS_TABSTOP},
        {Ctl::DefPushButton, IDOK, "Aceptar", 72, 92, 64, 14, WS_TABSTOP},
    }};

BEGIN_MESSAGE_MAP(CDibujo, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CDibujo::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // In an area of 100 by 80 the lines run along y = 40 and x = 50.
    dc.MoveTo(0, r.Height() / 2);
    dc.LineTo(r.Width(), r.Height() / 2);
    dc.MoveTo(r.Width() / 2, 0);
    dc.LineTo(r.Width() / 2, r.Height());
    // pen is declared after dc and so destroyed before it. The old pen must be back in place by
    // then, or dc would still hold a destroyed one.
    dc.SelectObject(old);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(2, 2, "N", 1);
}

void CDibujo::OnLButtonDown(UINT, CPoint point)
{
    ++clicks;
    // Relative to the control's own corner, not to the dialog or the screen.
    last_click = point;
}

// The range covers the ids 10000 to 10003 that OnMenu appends. A new entry needs an id up to
// 10010, or the range must grow, for OnComando to hear of it.
BEGIN_MESSAGE_MAP(CDetalleDlg, CDialog)
    ON_BN_CLICKED(IDC_MENU, OnMenu)
    ON_COMMAND_RANGE(10000, 10010, OnComando)
END_MESSAGE_MAP()

void CDetalleDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ARBOL, arbol);
    DDX_Control(dx, IDC_DIBUJO, dibujo);
}

BOOL CDetalleDlg::OnInitDialog()
{
    // This call runs DoDataExchange, which attaches arbol to its control, so items can be inserted
    // only after it.
    CDialog::OnInitDialog();
    HTREEITEM proyecto = arbol.InsertItem("Proyecto");
    arbol.InsertItem("Bases", proyecto);
    arbol.InsertItem("Puntos", proyecto);
    // Expanding comes after the children are in, since an item without children has nothing to
    // open.
    arbol.Expand(proyecto, TVE_EXPAND);
    return TRUE;
}

void CDetalleDlg::OnMenu()
{
    CMenu menu, sub;
    menu.CreatePopupMenu();
    sub.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 10000, "Zoom &extensi\xF3n");
    menu.AppendMenu(MF_SEPARATOR);
    sub.AppendMenu(MF_STRING, 10001, "Capas");
    sub.AppendMenu(MF_STRING | MF_GRAYED, 10002, "Rejilla");
    // With MF_POPUP the id argument carries the submenu's handle, hence the cast. Both menus must
    // live until TrackPopupMenu returns.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.GetSafeHmenu()), "Ver");
    menu.AppendMenu(MF_STRING, 10003, "Salir");
    CRect r;
    GetWindowRect(&r);
    // Takes screen coordinates, which GetWindowRect gives. The choice is not returned here: it
    // arrives as a command to this dialog and reaches OnComando through the range in the message
    // map.
    menu.TrackPopupMenu(TPM_CENTERALIGN | TPM_LEFTBUTTON, r.CenterPoint().x, r.CenterPoint().y, this);
}

void CDetalleDlg::OnComando(UINT id)
{
    // Stays 0 when the menu is dismissed without a choice.
    comando_elegido = id;
}

BEGIN_MESSAGE_MAP(CMuestraDlg, CDialog)
    ON_BN_CLICKED(IDC_MAS, OnMas)
    ON_CBN_SELCHANGE(IDC_MODELO, OnModelo)
END_MESSAGE_MAP()

void CMuestraDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LISTA, lista);
    DDX_Control(dx, IDC_PUNTOS, puntos);
    DDX_Control(dx, IDC_PROGRESO, progreso);
    DDX_Text(dx, IDC_NOMBRE, nombre);
    DDX_Text(dx, IDC_ALTURA, altura);
    // Names the first button of the group. modo is the position within it: 0 for IDC_PRISMA, 1 for
    // IDC_SIN_PRISMA.
    DDX_Radio(dx, IDC_PRISMA, modo);
    DDX_Check(dx, IDC_REGISTRAR, registrar);
    DDX_CBIndex(dx, IDC_MODELO, modelo);
    DDX_CBString(dx, IDC_CODIGO, codigo);
}

BOOL CMuestraDlg::OnInitDialog()
{
    // Both combo boxes are filled before the base call, because that call carries the members into
    // the controls: modelo = 1 can select "Pelmar" only if the entries are already there. The
    // lists and the progress bar come after it, as their members are attached by the same call.
    auto* modelos = static_cast<CComboBox*>(GetDlgItem(IDC_MODELO));
    modelos->AddString("Gravok");
    modelos->AddString("Pelmar");
    modelos->AddString("Sorvel");
    auto* codigos = static_cast<CComboBox*>(GetDlgItem(IDC_CODIGO));
    codigos->AddString("ARQ");
    codigos->AddString("BORDILLO");
    codigos->AddString("EJE");
    CDialog::OnInitDialog();
    lista.AddString("P1");
    lista.AddString("P2");
    lista.AddString("P3");
    puntos.InsertColumn(0, "Punto", LVCFMT_LEFT, 50);
    puntos.InsertColumn(1, "Z", LVCFMT_RIGHT, 70);
    puntos.InsertItem(0, "P1");
    // Row 0, column 1. InsertItem gives a row its column 0 text, and further columns are set one
    // by one.
    puntos.SetItemText(0, 1, "101.250");
    puntos.InsertItem(1, "P2");
    puntos.SetItemText(1, 1, "99.870");
    progreso.SetRange(0, 10);
    progreso.SetPos(4);
    // flecha is not in DoDataExchange, so it is tied to its control here, together with the number
    // of its picture.
    flecha.AutoLoad(IDC_FLECHA, this, BMP_FLECHA);
    return TRUE;
}

void CMuestraDlg::OnMas()
{
    CDetalleDlg detalle(this);
    // Blocks until the detail dialog closes. Closed with IDOK, which is 1, it makes the status
    // read "Detalle: 1".
    resultado_detalle = static_cast<int>(detalle.DoModal());
    char texto[40];
    std::snprintf(texto, sizeof texto, "Detalle: %d", resultado_detalle);
    SetDlgItemText(IDC_ESTADO, texto);
}

void CMuestraDlg::OnModelo()
{
    ++cambios_modelo;
    CString texto;
    // Looks up the text of the selected entry, so choosing the third one makes the status read
    // "Modelo Sorvel".
    static_cast<CComboBox*>(GetDlgItem(IDC_MODELO))->GetLBText(
        static_cast<CComboBox*>(GetDlgItem(IDC_MODELO))->GetCurSel(), texto);
    SetDlgItemText(IDC_ESTADO, "Modelo " + texto);
}

void PrepareSampleBitmaps()
{
    const std::string folder = ostrel::testing::PrivateFolder();
    QImage logo(16, 12, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved, as Qt requires painting to
        // be finished first.
        QPainter p(&logo);
        p.fillRect(2, 2, 12, 8, QColor(0, 84, 166));
        p.fillRect(6, 4, 4, 4, Qt::yellow);
    }
    // The file is named after the bitmap's number, here 9101.png, which is how a control's number
    // leads to its picture.
    logo.save(QString::fromStdString(folder + std::to_string(BMP_LOGO) + ".png"));
    QImage arrow(20, 20, QImage::Format_RGB32);
    arrow.fill(QColor(236, 233, 216));
    {
        QPainter p(&arrow);
        p.setBrush(QColor(0, 120, 0));
        p.setPen(Qt::NoPen);
        // A triangle pointing left, with its tip at (4, 10) and its base along x = 12.
        p.drawPolygon(QPolygon({QPoint(4, 10), QPoint(12, 3), QPoint(12, 17)}));
    }
    arrow.save(QString::fromStdString(folder + std::to_string(BMP_FLECHA) + ".png"));
    SetBitmapFolder(folder);
}
