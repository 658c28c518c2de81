/*
 * Builds message boxes with Portuguese titles and button labels. show() has create() assemble the
 * box, runs it modally and returns the standard button pressed; create() alone hands the caller a
 * finished box that is not yet running.
 */
#include "forms/MessageDialog.h"

#include <QAbstractButton>

namespace forms {

namespace {

QMessageBox::Icon iconOf(MessageDialog::Kind kind)
{
    switch (kind) {
    case MessageDialog::Kind::Warning:
        return QMessageBox::Warning;
    case MessageDialog::Kind::Error:
        return QMessageBox::Critical;
    case MessageDialog::Kind::Information:
        return QMessageBox::Information;
    case MessageDialog::Kind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // about a kind left out.
    return QMessageBox::NoIcon;
}

} // namespace

QMessageBox::StandardButton MessageDialog::show(QWidget* parent, Kind kind, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                const QString& caption)
{
    const auto box = create(parent, kind, text, buttons, caption);
    box->exec();
    // Maps the button object back to its enum value, so the translated label plays no part in the
    // answer.
    return box->standardButton(box->clickedButton());
}

std::unique_ptr<QMessageBox> MessageDialog::create(QWidget* parent, Kind kind, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   const QString& caption)
{
    // The parameter hides the method of the same name, hence the qualified call; an empty caption
    // means the kind's own title.
    auto box = std::make_unique<QMessageBox>(
        iconOf(kind), caption.isEmpty() ? MessageDialog::caption(kind) : caption, text, buttons,
        parent);
    for (QAbstractButton* button : box->buttons()) {
        const QString translated = buttonText(box->standardButton(button));
        // A button that buttonText() does not know, such as Save, keeps Qt's label.
        if (!translated.isEmpty())
            button->setText(translated);
    }
    return box;
}

QString MessageDialog::caption(Kind kind)
{
    // In the module's language, as Qt's own dialogs are: a Portuguese clerk
    // reads "Aviso" and "Sim", not the English of the platform.
    switch (kind) {
    case Kind::Warning:
        return tr("Aviso");
    case Kind::Error:
        return tr("Erro");
    case Kind::Information:
        return tr("Informação");
    case Kind::Confirmation:
        return tr("Confirmação");
    }
    return {};
}

QString MessageDialog::buttonText(QMessageBox::StandardButton button)
{
    // The & marks the Alt shortcut letter. S, N, A, R, I, O, T and U all differ, so these buttons
    // can share a box without a clash; a new label needs a letter of its own.
    switch (button) {
    case QMessageBox::Yes:
        return tr("&Sim");
    case QMessageBox::No:
        return tr("&Não");
    case QMessageBox::Ok:
        return tr("OK");
    case QMessageBox::Cancel:
        return tr("Cancelar");
    case QMessageBox::Abort:
        return tr("&Anular");
    case QMessageBox::Retry:
        return tr("&Repetir");
    case QMessageBox::Ignore:
        return tr("&Ignorar");
    case QMessageBox::NoToAll:
        return tr("Nã&o para Todos");
    case QMessageBox::YesToAll:
        return tr("Sim para &Todos");
    case QMessageBox::Help:
        return tr("Aj&uda");
    default:
        return {};
    }
}

} // namespace forms
