#pragma once
// Dialog templates: C++ tables in resources/dialogs, one per dialog resource
// number. Sizes and positions are dialog units, converted to pixels through
// the template font's average character size as the window system does (x
// units are a quarter of the average width, y units an eighth of the height).
// The table order of the controls is their tab order and their z-order.
//
//   OSTREL_DIALOG_TEMPLATE(358) = {
//       358, 160, 40, "Dato", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
//       {
//           {Ctl::Static, 1663, "Altura", 5, 5, 60, 10},
//           {Ctl::Edit, 1664, "", 70, 4, 80, 12, WS_TABSTOP | ES_AUTOHSCROLL},
//       }};
#include <vector>

#include "platform/WinUser.h"

namespace ostrel::platform {

enum class Ctl {
    Static,        // text label; SS_LEFT / SS_CENTER / SS_RIGHT
    Picture,       // bitmap; text is the bitmap's resource number, e.g. "253"
    Frame,         // SS_BLACKFRAME / SS_ETCHEDFRAME rectangle
    GroupBox,      // captioned frame around a group
    Edit,          // ES_READONLY, ES_RIGHT, ES_CENTER, ES_MULTILINE, ES_PASSWORD, ES_NUMBER
    PushButton,
    DefPushButton, // the button Enter presses
    BitmapButton,  // a push button drawn from bitmaps (CBitmapButton)
    CheckBox,
    RadioButton,   // WS_GROUP on the first button of each group
    ComboBox,      // CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST; height includes the list
    ListBox,
    ListView,      // report view with columns
    TreeView,
    Progress,
    Custom,        // a plain window the dialog paints itself (bound by DDX_Control)
};

struct DialogControl {
    Ctl kind;
    int id;
    const char* text;  // Windows-1252
    short x, y, cx, cy;
    DWORD style = 0;   // WS_TABSTOP, WS_GROUP (group start), WS_DISABLED, WS_BORDER, kind styles
    bool hidden = false;
};

struct DialogTemplate {
    int id;
    short cx, cy;              // client size in dialog units
    const char* caption;       // Windows-1252; empty for none
    const char* font_face;     // as the resource names it ("MS Sans Serif", "Tahoma", ...)
    int font_points;
    DWORD style;               // WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, ...
    std::vector<DialogControl> controls;
};

// Registers a template (done by OSTREL_DIALOG_TEMPLATE) and finds one by number.
// A library unloaded (a driver with its own dialogs) takes its templates along.
struct RegisteredTemplate {
    explicit RegisteredTemplate(const DialogTemplate* t);
    ~RegisteredTemplate();
    RegisteredTemplate(const RegisteredTemplate&) = delete;
    RegisteredTemplate& operator=(const RegisteredTemplate&) = delete;
    const DialogTemplate* registered;
};
const DialogTemplate* FindDialogTemplate(int id);

} // namespace ostrel::platform

// The template's symbol is named after its number so that the build can make
// the linker keep every template file of the static core library.
#define OSTREL_DIALOG_TEMPLATE(n)                                                        \
    extern "C" const ::ostrel::platform::DialogTemplate OstrelDialogTemplate##n;         \
    static const ::ostrel::platform::RegisteredTemplate ostrel_registered_template_##n(  \
        &OstrelDialogTemplate##n);                                                       \
    extern "C" const ::ostrel::platform::DialogTemplate OstrelDialogTemplate##n
