// The export dialog as the clerk uses it: a format, a path typed or chosen,
// "&Salvar"; the path rules of each format; the dialog stays open.
#include "tests/forms/ExportFixture.h"
#include "tests/controls/GuiTestEnvironment.h"
#include "tests/forms/ModalScript.h"

#include "forms/TF_RelatorioExportar.h"

#include "db/Rows.h"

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
    void choose(const QString& format)
    {
        auto* combo = child<QComboBox>(u"cxComboFormaExportar"_s);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), format);
    }
    void typePath(const QString& path)
    {
        auto* edit = child<QLineEdit>(u"caminho"_s);
        edit->clear();
        QTest::keyClicks(edit, path);
    }
    void save() { QTest::mouseClick(child<QToolButton>(u"B_Localiza"_s), Qt::LeftButton); }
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

TEST_F(ExportDialog, TypedPathAndFormatDecideTheFile)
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
        // ...a PDF path always gets ".pdf"...
        {u"PDF"_s, u"relatorio.pdf"_s, u"relatorio.pdf.pdf"_s, exported},
        // ...and a format that names no item is PDF.
        {u"Planilha"_s, u"outro"_s, u"outro.pdf"_s, exported},
    };
    for (const auto& c : cases) {
        ModalScript clerk;
        clerk.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::Ok));
        choose(c.format);
        typePath(f.path(c.typed));
        save();
        EXPECT_EQ(clerk.seen(), QStringList{c.message}) << c.format.toStdString();
        EXPECT_TRUE(QFileInfo::exists(f.path(c.written))) << c.written.toStdString();
        EXPECT_TRUE(dialog.isVisible()); // it never closes by itself
    }
    EXPECT_EQ(files(), (QStringList{u"outro.pdf"_s, u"planilha"_s, u"relatorio.pdf.pdf"_s}));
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
    typePath(f.path(u"caixas.xlsx"_s));
    ModalScript clerk;
    clerk.then(ModalScript::answer(QMessageBox::No)).then(ModalScript::answer(QMessageBox::No));
    save();
    ExportFixture::write(f.path(u"caixas.xlsx"_s), "spoilt");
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
