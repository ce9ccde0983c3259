// The file dialog's filters as the window system writes them, who answers
// the dialog (a responder, or nobody without a display), and the dialog
// itself: a typed name gets its extension, whatever folder of the program
// folder shares the name, a folder opened by its name leaves the name field
// empty, the dialog asks in Spanish before it replaces a file, and it
// deletes, renames and creates nothing.
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/Translation.h"
#include "platform/qt/FileDialogWidget.h"
#include "platform/testing/FileDialogQueue.h"
#include "platform/testing/TestEnvironment.h"

using namespace ostrel::platform;

TEST(FileDialog, FiltersBecomeDescriptionsWithTheirPatterns)
{
    struct Case {
        const char* why;
        const char* filter;
        std::vector<std::string> filters;
    };
    const Case cases[] = {
        {"the pattern already in the description", "Puntos (*.pun) | *.pun||", {"Puntos (*.pun)"}},
        {"a bare description", "Bases|*.bse||", {"Bases (*.bse)"}},
        {"several patterns of one pair", "Puntos|*.pun;*.prn;*.csv||", {"Puntos (*.pun *.prn *.csv)"}},
        {"two pairs", "ECW (*.ecw)|*.ecw|JPG (*.jpg)|*.jpg||", {"ECW (*.ecw)", "JPG (*.jpg)"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileDialogFilters(c.filter), c.filters) << c.why;
}

TEST(FileDialog, AResponderChoosesAndSeesTheRequest)
{
    ostrel::testing::FileDialogQueue queue;
    queue.Choose("/obra/puntos.pun");
    queue.Cancel();
    FileDialogRequest request;
    request.open = false;
    request.title = "Guardar";
    std::string path;
    EXPECT_TRUE(RunFileDialog(request, path));
    EXPECT_EQ(path, "/obra/puntos.pun");
    EXPECT_FALSE(RunFileDialog(request, path));
    ASSERT_EQ(queue.Shown().size(), 2u);
    EXPECT_FALSE(queue.Shown()[0].open);
    EXPECT_EQ(queue.Shown()[0].title, "Guardar");
}

TEST(FileDialog, NothingIsChosenWithoutADisplay)
{
    std::string path = "unchanged";
    EXPECT_FALSE(RunFileDialog(FileDialogRequest{}, path));
    EXPECT_EQ(path, "unchanged");
}

TEST(ProgramPath, ATestCanPlaceTheProgramInAFolderOfItsOwn)
{
    const std::string real = ProgramPath();
    SetProgramPath("/opt/campo/Ostrel");
    EXPECT_EQ(ProgramPath(), "/opt/campo/Ostrel");
    EXPECT_EQ(ProgramFolder(), "/opt/campo/");
    SetProgramPath("");
    EXPECT_EQ(ProgramPath(), real);
    EXPECT_EQ(ProgramFolder(), real.substr(0, real.find_last_of('/') + 1));
}

namespace {

// A program folder holding folders named as a user may name a file, made
// the working folder as the program's is; a project folder beside it.
class DialogoReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        raiz = ostrel::testing::PrivateFolder();
        programa = raiz + "programa/";
        proyecto = raiz + "proyecto/";
        for (const std::string& carpeta : {programa, programa + "demo", programa + "fonts", proyecto,
                                           proyecto + "planos"})
            ASSERT_TRUE(CreateFolder(carpeta));
        ASSERT_TRUE(ReplaceFileContents(proyecto + "demo.pun", "1 100.000 200.000 10.000 BORDE\n"));
        char actual[4096];
        ASSERT_NE(::getcwd(actual, sizeof actual), nullptr);
        anterior = actual;
        ASSERT_EQ(::chdir(programa.c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(::chdir(anterior.c_str()), 0); }

    std::unique_ptr<QFileDialog> Guardar(const char* extension, bool preguntar = true)
    {
        FileDialogRequest r;
        r.open = false;
        r.confirm_overwrite = preguntar;
        r.title = "Nuevo Fichero";
        r.filter = std::string("Ficheros (*.") + extension + ")|*." + extension + "||";
        r.default_extension = extension;
        r.folder = proyecto;
        auto dialogo = MakeFileDialog(r);
        dialogo->show();
        return dialogo;
    }

    // Types the name and presses Enter, as a user does.
    static void Teclear(QFileDialog& dialogo, const char* nombre)
    {
        auto* edit = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setText(QString::fromUtf8(nombre));
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &pulsa);
        // A question the test meant to answer and that never came is
        // answered (and fails) now, while the test still runs.
        QApplication::processEvents();
    }

    static QString Elegido(const QFileDialog& dialogo)
    {
        return dialogo.result() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    }

    static QString BotonAceptar(const QFileDialog& dialogo)
    {
        auto* botones = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (QAbstractButton* b : botones ? botones->buttons() : QList<QAbstractButton*>{})
            if (botones->buttonRole(b) == QDialogButtonBox::AcceptRole)
                return b->text().remove(QLatin1Char('&'));
        return {};
    }

    std::string raiz, programa, proyecto, anterior;
};

TEST_F(DialogoReal, ATypedNameGetsTheExtensionWhateverFolderSharesIt)
{
    const struct {
        const char* que;
        const char* tecleado;
        std::string elegido;  // empty: the dialog stays open on that folder
    } casos[] = {
        {"a folder of the program folder", "demo", "demo.per"},
        {"another folder of the program folder", "fonts", "fonts.per"},
        {"a name no folder has", "obra", "obra.per"},
        {"a name with an extension of its own", "obra.txt", "obra.txt"},
    };
    for (const auto& c : casos) {
        auto dialogo = Guardar("per");
        Teclear(*dialogo, c.tecleado);
        EXPECT_EQ(Elegido(*dialogo).toStdString(), proyecto + c.elegido) << c.que;
    }
}

// A folder's name typed and Enter opens the folder and leaves the name field
// empty: a second Enter neither saves a file named after the folder inside
// it nor asks to replace one; the name typed next is saved there.
TEST_F(DialogoReal, AFolderOpenedByNameLeavesTheNameEmpty)
{
    const struct {
        const char* que;
        const char* carpeta;
        std::string abierta;
        bool tecleado;  // key by key, the name's completion list open
    } casos[] = {
        {"a folder of the folder shown", "planos", proyecto + "planos/", false},
        {"the folder above", "..", raiz, false},
        {"a folder's name keyed in", "planos", proyecto + "planos/", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto dialogo = Guardar("pun");
        auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        if (c.tecleado) {
            edit->setFocus();
            for (const QChar letra : QString::fromUtf8(c.carpeta)) {
                QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letra));
                QApplication::sendEvent(edit, &pulsa);
            }
            QElapsedTimer espera;
            espera.start();
            while (!edit->completer()->popup()->isVisible() && espera.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_TRUE(edit->completer()->popup()->isVisible());
            Teclear(*dialogo, c.carpeta);
            EXPECT_FALSE(edit->completer()->popup()->isVisible()) << "an empty list left over the file type";
        } else {
            Teclear(*dialogo, c.carpeta);
        }
        EXPECT_TRUE(Elegido(*dialogo).isEmpty());
        EXPECT_EQ(dialogo->directory().absolutePath().toStdString() + "/", c.abierta);
        EXPECT_EQ(edit->text().toStdString(), "");
        EXPECT_EQ(BotonAceptar(*dialogo).toStdString(), "Guardar");
        // Enter again with the field as it was left: no question, no file.
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(edit, &pulsa);
        QApplication::processEvents();
        EXPECT_TRUE(Elegido(*dialogo).isEmpty());
        EXPECT_TRUE(dialogo->isVisible());
    }
    auto dialogo = Guardar("pun");
    Teclear(*dialogo, "planos");
    Teclear(*dialogo, "obra");
    EXPECT_EQ(Elegido(*dialogo).toStdString(), proyecto + "planos/obra.pun");
}

TEST_F(DialogoReal, TheDialogAsksInSpanishBeforeReplacingAFile)
{
    // What the question says and shows, answered with `respuesta`.
    QString texto;
    QStringList botones;
    const auto responder = [&](QMessageBox::StandardButton respuesta) {
        QTimer::singleShot(0, [&, respuesta] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr) << "no question before replacing demo.pun";
            texto = caja->text();
            botones.clear();
            for (QAbstractButton* b : caja->buttons())
                botones << b->text().remove(QLatin1Char('&'));
            caja->button(respuesta)->click();
        });
    };
    auto dialogo = Guardar("pun");
    EXPECT_EQ(BotonAceptar(*dialogo).toStdString(), "Guardar");
    responder(QMessageBox::No);
    Teclear(*dialogo, "demo");
    EXPECT_EQ(texto.toStdString(), "El fichero demo.pun ya existe.\n¿Desea reemplazarlo?");
    botones.sort();
    EXPECT_EQ(botones, (QStringList{"No", "Sí"}));
    EXPECT_TRUE(Elegido(*dialogo).isEmpty()) << "No keeps the file and the dialog";
    responder(QMessageBox::Yes);
    Teclear(*dialogo, "demo");
    EXPECT_EQ(Elegido(*dialogo).toStdString(), proyecto + "demo.pun");

    // On a folder the accept button opens it, and says so in Spanish; the
    // dialog's own tool buttons speak Spanish too.
    dialogo = Guardar("pun");
    auto* edit = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setText(QStringLiteral("planos"));
    EXPECT_EQ(BotonAceptar(*dialogo).toStdString(), "Abrir");
    auto* nueva = dialogo->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->toolTip().toStdString(), "Crear nueva carpeta");
}

// A name for a file its caller adds to or keeps: an existing file is chosen
// at once, with no question of replacing it.
TEST_F(DialogoReal, AFileThatIsKeptIsChosenWithoutTheQuestion)
{
    bool preguntado = false;
    QTimer::singleShot(0, [&] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            preguntado = true;
            caja->button(QMessageBox::No)->click();
        }
    });
    auto dialogo = Guardar("pun", false);
    Teclear(*dialogo, "demo");
    EXPECT_FALSE(preguntado);
    EXPECT_EQ(Elegido(*dialogo).toStdString(), proyecto + "demo.pun");
}

// A file's kind is told by its name alone: the dialog opens nothing it
// lists, since some files (the kernel's log) keep a reader waiting for ever.
// A file without an extension that holds a picture's first bytes stays a
// plain file.
TEST_F(DialogoReal, TheKindOfAFileShownIsToldByItsNameAlone)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    ASSERT_TRUE(ReplaceFileContents(proyecto + "foto", png));
    auto dialogo = Guardar("pun");
    const QAbstractFileIconProvider* iconos = dialogo->iconProvider();
    ASSERT_NE(iconos, nullptr);
    EXPECT_EQ(iconos->type(QFileInfo(QString::fromStdString(proyecto + "foto"))).toStdString(), "Fichero");
    EXPECT_EQ(iconos->type(QFileInfo(QString::fromStdString(proyecto + "demo.pun"))).toStdString(), "Fichero pun");
    EXPECT_EQ(iconos->type(QFileInfo(QString::fromStdString(proyecto + "planos"))).toStdString(), "Carpeta");
}

// The chooser chooses a file and leaves the disk as it is, opening a file or
// saving one. The folder is tapped as a user taps it (Qt's view selects
// whole rows, and its Delete takes only those), then the Delete key goes
// through Qt's shortcuts as a key pressed does, F2 asks to rename, and the
// view's menu (a press of the right button on the folder) is opened once
// for each of Borrar, Cambiar de nombre and Nueva carpeta, each tapped
// where it is offered; Sí answers any question. No question comes, no
// name opens for editing, and the folder and its file stay.
TEST_F(DialogoReal, TheChooserDeletesAndRenamesNothing)
{
    const std::string carpeta = proyecto + "planos";
    const std::string fichero = carpeta + "/eje.dxf";
    ASSERT_TRUE(ReplaceFileContents(fichero, "0\nEOF\n"));
    for (const bool abrir : {true, false}) {
        SCOPED_TRACE(abrir ? "opening a file" : "saving a file");
        FileDialogRequest r;
        r.open = abrir;
        r.title = abrir ? "Abrir" : "Guardar";
        r.filter = "Ficheros (*.dxf)|*.dxf||";
        r.default_extension = "dxf";
        r.folder = proyecto;
        auto dialogo = MakeFileDialog(r);
        dialogo->show();
        dialogo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get())) << "shortcuts reach only the active window";
        auto* vista = dialogo->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(vista, nullptr);
        // The folder's rows come from a thread of the model's own.
        const auto filaPlanos = [vista] {
            for (int i = 0; vista->model() && i < vista->model()->rowCount(vista->rootIndex()); ++i) {
                const QModelIndex indice = vista->model()->index(i, 0, vista->rootIndex());
                if (indice.data().toString() == QStringLiteral("planos"))
                    return indice;
            }
            return QModelIndex();
        };
        QElapsedTimer espera;
        espera.start();
        while (!filaPlanos().isValid() && espera.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(filaPlanos().isValid()) << "the folder is not shown";

        // Presses reach the view through its window, as the stylus's do:
        // only there does the right button ask for the view's menu.
        const auto pulsar = [&](Qt::MouseButton boton, const QModelIndex& fila) {
            const QPoint en = vista->viewport()->mapTo(dialogo.get(), vista->visualRect(fila).center());
            QTest::mouseClick(dialogo->windowHandle(), boton, Qt::NoModifier, en);
        };
        pulsar(Qt::LeftButton, filaPlanos());
        ASSERT_EQ(vista->selectionModel()->selectedRows().size(), 1) << "the tap selects the folder's whole row";
        ASSERT_TRUE(vista->hasFocus());

        // Sí to whatever the dialog asks from now on, each question kept.
        std::vector<std::string> preguntas;
        QTimer siempreSi;
        QObject::connect(&siempreSi, &QTimer::timeout, [&preguntas] {
            if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                preguntas.push_back(caja->text().toStdString());
                if (QAbstractButton* si = caja->button(QMessageBox::Yes))
                    si->click();
                else
                    caja->reject();
            }
        });
        siempreSi.start(20);

        // After each step: no question asked, no name open for editing, and
        // the folder and its file as they were.
        const auto intacto = [&]() -> ::testing::AssertionResult {
            if (!preguntas.empty())
                return ::testing::AssertionFailure() << "asked \"" << preguntas.front() << "\"";
            for (const QLineEdit* editor : vista->viewport()->findChildren<QLineEdit*>())
                if (editor->isVisible())
                    return ::testing::AssertionFailure() << "a name open for renaming";
            std::string contenido;
            if (!ReadFileContents(fichero, contenido) || contenido != "0\nEOF\n")
                return ::testing::AssertionFailure() << "planos/eje.dxf is gone or changed";
            if (ListFolder(proyecto, "*", true) != std::vector<std::string>{"planos"}
                || ListFolder(proyecto, "*") != std::vector<std::string>{"demo.pun"})
                return ::testing::AssertionFailure() << "the project folder changed";
            return ::testing::AssertionSuccess();
        };
        QTest::keyClick(vista, Qt::Key_Delete);
        QApplication::processEvents(QEventLoop::AllEvents, 100);
        ASSERT_TRUE(intacto()) << "after Delete";
        QTest::keyClick(vista, Qt::Key_F2);
        QApplication::processEvents(QEventLoop::AllEvents, 100);
        ASSERT_TRUE(intacto()) << "after F2";

        // The menu runs a loop of its own until closed: what it offers is
        // read, and the entry tapped, from inside that loop.
        std::vector<std::string> ofrecidas;
        for (const char* nombre : {"qt_delete_action", "qt_rename_action", "qt_new_folder_action"}) {
            bool abierto = false;
            QTimer::singleShot(100, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                abierto = true;
                ofrecidas.clear();
                QAction* elegida = nullptr;
                for (QAction* accion : menu->actions()) {
                    if (accion->isSeparator())
                        continue;
                    ofrecidas.push_back(accion->objectName().toStdString() + (accion->isEnabled() ? "" : " (disabled)"));
                    if (accion->objectName() == QLatin1String(nombre))
                        elegida = accion;
                }
                if (elegida)
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(elegida).center());
                if (menu->isVisible())
                    menu->close();
            });
            pulsar(Qt::RightButton, filaPlanos());
            QApplication::processEvents(QEventLoop::AllEvents, 200);
            ASSERT_TRUE(abierto) << "no menu on the folder for " << nombre;
            ASSERT_TRUE(intacto()) << "after " << nombre;
        }
        EXPECT_EQ(ofrecidas, (std::vector<std::string>{"qt_rename_action (disabled)", "qt_delete_action (disabled)",
                                                       "qt_show_hidden_action"}));
        siempreSi.stop();

        // No folder is made from the tool bar, in this folder or another.
        auto* nueva = dialogo->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        ASSERT_NE(nueva, nullptr);
        EXPECT_FALSE(nueva->isVisible());
        dialogo->setDirectory(QString::fromStdString(carpeta));
        QApplication::processEvents();
        EXPECT_FALSE(nueva->isVisible());
    }
}

TEST(Translation, AMissingTranslationLeavesTheProgramRunning)
{
    EXPECT_FALSE(UseWindowSystemTranslation("/no/such/folder"));
    EXPECT_TRUE(UseWindowSystemTranslation());
    QMessageBox caja(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(caja.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')).toStdString(), "Sí");
}

} // namespace
