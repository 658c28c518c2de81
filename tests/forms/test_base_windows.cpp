// The keyboard habits and texts every window shares: Enter moves on, Esc
// closes single windows only, the locate button runs the exit checks, and the
// texts follow the interface language.
#include "tests/controls/GuiTestEnvironment.h"

#include "controls/TNumEdit.h"
#include "session/Language.h"
#include "forms/MessageDialog.h"
#include "forms/TF_Consult_Form5.h"
#include "forms/TF_Print_Form5.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind { Single, Consult, Print };

std::unique_ptr<QDialog> makeWindow(Kind kind)
{
    switch (kind) {
    case Kind::Single:
        return std::make_unique<forms::TF_Single_Form5>();
    case Kind::Consult:
        return std::make_unique<forms::TF_Consult_Form5>();
    case Kind::Print:
        return std::make_unique<forms::TF_Print_Form5>();
    }
    return {};
}

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Single:
        return "Single";
    case Kind::Consult:
        return "Consult";
    case Kind::Print:
        return "Print";
    }
    return "";
}

// A window of the given kind with, in tab order, a grid of three columns, a
// memo, a text field and a code field.
class WindowWithFields : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        window = makeWindow(GetParam());
        auto* body = new QWidget(window.get());
        auto* layout = new QVBoxLayout(body);
        grid = new QTableView(body);
        grid->setObjectName(u"grid"_s);
        auto* model = new QStandardItemModel(2, 3, grid);
        grid->setModel(model);
        memo = new QPlainTextEdit(body);
        memo->setObjectName(u"memo"_s);
        text = new QLineEdit(body);
        text->setObjectName(u"sEdit1"_s);
        code = new controls::TNumEdit(body);
        code->setObjectName(u"nEdit1"_s);
        for (QWidget* w : std::initializer_list<QWidget*>{grid, memo, text, code})
            layout->addWidget(w);
        window->layout()->addWidget(body);
        window->setFixedSize(500, 400);
        ASSERT_TRUE(showActive(*window));
    }

    QWidget* focused(const QString& name) const { return window->findChild<QWidget*>(name); }

    std::unique_ptr<QDialog> window;
    QTableView* grid = nullptr;
    QPlainTextEdit* memo = nullptr;
    QLineEdit* text = nullptr;
    controls::TNumEdit* code = nullptr;
};

std::string kindName(const ::testing::TestParamInfo<Kind>& info)
{
    return nameOf(info.param);
}

TEST_P(WindowWithFields, EnterMovesOnExceptInGridsAndMemos)
{
    struct Case
    {
        QString from;
        int gridColumn; // where the grid's selection starts, when from the grid
        QString focusAfter;
        int gridColumnAfter;
    };
    const Case cases[] = {
        {u"sEdit1"_s, -1, u"nEdit1"_s, -1},
        // From the last control of the tab order round to the first.
        {u"nEdit1"_s, -1, u"grid"_s, -1},
        {u"grid"_s, 0, u"grid"_s, 1},
        // From the last column back to the first; the grid keeps the focus.
        {u"grid"_s, 2, u"grid"_s, 0},
        {u"memo"_s, -1, u"memo"_s, -1},
    };
    // The Enter that moves on is consumed: the field never sees it.
    QSignalSpy textReturns(text, &QLineEdit::returnPressed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        memo->clear();
        if (c.gridColumn >= 0)
            grid->setCurrentIndex(grid->model()->index(1, c.gridColumn));
        focused(c.from)->setFocus();
        ASSERT_TRUE(focused(c.from)->hasFocus());

        QTest::keyClick(focused(c.from), Qt::Key_Return);

        EXPECT_EQ(QApplication::focusWidget(), focused(c.focusAfter));
        if (c.gridColumnAfter >= 0) {
            EXPECT_EQ(grid->currentIndex().column(), c.gridColumnAfter);
            EXPECT_EQ(grid->currentIndex().row(), 1);
        }
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(memo->toPlainText(), u"\n"_s); // the memo's Enter was a line break
    EXPECT_EQ(textReturns.count(), 0);
}

TEST_P(WindowWithFields, EscClosesSingleWindowsOnly)
{
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_EQ(window->isVisible(), GetParam() == Kind::Print);
}

INSTANTIATE_TEST_SUITE_P(Forms, WindowWithFields,
                         ::testing::Values(Kind::Single, Kind::Consult, Kind::Print), kindName);

// Esc performs the click of the exit button, so a descendant's own exit
// handler runs too.
class ExitCounting : public forms::TF_Single_Form5
{
public:
    int exits = 0;

protected:
    void B_SairClick(QObject* sender) override
    {
        ++exits;
        forms::TF_Single_Form5::B_SairClick(sender);
    }
};

TEST(SingleWindow, EscRunsTheDescendantsExitHandler)
{
    ExitCounting window;
    ASSERT_TRUE(showActive(window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.exits, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(ConsultWindow, LocateTakesTheFocusAwaySoTheCodeCheckRuns)
{
    forms::TF_Consult_Form5 window;
    auto* code = new controls::TNumEdit(&window);
    window.layout()->addWidget(code);
    ASSERT_TRUE(showActive(window));
    code->setFocus();
    QSignalSpy exits(code, &controls::TNumEdit::OnExit);

    QTest::mouseClick(window.findChild<QToolButton*>(u"B_Localiza"_s), Qt::LeftButton);

    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// --- texts in the three languages --------------------------------------------

struct LanguageCase
{
    int from;
    int language;
    const char* name;
    QString title, visualiza, visualizaHint, imprime, sair, sairHint, warning, yes, exportar;
};

class Languages : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { session::Language::instance().setActive(session::Language::Portuguese); }
};

TEST_P(Languages, PrintWindowAndMessageBoxesFollowTheLanguage)
{
    const LanguageCase& c = GetParam();
    session::Language::instance().setActive(c.from);
    forms::TF_Print_Form5 window; // open before the switch: it retranslates
    session::Language::instance().setActive(c.language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    const auto button = [&](const QString& name) { return window.findChild<QToolButton*>(name); };
    EXPECT_EQ(window.windowTitle(), c.title);
    EXPECT_EQ(button(u"B_Visualiza"_s)->text(), c.visualiza);
    EXPECT_EQ(button(u"B_Visualiza"_s)->toolTip(), c.visualizaHint);
    EXPECT_EQ(button(u"B_Imprime"_s)->text(), c.imprime);
    EXPECT_EQ(button(u"B_Sair"_s)->text(), c.sair);
    EXPECT_EQ(button(u"B_Sair"_s)->toolTip(), c.sairHint);
    // Its own mnemonic in every language: English "E&xit" takes the x.
    EXPECT_EQ(button(u"B_Exportar"_s)->text(), c.exportar);

    const auto box = forms::MessageDialog::create(nullptr, forms::MessageDialog::Kind::Warning,
                                                  u"x"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->windowTitle(), c.warning);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), c.yes);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Languages,
    ::testing::Values(LanguageCase{1, 3, "English", u"Report"_s, u"&View"_s,
                                   u"View the report on video"_s, u"&Print"_s, u"E&xit"_s,
                                   u"Close the window"_s, u"Warning"_s, u"&Yes"_s, u"&Export"_s},
                      LanguageCase{1, 2, "Spanish", u"Reporte"_s, u"&Ver"_s,
                                   u"Vea el informe en video"_s, u"&Imprime"_s, u"&Salir"_s,
                                   u"Cierre la ventana"_s, u"Advertencia"_s, u"&Sí"_s, u"E&xportar"_s},
                      // Back from another language to the texts of the sources.
                      LanguageCase{3, 1, "Portuguese", u"Relatorio"_s, u"&Visualiza"_s,
                                   u"Exibir o relatório em vídeo"_s, u"&Imprime"_s, u"&Sair"_s,
                                   u"Fechar a janela"_s, u"Aviso"_s, u"&Sim"_s, u"E&xportar"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
