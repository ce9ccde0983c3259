/*
 * Lets the user pick a font family and one character of it. The caller may preset FuenteSimbolo
 * and Simbolo, and the dialog works directly on those two fields: choosing a family refills the
 * grid, and a click or a moved highlight stores the character and redraws the preview. Because
 * they change before the dialog is accepted, a caller must check how it ended before using them.
 * One entry of the family list stands for no font and leaves the grid and the preview empty.
 */
#include "datamgmt/CSelectorSimbolosDlg.h"

#include <cstring>

#include "app/Mensajes.h"
#include "data/LineasFichero.h"
#include "platform/Fonts.h"
#include "platform/TextCompare.h"

namespace {

// The range runs through the character codes 65 to 118, so the grid has 54 entries, including the
// punctuation between Z and a.
constexpr int PrimerCaracter = 'A';
constexpr int UltimoCaracter = 'v';

// The caller must keep the returned font for as long as a control shows it, because setting a font
// on a window does not hand over ownership.
std::unique_ptr<CFont> Fuente(const char* familia, int alto)
{
    auto fuente = std::make_unique<CFont>();
    fuente->CreateFont(alto, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH, familia);
    return fuente;
}

} // namespace

BEGIN_MESSAGE_MAP(CSelectorSimbolosDlg, CDialogoBRENZO)
    ON_NOTIFY(NM_CLICK, IDC_SS_GLIFOS, OnClickGlifos)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SS_GLIFOS, OnClickGlifos)
    ON_CBN_SELCHANGE(IDC_SS_FUENTES, OnSelchangeFuente)
END_MESSAGE_MAP()

CSelectorSimbolosDlg::CSelectorSimbolosDlg(CWnd* padre) : CDialogoBRENZO(IDD_SELECTOR_SIMBOLOS, padre)
{
    FuenteSimbolo[0] = '\0';
    Simbolo[0] = '\0';
    AnadirBotonAceptar();
}

bool CSelectorSimbolosDlg::EsSinFuente(const char* familia) const
{
    // The no-font entry is recognised by its message text, the same one OnInitDialog adds to the
    // list, so both places must use the same message.
    return ostrel::platform::CompareNoCase(familia, LeeMensaje(0, 6, 144)) == 0;
}

BOOL CSelectorSimbolosDlg::OnInitDialog()
{
    FijarTitulo(LeeMensaje(0, 10, 22));
    CDialogoBRENZO::OnInitDialog();
    const bool vertical = GetSystemMetrics(SM_CXSCREEN) < GetSystemMetrics(SM_CYSCREEN);
    glifos.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_ICON,
                  vertical ? CRect(20, 60, 140, 240) : CRect(30, 60, 180, 250), this, IDC_SS_GLIFOS);
    fuentes.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
                   vertical ? CRect(20, 30, 140, 100) : CRect(30, 30, 180, 200), this, IDC_SS_FUENTES);
    muestra.Create("", WS_CHILD | WS_VISIBLE | SS_CENTER,
                   vertical ? CRect(145, 75, 235, 170) : CRect(200, 80, 300, 200), this, IDC_SS_MUESTRA);

    for (const std::string& familia : ostrel::platform::OutlineFontFamilies())
        if (!familia.empty() && familia[0] != '@') {
            fuentes.AddString(familia.c_str());
            fuentes.SetCurSel(0);
        }
    fuentes.AddString(LeeMensaje(0, 6, 144));

    // The list is sorted, so a family's position is known only by searching for it once all the
    // names are in.
    const int elegida = FuenteSimbolo[0] ? fuentes.FindStringExact(-1, FuenteSimbolo) : -1;
    if (elegida >= 0) {
        fuentes.SetCurSel(elegida);
        char familia[256];
        // RellenarGlifos writes its argument into FuenteSimbolo, so it is given a copy rather than
        // that same buffer.
        CopiarTexto(familia, FuenteSimbolo, sizeof familia - 1);
        RellenarGlifos(familia);
        MostrarSimbolo(Simbolo);
    } else {
        fuentes.SetCurSel(0);
        char familia[256] = "";
        fuentes.GetLBText(0, familia);
        RellenarGlifos(familia);
        MostrarSimbolo("A");
    }
    // After the base dialog's own first focus, which it posts too: the keys
    // move the highlight at once.
    PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(glifos.GetSafeHwnd()), TRUE);
    // FALSE tells the dialog manager that the focus is being set here, so it does not choose a
    // control itself.
    return FALSE;
}

void CSelectorSimbolosDlg::RellenarGlifos(const char* familia)
{
    // Stored before anything else because the no-font test and MostrarSimbolo read this field; a
    // new family must therefore pass through here before the preview is drawn.
    CopiarTexto(FuenteSimbolo, familia, sizeof FuenteSimbolo - 1);
    glifos.DeleteAllItems();
    if (EsSinFuente(FuenteSimbolo))
        return;
    int marcado = 0;
    for (int c = PrimerCaracter; c <= UltimoCaracter; ++c) {
        const char etiqueta[2] = {static_cast<char>(c), '\0'};
        // The position is the distance from A: C goes to 2 and a to 32.
        const int i = glifos.InsertItem(c - PrimerCaracter, etiqueta);
        // The comparison respects case, as a and A are different glyphs. With no match, position 0
        // stays marked, which is A.
        if (Simbolo[0] != '\0' && std::strcmp(Simbolo, etiqueta) == 0)
            marcado = i;
    }
    fuenteGlifos = Fuente(FuenteSimbolo, 24);
    glifos.SetFont(fuenteGlifos.get());
    glifos.SetItemState(marcado, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    glifos.SetSelectionMark(marcado);
    glifos.EnsureVisible(marcado, FALSE);
}

void CSelectorSimbolosDlg::MostrarSimbolo(const char* texto)
{
    if (EsSinFuente(FuenteSimbolo)) {
        muestra.SetWindowText("");
        return;
    }
    fuenteMuestra = Fuente(FuenteSimbolo, 90);
    muestra.SetFont(fuenteMuestra.get());
    muestra.SetWindowText(texto);
}

void CSelectorSimbolosDlg::OnClickGlifos(NMHDR* nm, LRESULT* resultado)
{
    *resultado = 0;
    // Both notifications handled here begin with the same fields, so the item index can be read
    // this way for a click too; it is -1 when the click hits no glyph.
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(nm);
    if (EsSinFuente(FuenteSimbolo) || n->iItem < 0)
        return;
    CopiarTexto(Simbolo, glifos.GetItemText(n->iItem, 0).GetString(), sizeof Simbolo - 1);
    MostrarSimbolo(Simbolo);
}

void CSelectorSimbolosDlg::OnSelchangeFuente()
{
    const int i = fuentes.GetCurSel();
    if (i < 0)
        return;
    char familia[256] = "";
    fuentes.GetLBText(i, familia);
    RellenarGlifos(familia);
    // The character survives a change of family, so the same one is shown in the new font.
    MostrarSimbolo(Simbolo[0] ? Simbolo : "A");
}

void CSelectorSimbolosDlg::OnOK()
{
    // The highlighted glyph, however the highlight got there.
    const int resaltado = glifos.GetNextItem(-1, LVNI_SELECTED);
    if (resaltado >= 0)
        CopiarTexto(Simbolo, glifos.GetItemText(resaltado, 0).GetString(), sizeof Simbolo - 1);
    // After choosing K and then the no-font entry, Simbolo still holds K; it is emptied here,
    // while FuenteSimbolo keeps the entry's text.
    if (EsSinFuente(FuenteSimbolo))
        Simbolo[0] = '\0';
    CDialogoBRENZO::OnOK();
}
