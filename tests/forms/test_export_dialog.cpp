// The export dialog as the clerk uses it, by the keyboard: a format chosen
// from its list, a path typed or chosen, "&Salvar"; the path rules of each
// format; the cursor back in the path after every message; the dialog
// closes once the file is written.
#include "tests/forms/ExportFixture.h"
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "forms/TF_RelatorioExportar.h"
#include "session/Language.h"

#include "db/Rows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString viewQuestion = u"Exportação concluída! \nDeseja visualizar a planilha?"_s;
const QString exported = u"Relatório exportado com sucesso"_s;

class ExportDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog.Q_Registro = &rows;
        dialog.ppRelatorio = f.report.get();
        ASSERT_TRUE(showActive(dialog));
    }

    template <typename T> T* child(const QString& name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Into the list, and down it to the format, as a clerk picks it.
    void choose(const QString& format)
    {
        auto* combo = child<QComboBox>(u"cxComboFormaExportar"_s);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && combo->currentText() != format; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->currentText(), format);
    }
    // Keys go where the cursor is: the clerk does not click first.
    void typeWhereTheCursorIs(const QString& text)
    {
        // A message box closed before leaves no window active offscreen; a
        // desktop gives the dialog back its activation.
        QApplication::setActiveWindow(&dialog);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
    }
    void typePath(const QString& path)
    {
        auto* edit = child<QLineEdit>(u"caminho"_s);
        edit->setFocus(Qt::TabFocusReason);
        typeWhereTheCursorIs(path);
    }
    void save() { QTest::mouseClick(child<QToolButton>(u"B_Localiza"_s), Qt::LeftButton); }
    QString format() { return child<QComboBox>(u"cxComboFormaExportar"_s)->currentText(); }
    QString path() { return child<QLineEdit>(u"caminho"_s)->text(); }
    QStringList files() const { return QDir(f.dir.path()).entryList(QDir::Files); }

    ExportFixture f;
    db::QueryRows rows{f.query};
    forms::TF_RelatorioExportar dialog;
};

TEST_F(ExportDialog, OpensOnExcelWithTheSaveButton)
{
    EXPECT_EQ(dialog.windowTitle(), u"Exportar"_s);
    EXPECT_EQ(child<QComboBox>(u"cxComboFormaExportar"_s)->currentText(), u"Excel"_s);
    EXPECT_EQ(child<QToolButton>(u"B_Localiza"_s)->text(), u"Sal&var"_s);
    EXPECT_FALSE(child<QToolButton>(u"b_detalhe"_s)->isVisible());
    EXPECT_FALSE(child<QToolButton>(u"b_imprime"_s)->isVisible());
}

TEST_F(ExportDialog, EmptyPathIsRefusedAndTheFocusGoesToIt)
{
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::Ok));
    save();
    EXPECT_EQ(clerk.seen(), QStringList{u"Não foi informado o caminho para salvar o arquivo. "
                                        u"Por favor, verifique!"_s});
    EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(u"caminho"_s));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ExportDialog, TypedPathAndFormatDecideTheFileAndTheDialogCloses)
{
    const struct
    {
        QString format;
        QString typed;
        QString written;
        QString message;
    } cases[] = {
        // The spreadsheet path is used as typed...
        {u"Excel"_s, u"planilha"_s, u"planilha"_s, viewQuestion},
        // ...a PDF path always gets ".pdf".
        {u"PDF"_s, u"relatorio.pdf"_s, u"relatorio.pdf.pdf"_s, exported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        ASSERT_TRUE(showActive(dialog));
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::Ok));
        choose(c.format);
        typePath(f.path(c.typed));
        save();
        EXPECT_EQ(clerk.seen(), QStringList{c.message});
        EXPECT_TRUE(QFileInfo::exists(f.path(c.written))) << c.written.toStdString();
        EXPECT_FALSE(dialog.isVisible()) << "the file is written: the dialog has done its work";
    }
    EXPECT_EQ(files(), (QStringList{u"planilha"_s, u"relatorio.pdf.pdf"_s}));
}

// The format is a choice, never text: what the clerk types while the cursor
// is in it (a path, an Alt+letter that is no mnemonic in the language) leaves
// the format and the path as they were.
TEST_F(ExportDialog, KeysInTheFormatNeverTypeIntoIt)
{
    for (const session::Language::Id language :
         {session::Language::Portuguese, session::Language::Spanish, session::Language::English}) {
        SCOPED_TRACE(int(language));
        session::Language::instance().setActive(language);
        ASSERT_TRUE(showActive(dialog));
        const QString first = format();
        typePath(f.path(u"x"_s));
        choose(first);
        typeWhereTheCursorIs(f.path(u"outro.xlsx"_s));
        // Alt+V, the Portuguese "Salvar" habit, is no key of the Spanish
        // "Guardar" or the English "Save".
        if (language != session::Language::Portuguese)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        EXPECT_EQ(format(), first);
        EXPECT_EQ(path(), f.path(u"x"_s));
        EXPECT_TRUE(files().isEmpty());
        // With EXPEDICAO_SCREENSHOT_DIR set, the dialog in each language, for a look.
        const QString folder = qEnvironmentVariable("EXPEDICAO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(u"export-dialog-%1.png"_s.arg(int(language))));
        dialog.close();
    }
    session::Language::instance().setActive(session::Language::Portuguese);
}

// After any message the cursor is back in the path, so that a retyped path
// goes there, whatever the message was.
TEST_F(ExportDialog, AfterAMessageTheClerkRetypesThePath)
{
    ExportFixture::write(f.path(u"caixas.pdf"_s), "earlier");
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::Ok));
    choose(u"PDF"_s);
    typePath(f.path(u"caixas"_s));
    save(); // "replace it?" No
    EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(u"caminho"_s));
    typeWhereTheCursorIs(f.path(u"novo"_s));
    save();
    EXPECT_EQ(clerk.seen().size(), 2);
    EXPECT_EQ(format(), u"PDF"_s);
    EXPECT_EQ(files(), (QStringList{u"caixas.pdf"_s, u"novo.pdf"_s}));
    EXPECT_EQ(ExportFixture::contents(f.path(u"caixas.pdf"_s)), "earlier");
}

// A file that cannot be written is said in the module's language, naming the
// file; the dialog stays open with the cursor in the path.
TEST_F(ExportDialog, AFileThatCannotBeWrittenIsSaidInTheModulesLanguage)
{
    const struct
    {
        session::Language::Id language;
        QString starts;
    } cases[] = {
        {session::Language::Portuguese, u"Não foi possível gravar o arquivo "_s},
        {session::Language::Spanish, u"No fue posible grabar el archivo "_s},
        {session::Language::English, u"The file "_s},
    };
    const QString missing = f.path(u"falta/relatorio"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        session::Language::instance().setActive(c.language);
        ASSERT_TRUE(showActive(dialog));
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::Ok));
        choose(u"PDF"_s);
        typePath(missing);
        save();
        ASSERT_EQ(clerk.seen().size(), 1);
        const QString said = clerk.seen().constFirst();
        EXPECT_TRUE(said.startsWith(c.starts)) << said.toStdString();
        EXPECT_TRUE(said.contains(missing + u".pdf"_s)) << said.toStdString();
        EXPECT_FALSE(said.contains(u"cannot"_s, Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_FALSE(said.contains(u"No such file"_s)) << said.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(u"caminho"_s));
        dialog.close();
    }
    session::Language::instance().setActive(session::Language::Portuguese);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ExportDialog, NameChosenWithoutExtensionGetsTheSpreadsheetsFirst)
{
    ModalScript clerk;
    clerk.then([this](QWidget* window) {
        auto* save = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(save, nullptr);
        auto* name = save->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(name, nullptr);
        name->setText(f.path(u"relatorio"_s));
        QTest::keyClick(name, Qt::Key_Return);
    });
    clerk.then(ModalScript::answer(QMessageBox::Ok));
    choose(u"PDF"_s);
    QTest::mouseClick(child<QToolButton>(u"b_arquivo"_s), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(u"caminho"_s)->text(), f.path(u"relatorio.xlsx"_s));
    save();
    EXPECT_EQ(clerk.seen(), (QStringList{u"SaveDialog1"_s, exported}));
    EXPECT_EQ(files(), QStringList{u"relatorio.xlsx.pdf"_s});
}

TEST_F(ExportDialog, SavingTwiceWritesTwiceAndReplacesTheSpreadsheetWithoutAsking)
{
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::No));
    typePath(f.path(u"caixas.xlsx"_s));
    save();
    ExportFixture::write(f.path(u"caixas.xlsx"_s), "spoilt");
    ASSERT_TRUE(showActive(dialog));
    save();
    EXPECT_EQ(clerk.seen(), (QStringList{viewQuestion, viewQuestion}));
    EXPECT_TRUE(ExportFixture::contents(f.path(u"caixas.xlsx"_s)).startsWith("PK"));
}

TEST(ExportDialogOperation, ShowsTheDialogModallyAndReleasesIt)
{
    ExportFixture f;
    QWidget owner;
    ModalScript clerk;
    clerk.then([&](QWidget* window) {
        window->findChild<QLineEdit*>(u"caminho"_s)->setText(f.path(u"caixas.xlsx"_s));
        window->findChild<QToolButton*>(u"B_Localiza"_s)->click();
        window->findChild<QToolButton*>(u"B_Sair"_s)->click();
    });
    clerk.then(ModalScript::answer(QMessageBox::No));
    forms::TF_RelatorioExportar::exportar_relatorio(&owner, f.query, *f.report, 3);
    EXPECT_EQ(clerk.seen(), (QStringList{u"F_RelatorioExportar"_s, viewQuestion}));
    EXPECT_TRUE(QFileInfo::exists(f.path(u"caixas.xlsx"_s)));
    EXPECT_TRUE(owner.findChildren<forms::TF_RelatorioExportar*>().isEmpty());
}

} // namespace
