// The print window's guard: one report at a time, the code field checked
// before the report reads it, and the buttons usable again after a failure;
// and the preview of a report in a window of its own.
#include "tests/controls/GuiTestEnvironment.h"

#include "controls/TNumEdit.h"
#include "engine/Report.h"
#include "forms/ExceptionHandler.h"
#include "forms/TF_Print_Form5.h"

#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// A report window as the shipping-check window builds it: one handler for
// both buttons, told apart by the sender.
class ReportWindow : public forms::TF_Print_Form5
{
public:
    ReportWindow()
    {
        code = new controls::TNumEdit(this);
        code->setObjectName(u"nEdit1"_s);
        layout()->addWidget(code);
        EventoVisualizaFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    }

    std::function<void(const QString& button)> action;
    controls::TNumEdit* code;

protected:
    void B_ImprimeClick(QObject* Sender) override
    {
        forms::TF_Print_Form5::B_ImprimeClick(Sender);
        action(Sender->objectName());
    }
};

class PrintGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
        ASSERT_TRUE(showActive(window));
    }
    void TearDown() override { forms::ExceptionHandler::install(previous); }

    void click(const QString& button)
    {
        QTest::mouseClick(window.findChild<QToolButton*>(button), Qt::LeftButton);
    }

    ReportWindow window;
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

TEST_F(PrintGuard, SecondClickWhileTheReportRunsIsIgnoredSilently)
{
    QStringList runs;
    window.action = [&](const QString& button) {
        runs << button;
        if (runs.size() > 1)
            return;
        // Generating a report keeps processing clicks: click again meanwhile.
        QEventLoop generating;
        QTimer::singleShot(0, [&] {
            click(u"B_Imprime"_s);
            click(u"B_Visualiza"_s);
            generating.quit();
        });
        generating.exec();
    };

    click(u"B_Imprime"_s);
    EXPECT_EQ(runs, QStringList{u"B_Imprime"_s});
    EXPECT_TRUE(failures.empty()); // nothing was shown for the ignored clicks

    click(u"B_Imprime"_s); // the guard is free again afterwards
    EXPECT_EQ(runs.size(), 2);
}

TEST_F(PrintGuard, FailingHandlerLeavesBothButtonsUsable)
{
    QStringList runs;
    window.action = [&](const QString& button) {
        runs << button;
        if (runs.size() == 1)
            throw std::runtime_error("ORA-00942: table or view does not exist");
    };

    click(u"B_Imprime"_s);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures.front()), std::runtime_error);

    click(u"B_Visualiza"_s);
    click(u"B_Imprime"_s);
    EXPECT_EQ(runs, (QStringList{u"B_Imprime"_s, u"B_Visualiza"_s, u"B_Imprime"_s}));
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(PrintGuard, PreviewChecksTheFocusedCodeFieldFirst)
{
    QStringList events;
    QObject::connect(window.code, &controls::TNumEdit::OnExit, [&] { events << u"nEdit1Exit"_s; });
    window.action = [&](const QString& button) { events << button; };
    window.code->setFocus();
    ASSERT_TRUE(window.code->hasFocus());

    click(u"B_Visualiza"_s);

    EXPECT_EQ(events, (QStringList{u"nEdit1Exit"_s, u"B_Visualiza"_s}));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(PrintGuard, PreviewShowsTheReportModallyAndReleasesTheWindow)
{
    engine::Report report;
    QString shown;
    QPointer<QWidget> preview;
    QTimer::singleShot(0, [&] {
        preview = QApplication::activeModalWidget();
        if (preview) {
            shown = preview->objectName();
            preview->close();
        }
    });

    window.Preview(&window, report);

    EXPECT_EQ(shown, u"F_Preview"_s);
    EXPECT_TRUE(preview.isNull());
    EXPECT_TRUE(failures.empty());
}

} // namespace
