#pragma once
// Internal to the platform layer (and its test harness): how the framework's
// windows and drawing objects sit on Qt.
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Gdi.h"
#include "platform/Wnd.h"

class QAbstractButton;
class QCoreApplication;
class QDialog;
class QEventLoop;
class QPainter;
class QTimer;
class QFontMetrics;
class QGraphicsView;

namespace ostrel::platform {

QString ToQt(const char* cp1252);
QString ToQt(const char* cp1252, int count);
std::string FromQt(const QString& text);
// A control or menu text without its '&' mnemonic marks ("&&" is one '&').
QString StripPrefix(const QString& text);
// A static control's text broken into lines of at most `width` pixels the
// way the device breaks them: at blanks only (never after ':', '-' or '.'
// inside a word), and where a line holds a run of two or more blanks in its
// second half, there, since the system joins the parts of a guidance text
// with two. A word wider than a line keeps a line of its own.
QString WrapStaticText(const QString& text, const QFontMetrics& metrics, int width);
struct WindowData;
// A static control's text as the control draws it, broken into its lines,
// and the alignment flags it is drawn with in its rectangle.
QString StaticTextLayout(WindowData* d, int* flags);
inline QRgb ToRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

// The font a LOGFONT asks for, with its face mapped to an installed one and
// a positive height taken as the cell height (ascent + descent).
QFont FontFromLogFont(const LOGFONT& lf);
// Pixel font of `points` at 96 pixels per inch, as dialog templates give it.
QFont DialogFont(const char* face, int points);
// The bitmap of a resource number, nullptr when there is no such picture.
std::shared_ptr<QImage> LoadResourceBitmap(UINT id);
// Folder of resources/bitmaps/<id>.png; the program folder's "bitmaps/" by default.
void SetBitmapFolder(const std::string& folder);
// Queues `fn` for the user-interface thread even when called there. It waits
// for the end of a wait of that thread (UiWait.h) to run.
void PostToUiThread(std::function<void()> fn);
// A window call of the layer's own (a text, enabling, a repaint, progress),
// which only changes windows: queued like PostToUiThread, but it runs inside
// a wait of the interface thread too, in its turn.
void PostWindowCall(std::function<void()> fn);
// The same at once on the interface thread.
void RunWindowCall(std::function<void()> fn);
// Posts again the events of the calls a wait held back (its end).
void ResumeHeldUiCalls();
// The user's input in the waits of the user-interface thread (WaitInput.cpp):
// the filter, installed once per application, and the ends of gestures it
// held, delivered at the end of a wait.
void FilterInputInWaits(QCoreApplication* app);
void DeliverInputHeldByWaits();
// InUiThreadWait for a caller on the user-interface thread.
bool UiThreadWaiting();
// What the window system has queued for the user-interface thread, taken now
// as a wait takes it: the user's input dropped (the release of an earlier
// press held for after), the windows painted.
void DropPendingInput();

// The data behind a drawing object handle (HGDIOBJ points here).
struct GdiObjectData {
    enum class Kind { Pen, Brush, Font, Bitmap, Region } kind;
    // Pen and brush.
    int style = 0;
    int width = 1;
    COLORREF color = 0;
    int hatch = 0;
    // Font, and the window system's font made from it on first use.
    LOGFONT logfont;
    std::shared_ptr<QFont> qfont;
    std::once_flag qfont_made;
    // Bitmap.
    std::shared_ptr<QImage> image;
    bool monochrome = false;
    // Region.
    QRegion region;
    // The C++ object that owns the handle, answered when it is unselected.
    CGdiObject* owner = nullptr;
};

// The state of a device context: its target and what is selected into it.
struct DcState {
    std::shared_ptr<QImage> target;   // the surface drawn on
    bool memory = false;
    bool monochrome = false;
    QPoint origin;                    // viewport origin
    QRegion clip;                     // empty: the whole surface
    bool has_clip = false;
    std::shared_ptr<GdiObjectData> pen, brush, font, bitmap;
    CPen* pen_obj = nullptr;
    CBrush* brush_obj = nullptr;
    CFont* font_obj = nullptr;
    CBitmap* bitmap_obj = nullptr;
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT text_align = TA_LEFT | TA_TOP;
    int poly_fill_mode = ALTERNATE;
    QPoint position;
    std::vector<std::unique_ptr<DcState>> saved;
    WindowData* window = nullptr;     // window DCs: repaint what was drawn
    QRegion painted;                  // window DCs: region touched

    void Reset();
    std::unique_ptr<DcState> Copy() const;
};

struct DialogState {
    const DialogTemplate* tmpl = nullptr;
    QEventLoop* loop = nullptr;
    bool modal = false;
    bool ended = false;
    int result = IDCANCEL;
    int def_id = 0;
    QFont font;
    int base_x = 6, base_y = 13;      // dialog base units in pixels
};

// One per window; the window's HWND points here. It lives as a child object of
// the window's widget and goes with it.
struct WindowData : public QObject {
    explicit WindowData(QWidget* w);
    ~WindowData() override;

    static WindowData* From(HWND hwnd) { return reinterpret_cast<WindowData*>(hwnd); }
    static WindowData* From(const QWidget* w);
    HWND Handle() { return reinterpret_cast<HWND>(this); }

    // Binds `object` to this window; it becomes the receiver of messages.
    void Bind(CWnd* object);
    void Unbind(CWnd* object);
    // The object to hand out for this window (a stand-in when none is bound).
    CWnd* Object();

    QPointer<QWidget> widget;
    CWnd* receiver = nullptr;
    std::unique_ptr<CWnd> standin;
    std::vector<CWnd*> objects;
    Ctl kind = Ctl::Custom;
    int id = 0;
    DWORD style = 0;
    DWORD ex_style = 0;
    bool painted = false;             // our own painted widget with a surface
    bool owns_widget = false;         // made by CWnd::Create, destroyed with its object
    bool programmatic = false;        // a change made by the program, not the user
    std::shared_ptr<QImage> surface;
    QRegion invalid;
    QRegion painting;                 // region of the paint message under way
    bool erase = false;
    int dispatch_depth = 0;
    bool draw_text = false;           // a static shows its text over the surface
    COLORREF text_color = 0;
    std::vector<WindowData*> controls;  // child controls in creation (tab) order
    QPointer<WindowData> parent;        // the window whose controls list holds this one
    std::map<UINT_PTR, QTimer*> timers;
    CFont* font = nullptr;
    std::shared_ptr<GdiObjectData> bitmap;   // pictures and bitmap buttons
    std::shared_ptr<QImage> button_images[4];
    std::unique_ptr<DialogState> dialog;
    // Dispatch state of the message being handled.
    bool default_requested = false;
    UINT current_message = 0;
    WPARAM current_wparam = 0;
    LPARAM current_lparam = 0;
};

// Sends a message to the window's object; answers true when its default
// processing should run (no handler, or the handler asked for it).
bool Dispatch(WindowData* d, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
// WM_COMMAND notification `code` from control `d` to its parent.
void NotifyParent(WindowData* d, UINT code);
// WM_NOTIFY from control `d` to its parent.
LRESULT NotifyParent(WindowData* d, NMHDR* header);
// The parent's answer to a control-colour request: brush colour or none.
bool AskControlColor(WindowData* control, UINT kind, DcState& dc, COLORREF* background);

// Makes the widget of a control of kind `kind`, with its window data.
QWidget* CreateControl(Ctl kind, DWORD style, const QString& text, QWidget* parent, const QRect& geometry,
                       int id, bool hidden);
// Makes a plain window that paints itself (dialogs, custom windows).
QWidget* CreatePaintedWindow(QWidget* parent, Ctl kind);
// The pixel rectangle of a template rectangle in dialog units.
QRect DialogUnitsToPixels(const DialogState& d, int x, int y, int cx, int cy);
// Repaints the invalid part of a painted window now.
void RepaintNow(WindowData* d);
void InvalidateAll(WindowData* d, bool erase);

// Height of the caption bar the layer draws above top-level dialogs.
constexpr int kCaptionHeight = 20;
// The caption of every captioned window of ours, message boxes included: a
// blue band with the title in bold white, cut before `text_right`.
void PaintCaption(QPainter& painter, const QRect& area, const QString& title, const QFont& font, int text_right);
// The device's full screen, in pixels before the window scale: what the
// full-screen dialogs fill and what no box of ours may outgrow.
constexpr int kDeviceScreenWidth = 370;
constexpr int kDeviceScreenHeight = 280;
// Runs a dialog of Qt's own modally under that caption, in a frame centred
// over `owner`, instead of the window manager's frame; answers its result.
int ExecInCaptionFrame(QDialog& dialog, const QString& title, QWidget* owner);
// The same frame around `dialog`, laid out but neither shown nor run (the
// test harness draws it); the dialog goes back to its own parent when the
// frame is deleted.
std::unique_ptr<QWidget> MakeCaptionFrame(QDialog& dialog, const QString& title, QWidget* owner);
// A message box laid out as it is shown, within the device's screen width:
// its text wrapped to the width that fits, its buttons in `answers` with the
// answer each gives, the default button first in focus.
struct MessageBoxRequest;
std::unique_ptr<QDialog> MakeMessageBox(const MessageBoxRequest& request,
                                        std::vector<std::pair<QAbstractButton*, int>>& answers);
// The widget that stands for the window on the desktop: a dialog's frame
// (caption and client), or the window's own widget.
QWidget* Outer(WindowData* d);
// A top-level window shows at the desktop scale (WindowScale) when the
// screen holds it; a larger one shows its caption and client through a view
// at the largest whole scale at which it fits (1 at least). This is that
// scale over the desktop scale for a window of `size` on a screen of
// `screen`, both in pixels at the desktop scale: 1 when it fits as it is.
double WindowFitFactor(QSize size, QSize screen, int scale);
// The desktop scale a value of OSTREL_SCALE asks for: a whole number from 1
// to 8. Unset or empty, the default 2; anything else is told on the
// standard error stream, naming the value, and the default used.
int ScaleFromSetting(const char* text);
// The view, a child of `frame`, that shows the top-level `content` shrunk.
QGraphicsView* MakeFrameView(QWidget* frame, QWidget* content);
// The window on the screen that shows `w`: its own top-level window, or the
// frame whose view shows the content `w` lies in.
QWidget* TopLevelWindow(const QWidget* w);
// The widget with the keyboard focus, also inside a frame's view.
QWidget* FocusWidget();
// A point of `w` on the screen and back, also through a frame's view (Qt's
// own mapping scales the place of a view's window along with the view).
QPoint MapToScreen(const QWidget* w, QPointF p);
QPoint MapFromScreen(const QWidget* w, QPointF p);
// A dialog's caption and client as laid out (its frame, or the content of a
// frame shown through a view), and the whole scale the screen shows them at.
QWidget* FramePicture(WindowData* d, int* shown_scale);
int CaptionHeight(WindowData* d);
// Puts a dialog's client window into a new frame (owned by `owner`'s window).
QWidget* MakeDialogFrame(WindowData* d, QWidget* owner);
// Lays the caption out again after a change of style, title or size.
void LayoutFrame(WindowData* d);
// Moves and sizes a window; for top-level windows the size includes the caption.
void SetOuterGeometry(WindowData* d, const QPoint* at, const QSize* size);
// Caption button `slot` of a dialog (0: the first added), nullptr for none.
QWidget* CaptionButton(WindowData* d, int slot);
// The title a dialog's caption shows, the font it is drawn in and the width
// it has before the caption's buttons; false for a window without a caption.
bool CaptionTitle(WindowData* d, QString& title, QFont& font, int& room);
// The client rectangle in which a window paints its own title text
// (SetPaintedTitleArea); an empty rectangle when it paints none.
QRect PaintedTitleArea(WindowData* d);
// The dialog that `w` belongs to (nullptr for none).
WindowData* DialogOf(QWidget* w);

// Window data of a control of a dialog by identifier.
WindowData* FindChild(WindowData* parent, int id);
QWidget* WidgetOf(const CWnd* wnd);

// Key translation.
UINT VirtualKeyOf(int qt_key, const QString& text);
int QtKeyOf(UINT vk);

// The parameters of a mouse message: its button and key flags, and its point.
WPARAM MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
LPARAM PointParam(const QPointF& point);

} // namespace ostrel::platform
