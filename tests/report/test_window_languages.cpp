// Every window of the module in each interface language: its texts come from
// the catalogs (nothing is left in Portuguese in Spanish or English), and no
// two controls of a window share a mnemonic, so that Alt and a letter always
// reaches one control. With EXPEDICAO_SCREENSHOT_DIR set, each window is
// saved there as <window>_<language>.png.
#include "tests/controls/GuiTestEnvironment.h"

#include "tests/ModuleLogin.h"
#include "tests/report/ReportPlant.h"

#include "errors/TF_Erro.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "forms/TF_Preview.h"
#include "forms/TF_RelatorioExportar.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "report/TF_RExpedicao.h"
#include "report/TF_RExpedicaoLinhas.h"
#include "session/Language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The letter after a single "&", lower case; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every text with a mnemonic that \a window shows, by the control's name.
QMultiMap<QChar, QString> mnemonics(QWidget* window)
{
    QMultiMap<QChar, QString> found;
    const auto add = [&](QWidget* control, const QString& text) {
        const QChar letter = mnemonicOf(text);
        if (!letter.isNull() && control->isVisibleTo(window))
            found.insert(letter, control->objectName() + u" \""_s + text + u'"');
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button, button->text());
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        add(group, group->title());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            add(label, label->text());
    }
    return found;
}

class WindowLanguages : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        plant = new PlantFixture;
        plant->open()->executeNative(QString::fromUtf8(reportPlant));
    }
    static void TearDownTestSuite() { delete plant; }

    void SetUp() override
    {
        loggedIn.login(*plant);
    }
    void TearDown() override
    {
        session::Language::instance().setActive(session::Language::Portuguese);
        loggedIn.logout();
    }

    static inline PlantFixture* plant = nullptr;
    ModuleLogin loggedIn;
};

struct Window
{
    const char* name;
    std::function<std::unique_ptr<QWidget>(QLineEdit* lines)> make;
    /// The title in Portuguese, Spanish and English; none for a window
    /// whose title its caller sets.
    QStringList titles;
    /// For a window that opens only modal, over its rows: opens it and hands
    /// it to the check while it is up.
    std::function<void(const std::function<void(QWidget*)>& check)> openModal = {};
};

// The multi-select lookup searches as it opens: it is opened as its callers
// open it, over the customers.
void openMultiLookup(const std::function<void(QWidget*)>& check)
{
    lookup::TF_PesquisaGlobal5Report dialog;
    dialog.parametrosPesquisa.Sql =
        u"SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Cliente\" FROM ZETRA_FIN.CLIENTE"_s;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            ADD_FAILURE() << "the lookup did not open";
            return;
        }
        check(window);
        window->close();
    });
    dialog.Open();
}

TEST_F(WindowLanguages, EveryWindowSpeaksTheLanguageWithUniqueMnemonics)
{
    QLineEdit lines;
    const Window windows[] = {
        {"report", [](QLineEdit*) { return std::make_unique<report::TF_RExpedicao>(); },
         {u"Relatório de Expedição"_s, u"Informe de expedición"_s, u"Shipping report"_s}},
        {"product_lines",
         [](QLineEdit* l) { return std::make_unique<report::TF_RExpedicaoLinhas>(nullptr, l); },
         {u"Linhas de Produtos"_s, u"Líneas de productos"_s, u"Product lines"_s}},
        {"export", [](QLineEdit*) { return std::make_unique<forms::TF_RelatorioExportar>(); },
         {u"Exportar"_s, u"Exportar"_s, u"Export"_s}},
        {"preview", [](QLineEdit*) { return std::make_unique<forms::TF_Preview>(); },
         {u"Visualização"_s, u"Vista previa"_s, u"Preview"_s}},
        {"lookup", [](QLineEdit*) { return std::make_unique<lookup::TF_PesquisaGlobal5>(); },
         {}},
        {"lookup_report", nullptr, {}, openMultiLookup},
        {"lookup_earlier", [](QLineEdit*) { return std::make_unique<lookup::TF_PesquisaGlobal>(); },
         {}},
        {"lookup_earlier2",
         [](QLineEdit*) { return std::make_unique<lookup::TF_PesquisaGlobal2>(); }, {}},
        {"error", [](QLineEdit*) { return std::make_unique<errors::TF_Erro>(); }, {}},
        {"inconsistencies",
         [](QLineEdit*) {
             return std::make_unique<errors::TF_ProcessarContabilizacaoInconsistencia>();
         },
         {u"Inconsistências Contábeis"_s, u"Inconsistencias contables"_s,
          u"Accounting inconsistencies"_s}},
    };
    const QString folder = qEnvironmentVariable("EXPEDICAO_SCREENSHOT_DIR");
    for (int language : {1, 2, 3}) {
        session::Language::instance().setActive(language);
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(window.name) + " in language " + std::to_string(language));
            const auto check = [&](QWidget* w) {
                QCoreApplication::processEvents();
                if (!window.titles.isEmpty()) {
                    EXPECT_EQ(w->windowTitle(), window.titles.at(language - 1));
                }
                const QMultiMap<QChar, QString> found = mnemonics(w);
                for (const QChar letter : found.uniqueKeys()) {
                    EXPECT_EQ(found.count(letter), 1)
                        << "Alt+" << QString(letter).toStdString() << " is shared by "
                        << QStringList(found.values(letter)).join(u", "_s).toStdString();
                }
                if (!folder.isEmpty())
                    w->grab().save(QDir(folder).filePath(QString::fromLatin1(window.name) + u'_' +
                                                         QString::number(language) + u".png"_s));
            };
            if (window.openModal) {
                window.openModal(check);
                continue;
            }
            std::unique_ptr<QWidget> w = window.make(&lines);
            w->show();
            check(w.get());
            w->close();
        }
    }
}

// The title field holds the layout's title in the module's language and
// follows a switch of language; a title the clerk typed stays as typed.
TEST_F(WindowLanguages, TheLayoutsTitleFollowsTheLanguage)
{
    report::TF_RExpedicao window;
    auto* title = window.findChild<QLineEdit*>(u"EdtNomeRelatorio"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), u"Conferência de Expedição - Analítico"_s);
    session::Language::instance().setActive(session::Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), u"Shipping Check - Detailed"_s);
    session::Language::instance().setActive(session::Language::Spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), u"Conferencia de Expedición - Analítico"_s);
    title->setText(u"Carga do dia"_s);
    session::Language::instance().setActive(session::Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(title->text(), u"Carga do dia"_s);
}

// Qt's own dialogs follow: the print, file and message dialogs' buttons.
TEST_F(WindowLanguages, QtsOwnCatalogFollowsTheLanguage)
{
    const struct
    {
        int language;
        QString cancel;
    } cases[] = {{1, u"Cancelar"_s}, {2, u"Cancelar"_s}, {3, u"Cancel"_s}};
    for (const auto& c : cases) {
        session::Language::instance().setActive(c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel)
            << "language " << c.language;
    }
    session::Language::instance().setActive(session::Language::Portuguese);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), u"Imprimir"_s);
}

} // namespace
