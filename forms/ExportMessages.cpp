/*
 * Words each export message and leaves the showing to MessageDialog, which takes the title from
 * the kind unless a caption is given. The questions return true only for Yes, so any other way out
 * of the box counts as a refusal. The tr() texts double as lookup keys: changing one loses its
 * translation until the catalogue follows.
 */
#include "forms/ExportMessages.h"

#include "forms/MessageDialog.h"

#include <QDir>
#include <QFileInfo>

namespace forms {

bool ExportMessages::confirmOverwrite(QWidget* parent, const QString& path)
{
    // exists() follows symbolic links, so a link whose target is gone counts as no file and
    // nothing is asked.
    if (!QFileInfo::exists(path))
        return true;
    return MessageDialog::show(parent, MessageDialog::Kind::Warning,
                               tr("O Arquivo informado já existe. \nDeseja sobrescrever o "
                                  "arquivo existente?"),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void ExportMessages::exported(QWidget* parent)
{
    MessageDialog::show(parent, MessageDialog::Kind::Information,
                        tr("Relatório exportado com sucesso"));
}

bool ExportMessages::offerToOpen(QWidget* parent)
{
    return MessageDialog::show(parent, MessageDialog::Kind::Confirmation,
                               tr("Exportação concluída! \nDeseja visualizar a planilha?"),
                               QMessageBox::Yes | QMessageBox::No,
                               tr(".:: Processo Concluído ::.")) == QMessageBox::Yes;
}

void ExportMessages::fileFailed(QWidget* parent, const QString& path)
{
    // The path goes in after tr(), because the lookup needs the constant text with its %1.
    MessageDialog::show(parent, MessageDialog::Kind::Error,
                        tr("Não foi possível gravar o arquivo %1.\nVerifique se a pasta existe, "
                           "se há espaço livre e se o seu usuário pode gravar nela.")
                            .arg(QDir::toNativeSeparators(path)));
}

void ExportMessages::spreadsheetFailed(QWidget* parent)
{
    MessageDialog::show(parent, MessageDialog::Kind::Information,
                        tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                           "programa: Office ou OpenOffice."));
}

void ExportMessages::noSpreadsheetProgram(QWidget* parent)
{
    // Ok has to be named here because the caption comes after the buttons in the parameter list.
    MessageDialog::show(parent, MessageDialog::Kind::Warning,
                        tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                           "Verifique se algum destes softwares estão instalado!"),
                        QMessageBox::Ok, tr(".:: Advertência ::."));
}

} // namespace forms
